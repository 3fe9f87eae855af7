/*
 * Inverts the linear part by its determinant, then sends the negated translation through that
 * inverse.
 */
#include "engine/gfx/Affine2.h"

#include <cmath>

namespace engine {

Affine2 Affine2::inverse() const {
  double det = determinant();
  if (det == 0.0 || !std::isfinite(det)) return identity();
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
