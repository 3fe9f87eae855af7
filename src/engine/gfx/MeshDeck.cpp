/*
 * Turns one vertex list into an indexed triangle list, built anew at each draw so that it follows
 * the current vertices and primitive; the deck index is ignored throughout.
 */
#include "engine/gfx/MeshDeck.h"

#include <algorithm>

namespace engine {

std::shared_ptr<MeshDeck> MeshDeck::create(Primitive primitive) {
  auto deck = std::make_shared<MeshDeck>();
  deck->primitive_ = primitive;
  return deck;
}

std::optional<Rect> MeshDeck::bounds(int) const {
  if (vertices_.empty()) return std::nullopt;
  Rect r{vertices_[0].pos.x, vertices_[0].pos.y, vertices_[0].pos.x, vertices_[0].pos.y};
  for (const auto& v : vertices_) {
    r.xMin = std::min(r.xMin, v.pos.x);
    r.yMin = std::min(r.yMin, v.pos.y);
    r.xMax = std::max(r.xMax, v.pos.x);
    r.yMax = std::max(r.yMax, v.pos.y);
  }
  return r;
}

std::vector<int> MeshDeck::triangleIndices() const {
  std::vector<int> out;
  int n = static_cast<int>(vertices_.size());
  switch (primitive_) {
    case Primitive::Triangles:
      // Leftover vertices make no triangle: 7 vertices give two triangles and the last vertex is
      // dropped.
      for (int i = 0; i + 2 < n; i += 3) out.insert(out.end(), {i, i + 1, i + 2});
      break;
    case Primitive::TriangleFan:
      for (int i = 1; i + 1 < n; ++i) out.insert(out.end(), {0, i, i + 1});
      break;
    case Primitive::TriangleStrip:
      for (int i = 0; i + 2 < n; ++i) {
        // Odd triangles swap their first two corners to keep one winding: vertices 0 to 4 give
        // (0,1,2), (2,1,3), (2,3,4).
        if (i % 2 == 0)
          out.insert(out.end(), {i, i + 1, i + 2});
        else
          out.insert(out.end(), {i + 1, i, i + 2});
      }
      break;
  }
  return out;
}

void MeshDeck::draw(DrawContext& context, int) const { context.triangles(texture_, vertices_, triangleIndices()); }

}  // namespace engine
