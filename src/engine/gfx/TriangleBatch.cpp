#include "engine/gfx/TriangleBatch.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
// Colours arrive clamped to 0..1; rounds to the nearest byte.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); }
}  // namespace

void TriangleBatch::start(const TriangleDraw& draw) {
  started_ = true;
  if (texture_ != draw.texture) texture_ = draw.texture;
  blend_ = draw.blend;
  clip_ = draw.clip;
  vertexCount_ = 0;
  indexCount_ = 0;
}

TriangleBatch::GpuVertex* TriangleBatch::growVertices(std::size_t n) {
  if (vertexCount_ + n > vertices_.size()) vertices_.resize(std::max(2 * vertices_.size(), vertexCount_ + n));
  GpuVertex* at = vertices_.data() + vertexCount_;
  vertexCount_ += n;
  return at;
}

int* TriangleBatch::growIndices(std::size_t m) {
  if (indexCount_ + m > indices_.size()) indices_.resize(std::max(2 * indices_.size(), indexCount_ + m));
  int* at = indices_.data() + indexCount_;
  indexCount_ += m;
  return at;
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
    *v++ = {p.x, p.y, toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a), p.u, p.v};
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
  // One colour for the four corners: converted once.
  const Color c = premultipliedUnit(tint * draw.color);
  const std::uint8_t r = toByte(c.r), g = toByte(c.g), b = toByte(c.b), a = toByte(c.a);
  GpuVertex* v = growVertices(4);
  const Affine2 m = draw.toPixels ? *draw.toPixels : Affine2::identity();
  for (int k = 0; k < 4; ++k) {
    const Vec2 p = m.apply(pos[k]);
    v[k] = {static_cast<float>(p.x), static_cast<float>(p.y), r, g, b, a, static_cast<float>(uv[k].x),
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
