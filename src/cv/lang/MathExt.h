#pragma once
// A few numeric helpers beside the standard ones.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <utility>

namespace cv::math {

// The sum of the numbers, 0 for none.
inline double sum(std::initializer_list<double> xs) {
  double s = 0;
  for (double x : xs) s += x;
  return s;
}
// The sum divided by the count: not a number for none.
inline double average(std::initializer_list<double> xs) {
  if (xs.size() == 0) return std::numeric_limits<double>::quiet_NaN();
  return sum(xs) / static_cast<double>(xs.size());
}
// The Euclidean distance between two points (the second defaults to the origin).
inline double distance(double x0, double y0, double x1 = 0, double y1 = 0) { return std::hypot(x1 - x0, y1 - y0); }
// The vector divided by its length (a zero vector gives values that are not numbers).
inline std::pair<double, double> normalize(double x, double y) {
  double len = std::sqrt(x * x + y * y);
  return {x / len, y / len};
}
// The angle of the vector from a to b, in degrees.
inline double getAngle(double ax, double ay, double bx, double by) {
  return std::atan2(by - ay, bx - ax) * 180.0 / std::numbers::pi;
}
// The angle of the vector a->b minus that of c->b, in radians.
inline double getAngle(double ax, double ay, double bx, double by, double cx, double cy) {
  return std::atan2(by - ay, bx - ax) - std::atan2(by - cy, bx - cx);
}
// min below min, max above max, else v.
inline double clamp(double v, double min, double max) { return v < min ? min : (v > max ? max : v); }

}  // namespace cv::math
