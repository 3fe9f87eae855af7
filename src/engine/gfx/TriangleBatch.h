#pragma once
// The pending batch of a back end: triangles of one texture, blend and clip, written straight
// into one buffer in the byte-colour layout the GPU takes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/gfx/Renderer.h"

namespace engine {

class TriangleBatch {
public:
  using GpuVertex = engine::GpuVertex;

  // True when a draw of the texture, blend and clip can join the batch (a batch is started).
  bool joins(const TriangleDraw& draw) const { return joins(draw.texture, draw.blend, draw.clip); }
  bool joins(const std::shared_ptr<Texture>& texture, BlendMode blend, PixelRect clip) const {
    return joins(texture.get(), blend, clip);
  }
  bool joins(const Texture* texture, BlendMode blend, PixelRect clip) const {
    return started_ && texture == texture_.get() && blend == blend_ && clip == clip_;
  }
  // Empties the batch and starts one of the draw's texture, blend and clip.
  void start(const TriangleDraw& draw);
  // Appends the draw's vertices and its triangles whose indices are all valid.
  void append(const TriangleDraw& draw, std::span<const LocalVertex> vertices, std::span<const int> indices);
  // Appends one quad of local corners in order with their UVs and one colour factor.
  void appendQuad(const TriangleDraw& draw, const std::array<Vec2, 4>& pos, const std::array<Vec2, 4>& uv, Color tint);
  // Appends an upright rectangle of local units under the transform, in one colour, with the UVs
  // of its corners in quad order (what most decks draw). The corners share two x and two y
  // values, so each product is made once, summed in the order a full transform would.
  void appendRect(const Affine2& m, ColorBytes c, const Rect& rect, const std::array<Vec2, 4>& uv) {
    rectVertices(m, c, rect, uv, appendQuadSlots());
  }
  // Appends one quad of four vertices in corner order and answers where they go, for the caller
  // to write.
  GpuVertex* appendQuad() { return appendQuadSlots(); }
  // Appends one quad of four finished vertices in corner order.
  void appendVertices(const GpuVertex (&quad)[4]) {
    GpuVertex* v = appendQuadSlots();
    v[0] = quad[0];
    v[1] = quad[1];
    v[2] = quad[2];
    v[3] = quad[3];
  }
  // Appends finished vertices and their triangles, indices counted from the first of them.
  void appendFinished(std::span<const GpuVertex> vertices, std::span<const int> indices) {
    const int base = static_cast<int>(vertexCount_);
    GpuVertex* v = growVertices(vertices.size());
    std::copy(vertices.begin(), vertices.end(), v);
    int* idx = growIndices(indices.size());
    for (int i : indices) *idx++ = base + i;
  }
  // The four vertices of such a rectangle, written to out (what appendRect appends), and to also
  // when given: each value is stored to both, as reading back vertices just written a field at a
  // time stalls the loads behind the stores.
  static void rectVertices(const Affine2& m, ColorBytes c, const Rect& rect, const std::array<Vec2, 4>& uv,
                           GpuVertex* out, GpuVertex* also = nullptr) {
    const double ax0 = m.a * rect.xMin, ax1 = m.a * rect.xMax, bx0 = m.b * rect.xMin, bx1 = m.b * rect.xMax;
    const double cy0 = m.c * rect.yMin, cy1 = m.c * rect.yMax, dy0 = m.d * rect.yMin, dy1 = m.d * rect.yMax;
    const auto put = [&](int k, double x, double y) {
      const GpuVertex v{static_cast<float>(x),       static_cast<float>(y),      c.r, c.g, c.b, c.a,
                        static_cast<float>(uv[k].x), static_cast<float>(uv[k].y)};
      out[k] = v;
      if (also) also[k] = v;
    };
    put(0, ax0 + cy0 + m.tx, bx0 + dy0 + m.ty);
    put(1, ax1 + cy0 + m.tx, bx1 + dy0 + m.ty);
    put(2, ax1 + cy1 + m.tx, bx1 + dy1 + m.ty);
    put(3, ax0 + cy1 + m.tx, bx0 + dy1 + m.ty);
  }
  // A run of the batch's triangles (indices first to first + count) and how to sample them.
  struct SamplingRun {
    std::size_t first = 0;
    std::size_t count = 0;
    bool nearest = false;
  };
  // True when the triangle at index i maps texels to pixels one to one, moved by whole pixels
  // only, for a texture of w by h texels: the nearest texel then gives exactly what filtering
  // gives.
  bool mapsTexelsToPixels(std::size_t i, float w, float h) const;
  // Splits the triangles, in order, into runs to sample the nearest texel (runs of such
  // triangles covering at least minArea pixels) and runs to filter (all the rest); answers
  // them in out.
  void samplingRuns(int w, int h, double minArea, std::vector<SamplingRun>& out) const;
  // Empties the batch and lets go of its texture.
  void clear();

  bool started() const { return started_; }
  bool empty() const { return indexCount_ == 0; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  BlendMode blend() const { return blend_; }
  PixelRect clip() const { return clip_; }
  std::span<const GpuVertex> vertices() const { return {vertices_.data(), vertexCount_}; }
  std::span<const int> indices() const { return {indices_.data(), indexCount_}; }

private:
  // The two triangles of one more quad, and where its four vertices go.
  GpuVertex* appendQuadSlots() {
    // Room first, so that the writes below call nothing.
    if (vertexCount_ + 4 > vertexRoom_ || indexCount_ + 6 > indexRoom_) reserveQuad();
    const int base = static_cast<int>(vertexCount_);
    int* idx = indices_.data() + indexCount_;
    indexCount_ += 6;
    idx[0] = base;
    idx[1] = base + 1;
    idx[2] = base + 2;
    idx[3] = base;
    idx[4] = base + 2;
    idx[5] = base + 3;
    GpuVertex* v = vertices_.data() + vertexCount_;
    vertexCount_ += 4;
    return v;
  }
  // Room for n more vertices and m more indices; answers where they go. The buffers only grow
  // (while a frame is the biggest yet), so a frame like the last one allocates nothing.
  GpuVertex* growVertices(std::size_t n) {
    if (vertexCount_ + n > vertexRoom_) reserveVertices(n);
    GpuVertex* at = vertices_.data() + vertexCount_;
    vertexCount_ += n;
    return at;
  }
  int* growIndices(std::size_t m) {
    if (indexCount_ + m > indexRoom_) reserveIndices(m);
    int* at = indices_.data() + indexCount_;
    indexCount_ += m;
    return at;
  }
  void reserveVertices(std::size_t n);
  void reserveIndices(std::size_t m);
  // Room for one more quad.
  void reserveQuad();

  bool started_ = false;
  std::shared_ptr<Texture> texture_;
  BlendMode blend_;
  PixelRect clip_;
  std::vector<GpuVertex> vertices_;  // the first vertexCount_ are in use
  std::vector<int> indices_;         // the first indexCount_ are in use
  std::size_t vertexCount_ = 0;
  std::size_t indexCount_ = 0;
  // The sizes of vertices_ and indices_, kept apart so that a check for room divides nothing.
  std::size_t vertexRoom_ = 0;
  std::size_t indexRoom_ = 0;
};

}  // namespace engine
