#pragma once
// The drawing back end: every draw arrives as textured, coloured triangles in target pixels.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/gfx/Affine2.h"
#include "engine/gfx/BlendMode.h"

namespace engine {

class Prop;
class Texture;
class TriangleBatch;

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

// A vertex in a deck's local coordinates, with a straight colour that multiplies the draw colour.
struct LocalVertex {
  Vec2 pos;
  Vec2 uv;
  Color color;
};

// A colour as the GPU takes it: premultiplied, each component a byte.
struct ColorBytes {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A vertex as the GPU takes it: target pixels, premultiplied colour bytes, texture coordinate.
struct GpuVertex {
  float x, y;
  std::uint8_t r, g, b, a;
  float u, v;
};

// What one draw of local triangles is made with. The referenced texture and transform belong to
// the caller and only need to live for the call.
struct TriangleDraw {
  const std::shared_ptr<Texture>& texture;  // none means plain colour
  BlendMode blend;
  PixelRect clip;              // the viewport the draw is clipped to; w == 0 means the whole target
  const Prop* prop = nullptr;  // the prop that drew it, may be none
  Color color;                 // the draw colour (straight), multiplied into every vertex
  const Affine2* toPixels;     // local to target pixels; none when positions already are pixels
  // The colour of a quad without a tint of its own, bytesOf(premultipliedUnit(color)), when the
  // caller keeps it; none otherwise (and for triangles, whose vertices carry colours).
  const ColorBytes* colorBytes = nullptr;
};

// The colour clamped to 0..1 and premultiplied by its alpha.
inline Color premultipliedUnit(Color c) {
  auto unit = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
  const float a = unit(c.a);
  return {unit(c.r) * a, unit(c.g) * a, unit(c.b) * a, a};
}

// A premultiplied unit colour in bytes, each component rounded to the nearest.
inline ColorBytes bytesOf(Color premultiplied) {
  const auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
  return {byte(premultiplied.r), byte(premultiplied.g), byte(premultiplied.b), byte(premultiplied.a)};
}

// The target-pixel vertex of a local one under the draw: position transformed, colour multiplied
// by the draw colour, clamped to 0..1 and premultiplied.
inline Vertex pixelVertex(const LocalVertex& lv, const TriangleDraw& draw) {
  const Vec2 p = draw.toPixels ? draw.toPixels->apply(lv.pos) : lv.pos;
  Vertex out;
  out.x = static_cast<float>(p.x);
  out.y = static_cast<float>(p.y);
  out.color = premultipliedUnit(lv.color * draw.color);
  out.u = static_cast<float>(lv.uv.x);
  out.v = static_cast<float>(lv.uv.y);
  return out;
}

// True when the three indices from i on all name one of n vertices (a bad index drops its
// triangle instead of reading past the vertices).
inline bool validTriangle(std::span<const int> indices, std::size_t i, int n) {
  return indices[i] >= 0 && indices[i] < n && indices[i + 1] >= 0 && indices[i + 1] < n && indices[i + 2] >= 0 &&
         indices[i + 2] < n;
}

// One batch of triangles: every three indices form a triangle; no texture means plain colour.
struct DrawCommand {
  std::shared_ptr<Texture> texture;
  BlendMode blend;
  PixelRect clip;              // the viewport the draw is clipped to; w == 0 means the whole target
  const Prop* prop = nullptr;  // the prop that drew it (for tests and debugging), may be none
  Color color;                 // the prop's final colour (not premultiplied), for tests and debugging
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
  // Draws indexed triangles of local vertices (see pixelVertex); triangles with a bad index are
  // dropped. Consecutive draws of one texture, blend and clip may be merged into one batch.
  virtual void drawTriangles(const TriangleDraw& draw, std::span<const LocalVertex> vertices,
                             std::span<const int> indices) = 0;
  // Draws one quad of local corners (top-left, top-right, bottom-right, bottom-left) with their
  // UVs and one colour factor; the same as two triangles through drawTriangles, which is what
  // the default does. The common case of every sprite, so back ends may take it more directly.
  virtual void drawQuad(const TriangleDraw& draw, const std::array<Vec2, 4>& pos, const std::array<Vec2, 4>& uv,
                        Color tint) {
    static constexpr std::array<int, 6> kIndices = {0, 1, 2, 0, 2, 3};
    const std::array<LocalVertex, 4> v = {LocalVertex{pos[0], uv[0], tint}, LocalVertex{pos[1], uv[1], tint},
                                          LocalVertex{pos[2], uv[2], tint}, LocalVertex{pos[3], uv[3], tint}};
    drawTriangles(draw, v, kIndices);
  }
  // Finishes the frame and shows it.
  virtual void endFrame() = 0;
  // Writes what the current frame shows so far to a PNG file (call after the draws, before
  // endFrame); false when the back end cannot or the file cannot be written.
  virtual bool screenshot(const std::string& pngPath) { return false; }
  // Sends the texture to the GPU now (or again, when it changed since it was sent), as its first
  // draw would, so that the frame that first draws it finds it there; call it between frames or
  // in one. Nothing for a back end that keeps no copies, or for a released texture or none.
  virtual void upload(const std::shared_ptr<Texture>& texture) {}

  // Ends the batch being written (handing it on) and starts one of the draw's texture, blend and
  // clip, so that finished vertices can be appended to it; false when the back end keeps no
  // batch or is between frames.
  virtual bool startBatch(const TriangleDraw& draw) { return false; }

  // The batch being written, which a quad that joins it (same texture, blend and clip) may be
  // appended to directly instead of through drawQuad; none when the back end keeps no batch or
  // is between frames. Sprites are most of a frame, and this spares each one a virtual call.
  TriangleBatch* openBatch() const { return openBatch_; }

protected:
  TriangleBatch* openBatch_ = nullptr;
};

}  // namespace engine
