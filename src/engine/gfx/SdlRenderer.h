#pragma once
// The SDL back end: triangles through SDL_RenderGeometry, batched per texture, blend and clip.
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws a frame into an RGBA target texture of the logical size (so the frame always has an alpha
// channel, which blend factors on destination alpha need), then copies it into the window,
// letterboxed to keep the logical aspect. Does not own the SDL renderer.
class SdlRenderer : public Renderer {
public:
  // A back end over an SDL renderer drawing frames of the logical size; null with the reason in
  // *error when the frame texture cannot be made.
  static std::unique_ptr<SdlRenderer> create(SDL_Renderer* renderer, int logicalWidth, int logicalHeight,
                                             std::string* error = nullptr);
  ~SdlRenderer() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  void beginFrame(Color clear) override;
  void submit(DrawCommand command) override;
  void endFrame() override;
  bool screenshot(const std::string& pngPath) override;

  // Reads the frame drawn so far as RGBA bytes as the frame holds them (premultiplied colour and
  // the frame's own alpha), row by row from the top; empty on failure.
  std::vector<std::uint8_t> readPixels();
  // The number of SDL_RenderGeometry calls of the last finished frame (batches).
  int lastBatchCount() const { return lastBatches_; }
  // True when the SDL renderer accepts custom blend factors (the software renderer does not).
  bool supportsCustomBlend() const { return customBlend_; }
  // The SDL renderer drawn with.
  SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
  SdlRenderer() = default;
  void flush();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool customBlend_ = true;
  bool inFrame_ = false;
  DrawCommand pending_;
  bool hasPending_ = false;
  std::vector<std::weak_ptr<Texture>> uploaded_;
  int batches_ = 0;
  int lastBatches_ = 0;
};

}  // namespace engine
