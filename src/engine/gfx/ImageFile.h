#pragma once
// Reading image files from outside: only the formats the game ships (PNG and JPEG) are decoded,
// and only after their header has shown a sane size and, for PNG, a chunk layout that stays
// inside the file. A damaged or hostile file is refused with a reason instead of reaching a
// decoder that may hang on it or allocate without bound.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/gfx/PixelBuffer.h"

namespace engine {

// What a file's header says, or why it was refused.
struct ImageHeader {
  enum class Format { None, Png, Jpeg } format = Format::None;
  int width = 0;
  int height = 0;
  // Empty when the header is acceptable.
  std::string error;

  bool ok() const { return error.empty(); }
};

// Straight (not premultiplied) RGBA pixels, row by row without gaps.
struct DecodedImage {
  int width = 0;
  int height = 0;
  PixelBuffer rgba;
};

class ImageFile {
public:
  // The largest side an image may declare; larger ones are refused before any decoding.
  static constexpr int kMaxSide = 8192;

  // Checks the file's bytes: a PNG whose chunks all lie inside the file and end with IEND, or a
  // JPEG whose frame header comes before its scan; either at most kMaxSide pixels a side.
  [[nodiscard]] static ImageHeader inspect(std::string_view bytes);
  // Checks, then decodes the bytes straight into RGBA (the only copy of the pixels made); name
  // (the file) begins every error.
  static Result<DecodedImage> decode(std::string_view bytes, const std::string& name);
  // Reads and decodes a file.
  static Result<DecodedImage> load(const std::string& path);
};

}  // namespace engine
