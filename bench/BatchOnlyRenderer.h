#pragma once
// A back end that batches as the SDL one does and hands nothing to a GPU: the CPU side of a
// frame alone (walk and batch).
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TriangleBatch.h"

namespace bench {

class BatchOnlyRenderer : public engine::Renderer {
public:
  BatchOnlyRenderer(int width, int height) : width_(width), height_(height) { openBatch_ = &batch; }

  int width() const override { return width_; }
  int height() const override { return height_; }
  void beginFrame(engine::Color) override { batch.clear(); }
  void drawTriangles(const engine::TriangleDraw& draw, std::span<const engine::LocalVertex> vertices,
                     std::span<const int> indices) override {
    join(draw).append(draw, vertices, indices);
  }
  void drawQuad(const engine::TriangleDraw& draw, const std::array<engine::Vec2, 4>& pos,
                const std::array<engine::Vec2, 4>& uv, engine::Color tint) override {
    join(draw).appendQuad(draw, pos, uv, tint);
  }
  bool startBatch(const engine::TriangleDraw& draw) override {
    batch.start(draw);
    return true;
  }
  void endFrame() override {}

  // The batch being written (a new run starts it again, as a flush would).
  engine::TriangleBatch batch;

private:
  engine::TriangleBatch& join(const engine::TriangleDraw& draw) {
    if (!batch.joins(draw)) batch.start(draw);
    return batch;
  }

  int width_;
  int height_;
};

}  // namespace bench
