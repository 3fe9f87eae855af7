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
  const int base = static_cast<int>(vertexCount_);
  int* idx = growIndices(6);
  idx[0] = base;
  idx[1] = base + 1;
  idx[2] = base + 2;
  idx[3] = base;
  idx[4] = base + 2;
  idx[5] = base + 3;
  // One colour for the four corners: converted once, or not at all when the caller kept it.
  const ColorBytes c = draw.colorBytes ? *draw.colorBytes : bytesOf(premultipliedUnit(tint * draw.color));
  const std::uint8_t r = c.r, g = c.g, b = c.b, a = c.a;
  GpuVertex* v = growVertices(4);
  const Affine2 m = draw.toPixels ? *draw.toPixels : Affine2::identity();
  const auto out = [&](int k, double x, double y) {
    v[k] = {static_cast<float>(x), static_cast<float>(y), r, g, b, a, static_cast<float>(uv[k].x),
            static_cast<float>(uv[k].y)};
  };
  if (pos[0].y == pos[1].y && pos[1].x == pos[2].x && pos[2].y == pos[3].y && pos[3].x == pos[0].x) {
    // An upright rectangle (what most decks draw): its corners share two x and two y values, so
    // the products are made once each, summed in the same order as a full transform would.
    const double ax0 = m.a * pos[0].x, ax1 = m.a * pos[1].x, bx0 = m.b * pos[0].x, bx1 = m.b * pos[1].x;
    const double cy0 = m.c * pos[0].y, cy1 = m.c * pos[2].y, dy0 = m.d * pos[0].y, dy1 = m.d * pos[2].y;
    out(0, ax0 + cy0 + m.tx, bx0 + dy0 + m.ty);
    out(1, ax1 + cy0 + m.tx, bx1 + dy0 + m.ty);
    out(2, ax1 + cy1 + m.tx, bx1 + dy1 + m.ty);
    out(3, ax0 + cy1 + m.tx, bx0 + dy1 + m.ty);
    return;
  }
  for (int k = 0; k < 4; ++k) {
    const Vec2 p = m.apply(pos[k]);
    out(k, p.x, p.y);
  }
}

void TriangleBatch::clear() {
  started_ = false;
  texture_.reset();
  vertexCount_ = 0;
  indexCount_ = 0;
}

}  // namespace engine
