#include "engine/gfx/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gfx/SdlBlend.h"
#include "engine/gfx/Texture.h"

namespace engine {

namespace {

// The fewest pixels a run of triangles must cover to be sampled nearest: below it, a change of
// the texture's mode costs more than the filtering it saves.
constexpr double kNearestMinArea = 128.0 * 128.0;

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

// The nearest built-in mode, for renderers that refuse custom factors.
SDL_BlendMode fallback(BlendMode mode) {
  if (mode.dst == BlendFactor::One) return SDL_BLENDMODE_ADD;
  if (mode.dst == BlendFactor::Zero) return SDL_BLENDMODE_NONE;
  return SDL_BLENDMODE_BLEND;
}

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// True when drawing with the mode over an opaque pixel can leave it less than opaque (the same
// factors act on alpha as on colour).
bool lowersAlpha(BlendMode mode) {
  if (mode.dst == BlendFactor::One) return false;
  if (mode.src == BlendFactor::One && mode.dst == BlendFactor::OneMinusSrcAlpha) return false;
  return true;
}

// True when the SDL renderer draws with OpenGL.
bool glRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  const std::string name = info.name;
  return name == "opengl" || name == "opengles2";
}

// True when the SDL renderer draws with OpenGL into a drawable with 8 bits of alpha or more.
bool glDrawableHasAlpha(SDL_Renderer* renderer) {
  if (!glRenderer(renderer)) return false;
  int bits = 0;
  return SDL_GL_GetAttribute(SDL_GL_ALPHA_SIZE, &bits) == 0 && bits >= 8;
}

// True when the triangle at index i has an opaque colour at every corner and its texels, which it
// maps one to one, are all opaque.
bool coversOpaque(std::span<const GpuVertex> v, std::span<const int> idx, std::size_t i, const Texture& texture) {
  float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
  for (std::size_t k = i; k < i + 3; ++k) {
    const GpuVertex& p = v[static_cast<std::size_t>(idx[k])];
    if (p.a != 255) return false;
    u0 = std::min(u0, p.u);
    u1 = std::max(u1, p.u);
    v0 = std::min(v0, p.v);
    v1 = std::max(v1, p.v);
  }
  const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  return texture.isOpaque(static_cast<int>(std::lround(u0 * w)), static_cast<int>(std::lround(v0 * h)),
                          static_cast<int>(std::lround(u1 * w)), static_cast<int>(std::lround(v1 * h)));
}

}  // namespace

// The same pair of factors serves colour and alpha, so a frame cleared opaque keeps alpha 1
// under premultiplied drawing while spotlight factors can still lower it.
SDL_BlendMode sdlBlendMode(BlendMode mode) {
  // Multiplying by the source colour is SDL's own modulate mode, which every renderer has.
  if (mode == BlendMode::custom(BlendFactor::DstColor, BlendFactor::Zero)) return SDL_BLENDMODE_MOD;
  return SDL_ComposeCustomBlendMode(toSdl(mode.src), toSdl(mode.dst), SDL_BLENDOPERATION_ADD, toSdl(mode.src),
                                    toSdl(mode.dst), SDL_BLENDOPERATION_ADD);
}

