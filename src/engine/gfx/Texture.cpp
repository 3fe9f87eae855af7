#include "engine/gfx/Texture.h"

#include "engine/gfx/DrawEpoch.h"

#include <utility>

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/WorkNotes.h"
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

// Rows are decoded and uploaded about this many bytes at a time, so that an image is never held
// whole beside its uploaded copy.
constexpr std::size_t kUploadStrip = std::size_t(1) << 20;

int stripRows(int width) { return static_cast<int>(std::max<std::size_t>(1, kUploadStrip / (std::size_t(width) * 4))); }
}  // namespace

Result<std::shared_ptr<Texture>> Texture::load(const std::string& path, Depth depth) {
  const auto bytes = ImageFile::read(path);
  if (!bytes) return fail(bytes.error());
  const auto header = ImageFile::check(*bytes, path);
  if (!header) return fail(header.error());
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = header->width;
  t->height_ = header->height;
  t->path_ = path;
  t->fileDepth_ = depth;
  return t;
}

Result<PixelBuffer> Texture::decodeFile() const {
  auto image = ImageFile::load(path_);
  if (!image) return fail(image.error());
  // The file changed size under us: draw nothing rather than read out of bounds.
  if (image->width != width_ || image->height != height_) return fail(path_ + ": the file changed size");
  finish(image->rgba.bytes());
  return std::move(image->rgba);
}

void Texture::finish(std::span<std::uint8_t> rgba) const {
  premultiply(rgba);
  if (fileDepth_ == Depth::Quantized16) quantize16(rgba);
}

std::shared_ptr<Texture> Texture::fromRgba(int w, int h, const std::vector<std::uint8_t>& rgba, std::string name) {
  auto texture = fromBytes(w, h, rgba, std::move(name));
  premultiply(texture->pixels_.bytes());
  return texture;
}

std::shared_ptr<Texture> Texture::fromPremultiplied(int w, int h, std::vector<std::uint8_t> rgba, std::string name) {
  return fromBytes(w, h, rgba, std::move(name));
}

std::shared_ptr<Texture> Texture::fromBytes(int w, int h, std::span<const std::uint8_t> rgba, std::string name) {
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = w > 0 ? w : 0;
  t->height_ = h > 0 ? h : 0;
  t->path_ = std::move(name);
  const std::size_t size = static_cast<std::size_t>(t->width_) * t->height_ * 4;
  t->pixels_ = PixelBuffer(size);
  if (size > 0 && !rgba.empty()) std::memcpy(t->pixels_.data(), rgba.data(), std::min(size, rgba.size()));
  return t;
}

Texture::~Texture() {
  dropUploaded();
  DrawEpoch::advance();
}

void Texture::release() {
  ahead_ = {};
  released_ = true;
  DrawEpoch::advance();
  pixels_ = PixelBuffer();
  dropUploaded();
}

std::span<const std::uint8_t> Texture::pixels() const {
  ensurePixels();
  return pixels_.bytes();
}

void Texture::decodeAhead() {
  if (released_ || !fileDepth_ || unreadable_ || !pixels_.empty() || ahead_.valid() || (uploaded_ && !stale_) ||
      width_ == 0 || height_ == 0)
    return;
  // The worker reads only what stays as it is for the texture's life (path, size, depth).
  ahead_ = std::async(std::launch::async, [this] { return decodeFile(); });
}

void Texture::takeDecodedAhead() const {
  if (!ahead_.valid()) return;
  auto decoded = ahead_.get();
  if (!decoded) {
    // As when the first upload decodes the file: not tried again, and reported by whoever draws.
    unreadable_ = true;
    uploadFailure_ = decoded.error();
  } else if (pixels_.empty()) {
    pixels_ = std::move(*decoded);
  }
}

