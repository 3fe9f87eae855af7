#include "engine/gfx/Affine2.h"

#include <numbers>

namespace engine {

Affine2 Affine2::rotation(double degrees) {
  double r = degrees * std::numbers::pi / 180.0;
  double c = std::cos(r);
  double s = std::sin(r);
  // Snap the quarter turns so that rotated quads stay pixel exact.
  if (std::abs(c) < 1e-12) c = 0.0;
  if (std::abs(s) < 1e-12) s = 0.0;
  return {c, s, -s, c, 0.0, 0.0};
}

Affine2 Affine2::inverse() const {
  double det = determinant();
  if (det == 0.0 || !std::isfinite(det)) return identity();
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
