#include "engine/gfx/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/gfx/ImageFile.h"

namespace engine {

namespace {
void premultiply(std::span<std::uint8_t> rgba) {
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    unsigned a = rgba[i + 3];
    for (int k = 0; k < 3; ++k) rgba[i + k] = static_cast<std::uint8_t>((rgba[i + k] * a + 127) / 255);
  }
}

// Rounds every channel to 4 bits (kept in 8-bit storage). Applied to premultiplied colour, the
// rounding is monotonic, so no colour channel ends up above its alpha.
void quantize16(std::span<std::uint8_t> rgba) {
  for (std::uint8_t& v : rgba) v = static_cast<std::uint8_t>((v * 15u + 127u) / 255u * 17u);
}

// Rows are uploaded about this many bytes at a time, so that pixels about to be let go can be
// given back as the upload passes them.
constexpr std::size_t kUploadStrip = std::size_t(1) << 20;
}  // namespace

Result<std::shared_ptr<Texture>> Texture::load(const std::string& path, Depth depth) {
  auto image = ImageFile::load(path);
  if (!image) return fail(image.error());
  premultiply(image->rgba.bytes());
  if (depth == Depth::Quantized16) quantize16(image->rgba.bytes());
  auto texture = fromBuffer(image->width, image->height, std::move(image->rgba), path);
  texture->fileDepth_ = depth;
  return texture;
}

std::shared_ptr<Texture> Texture::fromRgba(int w, int h, const std::vector<std::uint8_t>& rgba, std::string name) {
  auto texture = fromPremultiplied(w, h, rgba, std::move(name));
  premultiply(texture->pixels_.bytes());
  return texture;
}

std::shared_ptr<Texture> Texture::fromPremultiplied(int w, int h, std::vector<std::uint8_t> rgba, std::string name) {
  const std::size_t size = static_cast<std::size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0) * 4;
  PixelBuffer pixels(size);
  if (size > 0 && !rgba.empty()) std::memcpy(pixels.data(), rgba.data(), std::min(size, rgba.size()));
  return fromBuffer(w, h, std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::fromBuffer(int w, int h, PixelBuffer pixels, std::string name) {
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = w > 0 ? w : 0;
  t->height_ = h > 0 ? h : 0;
  t->path_ = std::move(name);
  t->pixels_ = std::move(pixels);
  return t;
}

Texture::~Texture() { dropUploaded(); }

void Texture::release() {
  released_ = true;
  pixels_ = PixelBuffer();
  dropUploaded();
}

std::span<const std::uint8_t> Texture::pixels() const {
  ensurePixels();
  return pixels_.bytes();
}

bool Texture::ensurePixels() const {
  if (released_) return false;
  if (!pixels_.empty() || width_ == 0 || height_ == 0) return true;
  if (!fileDepth_) return false;
  auto again = load(path_, *fileDepth_);
  // The file changed size under us: draw nothing rather than read out of bounds.
  if (!again || (*again)->width_ != width_ || (*again)->height_ != height_) return false;
  pixels_ = std::move((*again)->pixels_);
  return true;
}

void Texture::setKeepPixels(bool keep) {
  keepPixels_ = keep;
  if (uploaded_ && !stale_) letPixelsGo();
}

void Texture::letPixelsGo() {
  if (dropsPixels()) pixels_ = PixelBuffer();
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
    if (!ensurePixels() || !upload()) return nullptr;
    stale_ = false;
    letPixelsGo();
  }
  return uploaded_;
}

bool Texture::upload() {
  // Pixels that go after the upload are given back strip by strip behind it: the GPU copy fills
  // as the CPU copy empties, and the two never both hold a big image whole.
  const bool dropping = dropsPixels();
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  const int rows = static_cast<int>(std::max<std::size_t>(1, kUploadStrip / row));
  for (int y = 0; y < height_; y += rows) {
    const SDL_Rect strip{0, y, width_, std::min(rows, height_ - y)};
    const std::size_t begin = static_cast<std::size_t>(y) * row;
    if (SDL_UpdateTexture(uploaded_, &strip, pixels_.data() + begin, width_ * 4) != 0) {
      if (dropping) pixels_ = PixelBuffer();  // partly given back already; read again when needed
      return false;
    }
    if (dropping) pixels_.discard(0, begin + strip.h * row);
  }
  return true;
}

}  // namespace engine
