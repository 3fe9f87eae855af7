#pragma once
// The drawing back end: every draw arrives as textured, coloured triangles in target pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/BlendMode.h"

namespace engine {

class Prop;
class Texture;

// One vertex in target pixels (x right, y down), with a premultiplied colour and a texture coordinate.
struct Vertex {
  float x = 0.0f;
  float y = 0.0f;
  Color color;  // premultiplied by alpha
  float u = 0.0f;
  float v = 0.0f;
};

// A pixel rectangle of the render target (x, y of the top-left corner, width, height).
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

// One batch of triangles: every three indices form a triangle; no texture means plain colour.
struct DrawCommand {
  std::shared_ptr<Texture> texture;
  BlendMode blend;
  PixelRect clip;          // the viewport the draw is clipped to; w == 0 means the whole target
  const Prop* prop = nullptr;  // the prop that drew it (for tests and debugging), may be none
  Color color;             // the prop's final colour (not premultiplied), for tests and debugging
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

// A render target that receives draws between beginFrame and endFrame.
class Renderer {
public:
  virtual ~Renderer() = default;

  // The size of the target in pixels (the logical size when the window is letterboxed).
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Starts a frame, clearing the target to the colour.
  virtual void beginFrame(Color clear) = 0;
  // Adds one batch of triangles; consecutive batches of one texture, blend and clip may be merged.
  virtual void submit(DrawCommand command) = 0;
  // Finishes the frame and shows it.
  virtual void endFrame() = 0;
  // Writes what the current frame shows so far to a PNG file (call after the draws, before
  // endFrame); false when the back end cannot or the file cannot be written.
  virtual bool screenshot(const std::string& pngPath) { return false; }
};

}  // namespace engine