bool Texture::ensurePixels(WorkNotes* notes) const {
  if (released_) return false;
  takeDecodedAhead();
  if (!pixels_.empty() || width_ == 0 || height_ == 0) return true;
  if (!fileDepth_ || unreadable_) return false;
  const WorkNotes::Scope note(notes, "decode into memory", path_);
  auto decoded = decodeFile();
  unreadable_ = !decoded;
  if (!decoded) return false;
  pixels_ = std::move(*decoded);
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

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer, WorkNotes* notes) {
  if (released_ || width_ == 0 || height_ == 0 || !renderer) return nullptr;
  if (uploaded_ && uploadedFor_ != renderer) dropUploaded();
  if (!uploaded_) stale_ = true;
  if (stale_) {
    // The note covers making the back end's copy, which can cost as much as filling it.
    const WorkNotes::Scope note(notes, pixels_.empty() && !ahead_.valid() ? "decode" : "upload", path_);
    if (!uploaded_) {
      uploaded_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
      if (!uploaded_) return nullptr;
      uploadedFor_ = renderer;
      SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
    }
    takeDecodedAhead();
    // Pixels that would be let go after the upload are not decoded into memory for it.
    const bool uploaded = pixels_.empty() && dropsPixels() ? uploadFromFile() : ensurePixels(notes) && upload();
    if (!uploaded) return nullptr;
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
  const int rows = stripRows(width_);
  for (int y = 0; y < height_; y += rows) {
    const SDL_Rect strip{0, y, width_, std::min(rows, height_ - y)};
    const std::size_t begin = static_cast<std::size_t>(y) * row;
    noteOpaqueRows(y, strip.h, pixels_.data() + begin);
    if (SDL_UpdateTexture(uploaded_, &strip, pixels_.data() + begin, width_ * 4) != 0) {
      if (dropping) pixels_ = PixelBuffer();  // partly given back already; read again when needed
      return false;
    }
    if (dropping) pixels_.discard(0, begin + strip.h * row);
  }
  return true;
}

bool Texture::uploadFromFile() {
  // Straight from the decoder into the back end's copy, a strip at a time: the whole image is
  // never held in memory, not even beside the back end's copy while that is made.
  if (unreadable_) return false;
  const auto refuse = [this](std::string why) {
    // A file that changed or broke since it was loaded is not read again every frame.
    unreadable_ = true;
    uploadFailure_ = std::move(why);
    return false;
  };
  const auto bytes = ImageFile::read(path_);
  const auto header = bytes ? ImageFile::check(*bytes, path_) : fail(bytes.error());
  if (!header) return refuse(header.error());
  if (header->width != width_ || header->height != height_)
    return refuse(path_ + ": is " + std::to_string(header->width) + "x" + std::to_string(header->height) +
                  " now, it was " + std::to_string(width_) + "x" + std::to_string(height_) + " when loaded");
  bool ok = true;
  const auto read = ImageFile::decodeRows(*bytes, path_, stripRows(width_), [this, &ok](const ImageFile::Rows& run) {
    if (!ok) return;
    finish(run.rgba);
    noteOpaqueRows(run.y, run.rows, run.rgba.data());
    const SDL_Rect strip{0, run.y, width_, run.rows};
    ok = SDL_UpdateTexture(uploaded_, &strip, run.rgba.data(), width_ * 4) == 0;
  });
  if (!read) return refuse(read.error());
  return ok;
}

namespace {
// The shortest run of opaque texels worth remembering: drawing without blending pays off only
// for big opaque areas (backgrounds), and short runs would only cost memory.
constexpr int kOpaqueRun = 256;
}  // namespace

void Texture::noteOpaqueRows(int y, int rows, const std::uint8_t* rgba) {
  if (y == 0) {
    opaqueRuns_.clear();
    opaqueRowStart_.assign(1, 0);
    opaqueAsked_ = {};
    opaqueAnswer_ = false;
  }
  // Rows come from the top down; a gap (a failed strip) leaves the rest unknown.
  if (static_cast<int>(opaqueRowStart_.size()) != y + 1 || width_ > 65535) return;
  for (int r = 0; r < rows; ++r) {
    const std::uint8_t* row = rgba + static_cast<std::size_t>(r) * width_ * 4;
    int x = 0;
    while (x < width_) {
      while (x < width_ && row[x * 4 + 3] != 255) ++x;
      const int first = x;
      while (x < width_ && row[x * 4 + 3] == 255) ++x;
      if (x - first >= kOpaqueRun)
        opaqueRuns_.emplace_back(static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(x));
    }
    opaqueRowStart_.push_back(static_cast<std::uint32_t>(opaqueRuns_.size()));
  }
}

bool Texture::isOpaque(int x0, int y0, int x1, int y1) const {
  if (stale_) return false;
  const std::array<int, 4> asked{x0, y0, x1, y1};
  if (asked == opaqueAsked_) return opaqueAnswer_;
  opaqueAsked_ = asked;
  opaqueAnswer_ = false;
  if (x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_ || x0 >= x1 || y0 >= y1 ||
      static_cast<int>(opaqueRowStart_.size()) != height_ + 1)
    return false;
  for (int y = y0; y < y1; ++y) {
    const auto begin = opaqueRuns_.begin() + opaqueRowStart_[static_cast<std::size_t>(y)];
    const auto end = opaqueRuns_.begin() + opaqueRowStart_[static_cast<std::size_t>(y) + 1];
    // The last run starting at or before x0 must reach x1.
    auto it = std::upper_bound(begin, end, x0, [](int x, const auto& run) { return x < run.first; });
    if (it == begin || std::prev(it)->second < x1) return false;
  }
  opaqueAnswer_ = true;
  return true;
}

std::optional<std::string> Texture::takeUploadFailure() { return std::exchange(uploadFailure_, std::nullopt); }

}  // namespace engine
