/*
 * Holds pixels row by row without gaps, four bytes each, so a row is width * 4 bytes and whole
 * rows can be copied at once. Reading and writing go through the stb libraries, and failures there
 * become exceptions. Only the copy and edge-spreading steps clip to the picture; direct pixel
 * access and cropping expect coordinates inside it.
 */
#include "Image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace artpack {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

Image Image::load(const std::string& path) {
  int w = 0, h = 0, n = 0;
  // Asking for 4 channels makes the decoder expand any input to RGBA, so its buffer has exactly
  // the size copied below.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) {
    throw std::runtime_error(path + ": cannot read picture (" + stbi_failure_reason() + ")");
  }
  Image img(w, h);
  std::memcpy(img.pixels_.data(), data, img.pixels_.size());
  stbi_image_free(data);
  return img;
}

void Image::savePng(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
    throw std::runtime_error(path + ": cannot write PNG");
  }
}

void Image::saveJpg(const std::string& path, int quality) const {
  std::vector<std::uint8_t> rgb(static_cast<size_t>(width_) * height_ * 3);
  for (size_t i = 0, n = static_cast<size_t>(width_) * height_; i < n; ++i) {
    // Flatten onto white so that a stray transparent pixel never turns black.
    const std::uint8_t* p = &pixels_[i * 4];
    // Black at alpha 128 gives 255 * 127 / 255 = 127, and alpha 0 gives pure white.
    for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = static_cast<std::uint8_t>((p[c] * p[3] + 255 * (255 - p[3])) / 255);
  }
  if (!stbi_write_jpg(path.c_str(), width_, height_, 3, rgb.data(), quality)) {
    throw std::runtime_error(path + ": cannot write JPEG");
  }
}

PixelRect Image::opaqueBounds(int alphaThreshold) const {
  // The start values lie outside the picture on the opposite sides, so the first match sets all
  // four; x1 still at -1 means nothing matched.
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (pixel(x, y)[3] > alphaThreshold) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
    }
  }
  if (x1 < 0) return PixelRect{};
  // Both ends are inclusive, hence the + 1.
  return PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The rectangle must lie inside the picture, as rows are copied without clipping.
Image Image::crop(const PixelRect& r) const {
  Image out(r.width, r.height);
  for (int y = 0; y < r.height; ++y) {
    std::memcpy(out.pixel(0, y), pixel(r.x, r.y + y), static_cast<size_t>(r.width) * 4);
  }
  return out;
}

Image Image::rotatedClockwise() const {
  // Source (x, y) lands at (height - 1 - y, x).
  Image out(height_, width_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) std::memcpy(out.pixel(height_ - 1 - y, x), pixel(x, y), 4);
  return out;
}

// Exactly undoes the clockwise turn: (x, y) goes to (height - 1 - y, x) and back to (x, y).
Image Image::rotatedCounterClockwise() const {
  // Source (x, y) lands at (y, width - 1 - x).
  Image out(height_, width_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) std::memcpy(out.pixel(y, width_ - 1 - x), pixel(x, y), 4);
  return out;
}

void Image::blit(const Image& src, int x, int y) {
  for (int row = 0; row < src.height_; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= height_) continue;
    // Clips the columns: at x = -3 copying starts at source column 3, and at x = 8 in a picture 10
    // wide it ends after two.
    const int cx0 = std::max(0, -x), cx1 = std::min(src.width_, width_ - x);
    if (cx1 <= cx0) continue;
    std::memcpy(pixel(x + cx0, ty), src.pixel(cx0, row), static_cast<size_t>(cx1 - cx0) * 4);
  }
}

void Image::extrude(const PixelRect& r, int n) {
  if (r.width <= 0 || r.height <= 0) return;
  for (int y = r.y - n; y < r.y + r.height + n; ++y) {
    if (y < 0 || y >= height_) continue;
    // Clamping finds the nearest pixel of the region, so the corners outside it repeat its corner
    // pixel. Pixels inside are skipped, so the sources stay unchanged while the border is filled.
    const int sy = std::clamp(y, r.y, r.y + r.height - 1);
    for (int x = r.x - n; x < r.x + r.width + n; ++x) {
      if (x < 0 || x >= width_) continue;
      const bool inside = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
      if (inside) continue;
      const int sx = std::clamp(x, r.x, r.x + r.width - 1);
      std::memcpy(pixel(x, y), pixel(sx, sy), 4);
    }
  }
}

}  // namespace artpack
