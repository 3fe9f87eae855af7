/*
 * Collects triangles that share a texture, blend and clip into one vertex buffer and one index
 * buffer. A batch is started, filled by the append methods, read out, then cleared or started
 * again; both keep the buffers' storage. Indices count from the start of the batch, so each append
 * adds the vertex count it found on entry. Once filled, the batch can be split into runs by
 * whether nearest sampling matches filtering.
 */
#include "engine/gfx/TriangleBatch.h"

#include <algorithm>
#include <array>
#include <cmath>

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
  // Resized rather than reserved, because callers write through raw pointers into existing
  // elements. Growth may move the storage, so pointers handed out earlier must not be used
  // afterwards. The larger of doubling and the need wins: 8 slots in use and 100 more give 108.
  vertices_.resize(std::max(2 * vertices_.size(), vertexCount_ + n));
  vertexRoom_ = vertices_.size();
}

void TriangleBatch::reserveIndices(std::size_t m) {
  indices_.resize(std::max(2 * indices_.size(), indexCount_ + m));
  indexRoom_ = indices_.size();
}

void TriangleBatch::reserveQuad() {
  if (vertexCount_ + 4 > vertexRoom_) reserveVertices(4);
  if (indexCount_ + 6 > indexRoom_) reserveIndices(6);
}

void TriangleBatch::append(const TriangleDraw& draw, std::span<const LocalVertex> vertices,
                           std::span<const int> indices) {
  const int base = static_cast<int>(vertexCount_);
  const int n = static_cast<int>(vertices.size());
  const std::size_t firstIndex = indexCount_;
  // Takes room for every whole triangle, then gives back what invalid ones leave unused. Seven
  // indices take 6 slots; if one of the two triangles is dropped, the count ends only 3 higher.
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

void TriangleBatch::appendQuad(const TriangleDraw& draw, const std::array<Vec2, 4>& pos, const std::array<Vec2, 4>& uv,
                               Color tint) {
  // One colour for the four corners: converted once, or not at all when the caller kept it.
  const ColorBytes c = draw.colorBytes ? *draw.colorBytes : bytesOf(premultipliedUnit(tint * draw.color));
  const Affine2 m = draw.toPixels ? *draw.toPixels : Affine2::identity();
  // An exact test for sides along the local axes. Corners 0 and 2 then describe the whole shape,
  // even when mirrored, since no order of minimum and maximum is assumed; other quads transform
  // each corner.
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
    v[k] = {static_cast<float>(p.x),     static_cast<float>(p.y),    c.r, c.g, c.b, c.a,
            static_cast<float>(uv[k].x), static_cast<float>(uv[k].y)};
  }
}

bool TriangleBatch::mapsTexelsToPixels(std::size_t i, float w, float h) const {
  // Vertex positions and UVs are floats: far below what moves a sample off a texel's centre.
  constexpr float kSlack = 1.0f / 512.0f;
  const GpuVertex& a = vertices_[static_cast<std::size_t>(indices_[i])];
  // The offset from texel to pixel position must be whole here and the same at the other two
  // corners. With 64 texels, u 0.25 at x 116 gives 100, and u 0.5 must then lie at 132; at 148 the
  // image is stretched.
  const float dx = a.x - a.u * w, dy = a.y - a.v * h;
  if (std::abs(dx - std::round(dx)) > kSlack || std::abs(dy - std::round(dy)) > kSlack) return false;
  for (std::size_t k = 1; k < 3; ++k) {
    const GpuVertex& v = vertices_[static_cast<std::size_t>(indices_[i + k])];
    if (std::abs(v.x - v.u * w - dx) > kSlack || std::abs(v.y - v.v * h - dy) > kSlack) return false;
  }
  return true;
}

void TriangleBatch::samplingRuns(int w, int h, double minArea, std::vector<SamplingRun>& out) const {
  out.clear();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const std::size_t end = indexCount_ - indexCount_ % 3;
  const auto add = [&](std::size_t first, std::size_t count, bool nearest) {
    if (count == 0) return;
    // Neighbours of the same mode merge, so the runs alternate and together cover the whole
    // triangles without gaps.
    if (!out.empty() && out.back().nearest == nearest)
      out.back().count += count;
    else
      out.push_back({first, count, nearest});
  };
  std::size_t i = 0;
  while (i < end) {
    // The run of one-to-one triangles from here, and the pixels it covers.
    std::size_t j = i;
    double area = 0.0;
    while (j < end && mapsTexelsToPixels(j, fw, fh)) {
      const GpuVertex& a = vertices_[static_cast<std::size_t>(indices_[j])];
      const GpuVertex& b = vertices_[static_cast<std::size_t>(indices_[j + 1])];
      const GpuVertex& c = vertices_[static_cast<std::size_t>(indices_[j + 2])];
      // Half the cross product of two edges, made positive so that winding does not matter. A 10
      // by 10 quad adds 50 twice.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
      j += 3;
    }
    // A small one is filtered with its neighbours: the same picture, and no change of mode.
    add(i, j - i, area >= minArea);
    i = j;
    while (j < end && !mapsTexelsToPixels(j, fw, fh)) j += 3;
    // One of the two scans advances in each round, so the loop ends.
    add(i, j - i, false);
    i = j;
  }
}

void TriangleBatch::clear() {
  started_ = false;
  // Blend and clip may stay as they are, since nothing joins until the next start sets them.
  texture_.reset();
  vertexCount_ = 0;
  indexCount_ = 0;
}

}  // namespace engine
