#include "engine/gfx/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/gfx/Texture.h"

namespace engine {

namespace {

SDL_BlendFactor toSdl(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
    case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
    case BlendFactor::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    case BlendFactor::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
  }
  return SDL_BLENDFACTOR_ONE;
}

// The same pair of factors serves colour and alpha, so a frame cleared opaque keeps alpha 1
// under premultiplied drawing while spotlight factors can still lower it.
SDL_BlendMode toSdl(BlendMode mode) {
  // Multiplying by the source colour is SDL's own modulate mode, which every renderer has.
  if (mode == BlendMode::custom(BlendFactor::DstColor, BlendFactor::Zero)) return SDL_BLENDMODE_MOD;
  return SDL_ComposeCustomBlendMode(toSdl(mode.src), toSdl(mode.dst), SDL_BLENDOPERATION_ADD, toSdl(mode.src),
                                    toSdl(mode.dst), SDL_BLENDOPERATION_ADD);
}

// The nearest built-in mode, for renderers that refuse custom factors.
SDL_BlendMode fallback(BlendMode mode) {
  if (mode.dst == BlendFactor::One) return SDL_BLENDMODE_ADD;
  if (mode.dst == BlendFactor::Zero) return SDL_BLENDMODE_NONE;
  return SDL_BLENDMODE_BLEND;
}

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Renderer* renderer, int logicalWidth, int logicalHeight,
                                                 std::string* error) {
  if (!renderer || logicalWidth <= 0 || logicalHeight <= 0) {
    if (error) *error = "no SDL renderer or an empty frame size";
    return nullptr;
  }
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  r->renderer_ = renderer;
  r->width_ = logicalWidth;
  r->height_ = logicalHeight;
  r->frame_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, logicalWidth,
                                logicalHeight);
  if (!r->frame_) {
    if (error) *error = std::string("cannot create the frame texture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(r->frame_, SDL_BLENDMODE_NONE);
  SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
  r->customBlend_ = SDL_SetRenderDrawBlendMode(renderer, toSdl(BlendMode::premultiplied())) == 0;
  return r;
}

SdlRenderer::~SdlRenderer() {
  // Uploaded copies belong to the SDL renderer; drop them while it still exists.
  for (auto& w : uploaded_) {
    if (auto t = w.lock()) {
      if (t->isUploadedTo(renderer_)) t->dropUploaded();
    }
  }
  if (frame_) SDL_DestroyTexture(frame_);
}

void SdlRenderer::beginFrame(Color clear) {
  SDL_SetRenderTarget(renderer_, frame_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), toByte(clear.a));
  SDL_RenderClear(renderer_);
  inFrame_ = true;
  hasPending_ = false;
  batches_ = 0;
}

void SdlRenderer::submit(DrawCommand command) {
  if (!inFrame_) return;
  if (hasPending_ && pending_.texture == command.texture && pending_.blend == command.blend &&
      pending_.clip == command.clip) {
    int base = static_cast<int>(pending_.vertices.size());
    pending_.vertices.insert(pending_.vertices.end(), command.vertices.begin(), command.vertices.end());
    for (int i : command.indices) pending_.indices.push_back(base + i);
    return;
  }
  flush();
  pending_ = std::move(command);
  hasPending_ = true;
}

void SdlRenderer::flush() {
  if (!hasPending_) return;
  hasPending_ = false;
  DrawCommand cmd = std::move(pending_);
  pending_ = DrawCommand{};
  SDL_Texture* tex = nullptr;
  if (cmd.texture) {
    bool fresh = !cmd.texture->isUploadedTo(renderer_);
    tex = cmd.texture->sdlTexture(renderer_);
    if (!tex) return;  // released or failed: draws nothing
    if (fresh) {
      std::erase_if(uploaded_, [](const auto& w) { return w.expired(); });
      uploaded_.push_back(cmd.texture);
    }
    SDL_BlendMode mode = toSdl(cmd.blend);
    if (SDL_SetTextureBlendMode(tex, mode) != 0) SDL_SetTextureBlendMode(tex, fallback(cmd.blend));
  } else {
    SDL_BlendMode mode = toSdl(cmd.blend);
    if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0) SDL_SetRenderDrawBlendMode(renderer_, fallback(cmd.blend));
  }
  if (cmd.clip.w > 0 && cmd.clip.h > 0) {
    SDL_Rect clip{cmd.clip.x, cmd.clip.y, cmd.clip.w, cmd.clip.h};
    SDL_RenderSetClipRect(renderer_, &clip);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  std::vector<SDL_Vertex> vertices(cmd.vertices.size());
  for (std::size_t i = 0; i < cmd.vertices.size(); ++i) {
    const Vertex& v = cmd.vertices[i];
    vertices[i].position = {v.x, v.y};
    vertices[i].color = {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)};
    vertices[i].tex_coord = {v.u, v.v};
  }
  SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()), cmd.indices.data(),
                     static_cast<int>(cmd.indices.size()));
  ++batches_;
}

void SdlRenderer::endFrame() {
  flush();
  inFrame_ = false;
  lastBatches_ = batches_;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

std::vector<std::uint8_t> SdlRenderer::readPixels() {
  flush();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frame_);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4);
  SDL_SetRenderTarget(renderer_, previous);
  if (rc != 0) return {};
  return pixels;
}

bool SdlRenderer::screenshot(const std::string& pngPath) {
  std::vector<std::uint8_t> pixels = readPixels();
  if (pixels.empty()) return false;
  // The window shows the frame's colours without its alpha; so does the picture.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32, width_ * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  int rc = IMG_SavePNG(surface, pngPath.c_str());
  SDL_FreeSurface(surface);
  return rc == 0;
}

}  // namespace engine
