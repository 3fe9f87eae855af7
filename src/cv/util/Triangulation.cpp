/*
 * Cuts a contour into triangles by ear clipping. process lists the point indices in
 * counter-clockwise order, then removes one corner for each triangle it emits. A corner is cut
 * only when it is convex and insideTriangle finds no other remaining vertex in its triangle.
 */
#include "cv/util/Triangulation.h"

#include "cv/util/Logger.h"

namespace cv {

namespace {

double cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

double Triangulation::area(const std::vector<engine::Vec2>& contour) {
  double a = 0;
  std::size_t n = contour.size();
  // p trails q and starts at the last point, so the closing edge is counted too.
  for (std::size_t p = n - 1, q = 0; q < n; p = q++) a += cross(contour[p], contour[q]);
  return a * 0.5;
}

bool Triangulation::insideTriangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p) {
  return cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0 && cross(b - a, p - a) >= 0;
}

std::optional<std::vector<engine::Vec2>> Triangulation::process(const std::vector<engine::Vec2>& contour,
                                                                Logger* logger) {
  std::vector<engine::Vec2> result;
  const std::size_t n = contour.size();
  if (n < 3) return result;

  // The signed area, edge by edge (points counted from 1), as the trace shows it.
  double twice = 0;
  for (std::size_t p = n - 1, q = 0; q < n; p = q++) {
    if (logger) logger->debug("n, p,q", n, p + 1, q + 1);
    twice += cross(contour[p], contour[q]);
  }
  if (logger) logger->debug("A=", twice * 0.5);
  const bool forward = twice * 0.5 > 0;
  std::vector<std::size_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = forward ? i : n - 1 - i;

  auto isEar = [&](std::size_t u, std::size_t w, std::size_t x, std::size_t nv) {
    engine::Vec2 a = contour[v[u]], b = contour[v[w]], c = contour[v[x]];
    if (cross(b - a, c - a) < EPSILON) return false;  // reflex or degenerate corner
    for (std::size_t p = 0; p < nv; ++p) {
      if (p == u || p == w || p == x) continue;
      // Edges count as inside, so a vertex that merely touches the candidate triangle blocks it.
      if (insideTriangle(a, b, c, contour[v[p]])) return false;
    }
    return true;
  };

  std::size_t nv = n;
  // Tries allowed before giving up, renewed after each cut: a square starts with 8 and gets 6 once
  // a corner is gone.
  long count = 2 * static_cast<long>(nv);
  std::size_t m = nv - 1;
  while (nv > 2) {
    if (--count < 0) {
      if (logger) logger->error("ERROR: Polygon is self-intersecting. Can't triangulate.");
      return std::nullopt;
    }
    // u, m and w are consecutive corners, wrapping at nv. A square starts with 3, 0, 1; erasing
    // index 0 leaves three corners, tried as 0, 1, 2.
    std::size_t u = m < nv ? m : 0;
    m = u + 1 < nv ? u + 1 : 0;
    std::size_t w = m + 1 < nv ? m + 1 : 0;
    if (isEar(u, m, w, nv)) {
      result.insert(result.end(), {contour[v[u]], contour[v[m]], contour[v[w]]});
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(m));
      --nv;
      count = 2 * static_cast<long>(nv);
    }
  }
  return result;
}

}  // namespace cv
