#include "engine/gfx/TriangleBatch.h"

#include <algorithm>
#include <array>

namespace engine {

void TriangleBatch::start(const TriangleDraw& draw) {
  started_ = true;
  if (texture_ != draw.texture) texture_ = draw.texture;
  blend_ = draw.blend;
  clip_ = draw.clip;
  vertexCount_ = 0;
  indexCount_ = 0;
}

void TriangleBatch::reserveVertices(std::size_t n) {
  vertices_.resize(std::max(2 * vertices_.size(), vertexCount_ + n));
}

void TriangleBatch::reserveIndices(std::size_t m) { indices_.resize(std::max(2 * indices_.size(), indexCount_ + m)); }

void TriangleBatch::reserveQuad() {
  if (vertexCount_ + 4 > vertices_.size()) reserveVertices(4);
  if (indexCount_ + 6 > indices_.size()) reserveIndices(6);
}

void TriangleBatch::append(const TriangleDraw& draw, std::span<const LocalVertex> vertices,
                           std::span<const int> indices) {
  const int base = static_cast<int>(vertexCount_);
  const int n = static_cast<int>(vertices.size());
  const std::size_t firstIndex = indexCount_;
  int* out = growIndices(indices.size() - indices.size() % 3);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (!validTriangle(indices, i, n)) continue;
    out[0] = base + indices[i];
    out[1] = base + indices[i + 1];
    out[2] = base + indices[i + 2];
    out += 3;
  }
  indexCount_ = static_cast<std::size_t>(out - indices_.data());
  if (indexCount_ == firstIndex) return;  // nothing left to draw: keep no vertices either
  GpuVertex* v = growVertices(vertices.size());
  for (const LocalVertex& lv : vertices) {
    const Vertex p = pixelVertex(lv, draw);
    const ColorBytes c = bytesOf(p.color);
    *v++ = {p.x, p.y, c.r, c.g, c.b, c.a, p.u, p.v};
  }
}

void TriangleBatch::appendQuad(const TriangleDraw& draw, const std::array<Vec2, 4>& pos,
                               const std::array<Vec2, 4>& uv, Color tint) {
  // One colour for the four corners: converted once, or not at all when the caller kept it.
  const ColorBytes c = draw.colorBytes ? *draw.colorBytes : bytesOf(premultipliedUnit(tint * draw.color));
  const Affine2 m = draw.toPixels ? *draw.toPixels : Affine2::identity();
  if (pos[0].y == pos[1].y && pos[1].x == pos[2].x && pos[2].y == pos[3].y && pos[3].x == pos[0].x) {
    appendRect(m, c, Rect{pos[0].x, pos[0].y, pos[2].x, pos[2].y}, uv);
    return;
  }
  const int base = static_cast<int>(vertexCount_);
  int* idx = growIndices(6);
  idx[0] = base;
  idx[1] = base + 1;
  idx[2] = base + 2;
  idx[3] = base;
  idx[4] = base + 2;
  idx[5] = base + 3;
  GpuVertex* v = growVertices(4);
  for (int k = 0; k < 4; ++k) {
    const Vec2 p = m.apply(pos[k]);
    v[k] = {static_cast<float>(p.x), static_cast<float>(p.y), c.r, c.g, c.b, c.a, static_cast<float>(uv[k].x),
            static_cast<float>(uv[k].y)};
  }
}

void TriangleBatch::clear() {
  started_ = false;
  texture_.reset();
  vertexCount_ = 0;
  indexCount_ = 0;
}

}  // namespace engine
