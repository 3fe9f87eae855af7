#pragma once
// A back end that batches as the SDL one does and draws nothing: it keeps the batch being
// written, every batch it ended (its texture, blend, vertices and indices) and how many it
// started, so that a test can compare what the walk handed it.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TriangleBatch.h"

namespace testenv {

class BatchingRenderer : public engine::Renderer {
public:
  // A vertex as compared: position, colour bytes and texture coordinates.
  using Vertex = std::array<float, 8>;
  struct Batch {
    const engine::Texture* texture;
    engine::BlendMode blend;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    bool operator==(const Batch&) const = default;
  };

  explicit BatchingRenderer(int width = 100, int height = 100) : width_(width), height_(height) { openBatch_ = &batch; }

  int width() const override { return width_; }
  int height() const override { return height_; }
  void beginFrame(engine::Color) override {
    batches.clear();
    batch.clear();
    starts = 0;
  }
  void drawTriangles(const engine::TriangleDraw& d, std::span<const engine::LocalVertex> v,
                     std::span<const int> i) override {
    join(d).append(d, v, i);
  }
  void drawQuad(const engine::TriangleDraw& d, const std::array<engine::Vec2, 4>& pos,
                const std::array<engine::Vec2, 4>& uv, engine::Color tint) override {
    join(d).appendQuad(d, pos, uv, tint);
  }
  bool startBatch(const engine::TriangleDraw& d) override {
    endBatch();
    batch.start(d);
    ++starts;
    return true;
  }
  void endFrame() override { endBatch(); }

  // The vertices of the batch being written (after endFrame: the last one).
  std::vector<Vertex> vertices() const { return verticesOf(batch); }

  // The batch being written; a new one starts it again.
  engine::TriangleBatch batch;
  // The batches ended in this frame, the last one included once the frame ended.
  std::vector<Batch> batches;
  // The batches started in this frame.
  int starts = 0;

private:
  static std::vector<Vertex> verticesOf(const engine::TriangleBatch& b) {
    std::vector<Vertex> out;
    for (const auto& v : b.vertices())
      out.push_back({v.x, v.y, float(v.r), float(v.g), float(v.b), float(v.a), v.u, v.v});
    return out;
  }
  engine::TriangleBatch& join(const engine::TriangleDraw& d) {
    if (!batch.joins(d)) startBatch(d);
    return batch;
  }
  void endBatch() {
    if (batch.empty()) return;
    batches.push_back({batch.texture().get(), batch.blend(), verticesOf(batch),
                       std::vector<int>(batch.indices().begin(), batch.indices().end())});
  }

  int width_;
  int height_;
};

}  // namespace testenv