Result<std::unique_ptr<SdlRenderer>> SdlRenderer::create(SDL_Renderer* renderer, int logicalWidth, int logicalHeight) {
  if (!renderer || logicalWidth <= 0 || logicalHeight <= 0) return fail("no SDL renderer or an empty frame size");
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  r->renderer_ = renderer;
  r->width_ = logicalWidth;
  r->height_ = logicalHeight;
  r->drawableAlpha_ = glDrawableHasAlpha(renderer);
  // Without an alpha channel in the window every frame needs the texture: make it now, so that
  // a renderer that cannot make one is refused at once.
  if (!r->drawableAlpha_ && !r->ensureFrameTexture())
    return fail(std::string("cannot create the frame texture: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight);
  r->customBlend_ = SDL_SetRenderDrawBlendMode(renderer, sdlBlendMode(BlendMode::premultiplied())) == 0;
  if (glRenderer(renderer)) r->glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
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

bool SdlRenderer::ensureFrameTexture() {
  if (frame_) return true;
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!frame_) return false;
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  return true;
}

void SdlRenderer::beginFrame(Color clear) {
  // The window may have been resized since the last frame: a letterboxed window scales the
  // frame, so it goes through the texture.
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  direct_ = drawableAlpha_ && outW == width_ && outH == height_;
  if (!direct_ && !ensureFrameTexture()) direct_ = true;  // no texture to be had: the window is all there is
  SDL_SetRenderTarget(renderer_, direct_ ? nullptr : frame_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), toByte(clear.a));
  SDL_RenderClear(renderer_);
  inFrame_ = true;
  openBatch_ = &pending_;
  alphaLowered_ = clear.a < 1.0f;
  pending_.clear();
  batches_ = 0;
}

void SdlRenderer::drawTriangles(const TriangleDraw& draw, std::span<const LocalVertex> vertices,
                                std::span<const int> indices) {
  if (inFrame_) batchFor(draw).append(draw, vertices, indices);
}

void SdlRenderer::drawQuad(const TriangleDraw& draw, const std::array<Vec2, 4>& pos, const std::array<Vec2, 4>& uv,
                           Color tint) {
  if (inFrame_) batchFor(draw).appendQuad(draw, pos, uv, tint);
}

bool SdlRenderer::startBatch(const TriangleDraw& draw) {
  if (!inFrame_) return false;
  flush();
  pending_.start(draw);
  return true;
}

TriangleBatch& SdlRenderer::batchFor(const TriangleDraw& draw) {
  if (!pending_.joins(draw)) {
    flush();
    pending_.start(draw);
  }
  return pending_;
}

SDL_Texture* SdlRenderer::copyOf(const std::shared_ptr<Texture>& texture) {
  const bool fresh = !texture->isUploadedTo(renderer_);
  SDL_Texture* tex = texture->sdlTexture(renderer_, notes_);
  if (!tex) {
    if (auto why = texture->takeUploadFailure(); why && log_) log_->error("Texture", *why);
    return nullptr;
  }
  if (fresh) {
    std::erase_if(uploaded_, [](const auto& w) { return w.expired(); });
    uploaded_.push_back(texture);
  }
  return tex;
}

void SdlRenderer::upload(const std::shared_ptr<Texture>& texture) {
  if (texture) (void)copyOf(texture);
}

void SdlRenderer::flush() {
  if (!pending_.started()) return;
  if (pending_.empty()) {
    pending_.clear();
    return;
  }
  const std::shared_ptr<Texture>& texture = pending_.texture();
  const BlendMode blend = pending_.blend();
  SDL_Texture* tex = nullptr;
  if (texture) {
    tex = copyOf(texture);
    if (!tex) {  // released or failed: draws nothing
      pending_.clear();
      return;
    }
    if (SDL_SetTextureBlendMode(tex, sdlBlendMode(blend)) != 0) SDL_SetTextureBlendMode(tex, fallback(blend));
  } else {
    if (SDL_SetRenderDrawBlendMode(renderer_, sdlBlendMode(blend)) != 0)
      SDL_SetRenderDrawBlendMode(renderer_, fallback(blend));
  }
  if (lowersAlpha(blend)) alphaLowered_ = true;
  // A clip that covers the whole target clips nothing: leave the scissor off.
  const PixelRect clip = pending_.clip();
  if (clip.w > 0 && clip.h > 0 && !(clip == PixelRect{0, 0, width_, height_})) {
    SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &rect);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  // The batch is already in the layout SDL reads: hand it over where it lies.
  const auto v = pending_.vertices();
  const auto idx = pending_.indices();
  constexpr int stride = sizeof(TriangleBatch::GpuVertex);
  const auto draw = [&](std::size_t first, std::size_t count) {
    SDL_RenderGeometryRaw(renderer_, tex, &v[0].x, stride, reinterpret_cast<const SDL_Color*>(&v[0].r), stride, &v[0].u,
                          stride, static_cast<int>(v.size()), idx.data() + first, static_cast<int>(count), sizeof(int));
  };
  if (tex && nearestWhereExact_) {
    // Filtering is most of what a frame costs the GPU. Where triangles put each texel on a pixel
    // (the sky, the ground), sampling the nearest texel gives the same picture for less; the
    // mode is the texture's, so a batch is drawn in runs of one mode.
    pending_.samplingRuns(texture->width(), texture->height(), kNearestMinArea, runs_);
    const bool premultiplied = blend == BlendMode::premultiplied();
    for (const TriangleBatch::SamplingRun& run : runs_) {
      setScaleMode(tex, run.nearest);
      if (!run.nearest || !premultiplied) {
        draw(run.first, run.count);
        continue;
      }
      // Opaque texels in an opaque colour cover what lies below whatever the blend: those
      // triangles (the sky) are drawn without blending, which costs the GPU less.
      std::size_t i = run.first;
      const std::size_t end = run.first + run.count;
      while (i < end) {
        const bool opaque = coversOpaque(v, idx, i, *texture);
        std::size_t j = i + 3;
        while (j < end && coversOpaque(v, idx, j, *texture) == opaque) j += 3;
        if (opaque) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        draw(i, j - i);
        if (opaque) SDL_SetTextureBlendMode(tex, sdlBlendMode(blend));
        i = j;
      }
    }
  } else {
    if (tex) setScaleMode(tex, false);
    draw(0, idx.size());
  }
  ++batches_;
  pending_.clear();
}

void SdlRenderer::setScaleMode(SDL_Texture* tex, bool nearest) {
  const SDL_ScaleMode wanted = nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(tex, &now) != 0 || now == wanted) return;
  // The mode is the texture's, not a draw's: the draws queued so far go out with the old one.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(tex, wanted);
}

void SdlRenderer::restoreOpaqueAlpha() {
  // The window shows colour only, but a compositor may take the drawable's alpha for the
  // window's own; set it back to opaque, leaving colour as it is.
  const SDL_BlendMode alphaOnly =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                 SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
  if (SDL_SetRenderDrawBlendMode(renderer_, alphaOnly) != 0) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, nullptr);
}

void SdlRenderer::endFrame() {
  flush();
  inFrame_ = false;
  openBatch_ = nullptr;
  lastBatches_ = batches_;
  if (direct_) {
    if (alphaLowered_) restoreOpaqueAlpha();
  } else {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
  // A present into a drawable that is never shown (an offscreen window's) hands nothing to the
  // driver, which would then queue every frame's commands and draw them all much later; a flush
  // makes it draw each frame now, so its queue stays one frame deep.
  if (glFlush_) glFlush_();
}

std::vector<std::uint8_t> SdlRenderer::readPixels() {
  flush();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, direct_ ? nullptr : frame_);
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
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  int rc = IMG_SavePNG(surface, pngPath.c_str());
  SDL_FreeSurface(surface);
  return rc == 0;
}

}  // namespace engine
