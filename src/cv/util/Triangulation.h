#pragma once
// Ear clipping: cuts a simple polygon into triangles, walking it counter-clockwise in the
// y-up sense whatever the contour's own winding, so the triangles keep one winding.
#include <optional>
#include <vector>

#include "engine/core/Types.h"

namespace cv {

class Logger;

class Triangulation {
public:
  static constexpr double EPSILON = 1e-10;

  // The triangles as a flat list of points, three per triangle (n - 2 triangles for a simple
  // polygon of n points, none for fewer than three); none when no ear can be found, as for a
  // self-intersecting contour. With a logger, the signed area is traced at debug level, one
  // line "n, p,q" with n, p and q for each edge (points counted from 1) and one "A=" with the
  // area, and a refusal is an error line.
  static std::optional<std::vector<engine::Vec2>> process(const std::vector<engine::Vec2>& contour,
                                                          Logger* logger = nullptr);

  // The signed area (positive for counter-clockwise in the y-up sense).
  static double area(const std::vector<engine::Vec2>& contour);
  // Whether p lies inside the triangle abc or on its edges (abc counter-clockwise).
  static bool insideTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p);
};

}  // namespace cv
