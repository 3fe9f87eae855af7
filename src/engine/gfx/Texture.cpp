#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <cstring>

#include "engine/gfx/ImageFile.h"

namespace engine {

namespace {
void premultiply(std::vector<std::uint8_t>& rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    unsigned a = rgba[i + 3];
    for (int k = 0; k < 3; ++k) rgba[i + k] = static_cast<std::uint8_t>((rgba[i + k] * a + 127) / 255);
  }
}

// Rounds every channel to 4 bits (kept in 8-bit storage). Applied to premultiplied colour, the
// rounding is monotonic, so no colour channel ends up above its alpha.
void quantize16(std::vector<std::uint8_t>& rgba) {
  for (std::uint8_t& v : rgba) v = static_cast<std::uint8_t>((v * 15u + 127u) / 255u * 17u);
}
}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& path, std::string* error, Depth depth) {
  DecodedImage image = ImageFile::load(path);
  if (!image.ok()) {
    if (error) *error = image.error;
    return nullptr;
  }
  premultiply(image.rgba);
  if (depth == Depth::Quantized16) quantize16(image.rgba);
  auto texture = fromPremultiplied(image.width, image.height, std::move(image.rgba), path);
  texture->fileDepth_ = depth;
  return texture;
}

std::shared_ptr<Texture> Texture::fromRgba(int w, int h, const std::vector<std::uint8_t>& rgba, std::string name) {
  std::vector<std::uint8_t> pixels = rgba;
  premultiply(pixels);
  return fromPremultiplied(w, h, std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::fromPremultiplied(int w, int h, std::vector<std::uint8_t> rgba, std::string name) {
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = w > 0 ? w : 0;
  t->height_ = h > 0 ? h : 0;
  t->path_ = std::move(name);
  rgba.resize(static_cast<std::size_t>(t->width_) * t->height_ * 4, 0);
  t->pixels_ = std::move(rgba);
  return t;
}

Texture::~Texture() { dropUploaded(); }

void Texture::release() {
  released_ = true;
  pixels_.clear();
  pixels_.shrink_to_fit();
  dropUploaded();
}

const std::vector<std::uint8_t>& Texture::pixels() const {
  ensurePixels();
  return pixels_;
}

bool Texture::ensurePixels() const {
  if (released_) return false;
  if (!pixels_.empty() || width_ == 0 || height_ == 0) return true;
  if (!fileDepth_) return false;
  auto again = load(path_, nullptr, *fileDepth_);
  // The file changed size under us: draw nothing rather than read out of bounds.
  if (!again || again->width_ != width_ || again->height_ != height_) return false;
  pixels_ = std::move(again->pixels_);
  return true;
}

void Texture::setKeepPixels(bool keep) {
  keepPixels_ = keep;
  if (uploaded_ && !stale_) letPixelsGo();
}

void Texture::letPixelsGo() {
  if (!dropsPixels()) return;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

std::uint32_t Texture::pixelAt(int x, int y) const {
  if (released_ || x < 0 || y < 0 || x >= width_ || y >= height_ || !ensurePixels()) return 0;
  const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Texture::updatePixels(int x, int y, int w, int h, const std::uint8_t* rgba) {
  if (released_ || !rgba || !ensurePixels()) return;
  keepPixels_ = true;  // the pixels no longer match the file
  for (int row = 0; row < h; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= height_) continue;
    for (int col = 0; col < w; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= width_) continue;
      std::memcpy(pixels_.data() + (static_cast<std::size_t>(ty) * width_ + tx) * 4,
                  rgba + (static_cast<std::size_t>(row) * w + col) * 4, 4);
    }
  }
  stale_ = true;
}

void Texture::dropUploaded() {
  if (uploaded_) SDL_DestroyTexture(uploaded_);
  uploaded_ = nullptr;
  uploadedFor_ = nullptr;
  stale_ = true;
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
  if (released_ || width_ == 0 || height_ == 0 || !renderer) return nullptr;
  if (uploaded_ && uploadedFor_ != renderer) dropUploaded();
  if (!uploaded_) {
    uploaded_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!uploaded_) return nullptr;
    uploadedFor_ = renderer;
    SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
    stale_ = true;
  }
  if (stale_) {
    if (!ensurePixels()) return nullptr;
    SDL_UpdateTexture(uploaded_, nullptr, pixels_.data(), width_ * 4);
    stale_ = false;
    letPixelsGo();
  }
  return uploaded_;
}

}  // namespace engine
