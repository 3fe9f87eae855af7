#pragma once
// A back end that keeps every draw of the current frame in order, for tests.
#include <vector>

#include "engine/gfx/Renderer.h"

namespace engine {

class RecordingRenderer : public Renderer {
public:
  // A recorder of a target of the given size.
  explicit RecordingRenderer(int width = 1024, int height = 768) : width_(width), height_(height) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  void beginFrame(Color clear) override;
  void drawTriangles(const TriangleDraw& draw, std::span<const LocalVertex> vertices,
                     std::span<const int> indices) override;
  void endFrame() override { ++frames_; }

  // The draws of the current (or last) frame, in submission order.
  const std::vector<DrawCommand>& draws() const { return draws_; }
  // The clear colour of the current frame.
  Color clearColor() const { return clear_; }
  // The number of frames finished.
  int frameCount() const { return frames_; }

private:
  int width_;
  int height_;
  Color clear_;
  std::vector<DrawCommand> draws_;
  int frames_ = 0;
};

}  // namespace engine
