#pragma once
// The SDL back end: triangles through SDL_RenderGeometry, batched per texture, blend and clip.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/core/WorkNotes.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TriangleBatch.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws a frame straight into the window's drawable when that has an alpha channel (blend factors
// on destination alpha need one) and is exactly the logical size. Otherwise (a drawable without
// alpha, or a window whose size differs, which letterboxes) it draws into an RGBA frame texture
// of the logical size and copies that into the window. Does not own the SDL renderer.
class SdlRenderer : public Renderer {
public:
  // A back end over an SDL renderer drawing frames of the logical size, or why there is none
  // (the frame texture cannot be made).
  static Result<std::unique_ptr<SdlRenderer>> create(SDL_Renderer* renderer, int logicalWidth, int logicalHeight);
  ~SdlRenderer() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  void beginFrame(Color clear) override;
  void drawTriangles(const TriangleDraw& draw, std::span<const LocalVertex> vertices,
                     std::span<const int> indices) override;
  void drawQuad(const TriangleDraw& draw, const std::array<Vec2, 4>& pos, const std::array<Vec2, 4>& uv,
                Color tint) override;
  bool startBatch(const TriangleDraw& draw) override;
  void endFrame() override;
  bool screenshot(const std::string& pngPath) override;
  void upload(const std::shared_ptr<Texture>& texture) override;

  // Reads the frame drawn so far (call it during a frame) as RGBA bytes as the frame holds them
  // (premultiplied colour and the frame's own alpha), row by row from the top; empty on failure.
  std::vector<std::uint8_t> readPixels();
  // The number of SDL_RenderGeometry calls of the last finished frame (batches).
  int lastBatchCount() const { return lastBatches_; }
  // True when the SDL renderer accepts custom blend factors (the software renderer does not).
  bool supportsCustomBlend() const { return customBlend_; }
  // True when the window's drawable has an alpha channel of 8 bits or more.
  bool drawableHasAlpha() const { return drawableAlpha_; }
  // True when the current (or last) frame was drawn straight into the window, false when
  // through the frame texture.
  bool drawsStraightToWindow() const { return direct_; }
  // Whether draws that put each texel on a pixel sample the nearest texel (the default) or
  // filter like every other draw (benchmarks compare the two; the picture is the same).
  void setNearestWhereExact(bool on) { nearestWhereExact_ = on; }
  // The SDL renderer drawn with.
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // Where an image that cannot be decoded when first drawn is reported (it then draws nothing);
  // none keeps quiet.
  void setLog(const Log* log) { log_ = log; }
  // Where the decodes and uploads of textures are noted; none notes nothing.
  void setWorkNotes(WorkNotes* notes) { notes_ = notes; }

private:
  SdlRenderer() = default;
  void flush();
  // The texture's copy in the SDL renderer, sent first when it is not there or stale; none (its
  // fault logged) when it is released or cannot be had.
  SDL_Texture* copyOf(const std::shared_ptr<Texture>& texture);
  // The pending batch, flushed first and started anew when the draw cannot join it.
  TriangleBatch& batchFor(const TriangleDraw& draw);
  bool ensureFrameTexture();
  // Samples the texture's nearest texel, or filters.
  void setScaleMode(SDL_Texture* tex, bool nearest);
  void restoreOpaqueAlpha();

  SDL_Renderer* renderer_ = nullptr;
  const Log* log_ = nullptr;
  WorkNotes* notes_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool customBlend_ = true;
  bool drawableAlpha_ = false;
  bool direct_ = false;
  bool alphaLowered_ = false;
  bool inFrame_ = false;
  bool nearestWhereExact_ = true;
  void (*glFlush_)() = nullptr;  // the GL driver's flush, when the renderer draws with GL
  TriangleBatch pending_;
  std::vector<TriangleBatch::SamplingRun> runs_;
  std::vector<std::weak_ptr<Texture>> uploaded_;
  int batches_ = 0;
  int lastBatches_ = 0;
};

}  // namespace engine
