#pragma once
// A plain RGBA8 picture in memory, with the few operations the packer needs.
#include <cstdint>
#include <string>
#include <vector>

namespace artpack {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Image {
public:
  Image() = default;
  // A transparent picture of the given size.
  Image(int width, int height);

  // Reads a PNG (or JPEG) file; throws std::runtime_error naming the file when it cannot.
  static Image load(const std::string& path);
  // Writes the picture as PNG; throws std::runtime_error naming the file on failure.
  void savePng(const std::string& path) const;
  // Writes the picture as JPEG (alpha dropped) at the given quality.
  void saveJpg(const std::string& path, int quality) const;

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t* pixel(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }

  // The smallest rectangle holding every pixel whose alpha exceeds the threshold
  // (an empty rectangle when there is none).
  PixelRect opaqueBounds(int alphaThreshold) const;
  // A copy of a part of the picture.
  Image crop(const PixelRect& rect) const;
  // The picture turned a quarter turn clockwise.
  Image rotatedClockwise() const;
  // The picture turned a quarter turn counter-clockwise.
  Image rotatedCounterClockwise() const;
  // Copies the whole of src with its top-left at (x, y), replacing what lies there.
  void blit(const Image& src, int x, int y);
  // Repeats the outermost pixels of the region (x, y, w, h) outwards by n pixels, so that
  // linear filtering at the region's edge never blends in a neighbour.
  void extrude(const PixelRect& region, int n);

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace artpack
