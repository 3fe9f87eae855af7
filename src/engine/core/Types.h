#pragma once
// Small value types shared by every engine subsystem, passed by value.
#include <cmath>

namespace engine {

// A 2D point or vector in world (design) units.
struct Vec2 {
  double x = 0.0;
  double y = 0.0;

  constexpr Vec2() = default;
  constexpr Vec2(double xv, double yv) : x(xv), y(yv) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(double s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  // The Euclidean length of the vector.
  double length() const { return std::sqrt(x * x + y * y); }
  // The dot product with another vector.
  constexpr double dot(Vec2 o) const { return x * o.x + y * o.y; }
};

// A colour with components from 0 to 1, alpha included (not premultiplied).
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float rv, float gv, float bv, float av = 1.0f) : r(rv), g(gv), b(bv), a(av) {}

  // Component-wise product, as a child's colour combines with its parent's.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;

  // Opaque white, the neutral colour.
  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
};

// An axis-aligned rectangle given by its minimum and maximum corners.
struct Rect {
  double xMin = 0.0;
  double yMin = 0.0;
  double xMax = 0.0;
  double yMax = 0.0;

  constexpr Rect() = default;
  constexpr Rect(double x0, double y0, double x1, double y1) : xMin(x0), yMin(y0), xMax(x1), yMax(y1) {}

  // The extent along x.
  constexpr double width() const { return xMax - xMin; }
  // The extent along y.
  constexpr double height() const { return yMax - yMin; }
  // The middle point.
  constexpr Vec2 center() const { return {(xMin + xMax) * 0.5, (yMin + yMax) * 0.5}; }
  // True when the point lies inside or on an edge.
  constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  // The same rectangle with min and max swapped where they were reversed.
  constexpr Rect normalized() const {
    return {xMin < xMax ? xMin : xMax, yMin < yMax ? yMin : yMax, xMin < xMax ? xMax : xMin, yMin < yMax ? yMax : yMin};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
