#pragma once
// A 2D affine transform: the matrix [a c tx; b d ty; 0 0 1] applied to column vectors.
#include <cmath>
#include <numbers>

#include "engine/core/Types.h"

namespace engine {

struct Affine2 {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

  // The identity transform.
  static constexpr Affine2 identity() { return {}; }
  // A translation by (x, y).
  static constexpr Affine2 translation(double x, double y) { return {1.0, 0.0, 0.0, 1.0, x, y}; }
  // A scale by (sx, sy) about the origin.
  static constexpr Affine2 scaling(double sx, double sy) { return {sx, 0.0, 0.0, sy, 0.0, 0.0}; }
  // A rotation by the given degrees about the origin (from +x towards +y).
  static Affine2 rotation(double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    double c = std::cos(r);
    double s = std::sin(r);
    // Snap the quarter turns so that rotated quads stay pixel exact.
    if (std::abs(c) < 1e-12) c = 0.0;
    if (std::abs(s) < 1e-12) s = 0.0;
    return {c, s, -s, c, 0.0, 0.0};
  }

  // The composition: (*this * o)(p) == (*this)(o(p)).
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // Applies the transform to a point.
  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies the linear part only (for directions).
  constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The determinant of the linear part.
  constexpr double determinant() const { return a * d - b * c; }
  // The inverse transform; a singular transform answers the identity.
  Affine2 inverse() const;

  constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace engine
