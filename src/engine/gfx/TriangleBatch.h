#pragma once
// The pending batch of a back end: triangles of one texture, blend and clip, written straight
// into one buffer in the byte-colour layout the GPU takes.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/gfx/Renderer.h"

namespace engine {

class TriangleBatch {
public:
  // A vertex as the GPU takes it: target pixels, premultiplied colour bytes, texture coordinate.
  struct GpuVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
  };

  // True when a draw of the texture, blend and clip can join the batch (a batch is started).
  bool joins(const TriangleDraw& draw) const {
    return started_ && draw.texture.get() == texture_.get() && draw.blend == blend_ && draw.clip == clip_;
  }
  // Empties the batch and starts one of the draw's texture, blend and clip.
  void start(const TriangleDraw& draw);
  // Appends the draw's vertices and its triangles whose indices are all valid.
  void append(const TriangleDraw& draw, std::span<const LocalVertex> vertices, std::span<const int> indices);
  // Appends one quad of local corners in order with their UVs and one colour factor.
  void appendQuad(const TriangleDraw& draw, const std::array<Vec2, 4>& pos, const std::array<Vec2, 4>& uv,
                  Color tint);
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
  // Room for n more vertices and m more indices; answers where they go. The buffers only grow
  // (while a frame is the biggest yet), so a frame like the last one allocates nothing.
  GpuVertex* growVertices(std::size_t n) {
    if (vertexCount_ + n > vertices_.size()) reserveVertices(n);
    GpuVertex* at = vertices_.data() + vertexCount_;
    vertexCount_ += n;
    return at;
  }
  int* growIndices(std::size_t m) {
    if (indexCount_ + m > indices_.size()) reserveIndices(m);
    int* at = indices_.data() + indexCount_;
    indexCount_ += m;
    return at;
  }
  void reserveVertices(std::size_t n);
  void reserveIndices(std::size_t m);

  bool started_ = false;
  std::shared_ptr<Texture> texture_;
  BlendMode blend_;
  PixelRect clip_;
  std::vector<GpuVertex> vertices_;  // the first vertexCount_ are in use
  std::vector<int> indices_;         // the first indexCount_ are in use
  std::size_t vertexCount_ = 0;
  std::size_t indexCount_ = 0;
};

}  // namespace engine
