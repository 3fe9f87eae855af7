#pragma once
// Reading image files from outside: only the formats the game ships (PNG and JPEG) are decoded,
// and only after their header has shown a sane size and, for PNG, a chunk layout that stays
// inside the file. A damaged or hostile file is refused with a reason instead of reaching a
// decoder that may hang on it or allocate without bound.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/gfx/PixelBuffer.h"

namespace engine {

// What a file's header says, or why it was refused.
struct [[nodiscard]] ImageHeader {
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
  // A run of decoded rows: `rows` rows of straight RGBA from row y down, each width * 4 bytes.
  struct Rows {
    int y = 0;
    int rows = 0;
    int width = 0;
    std::span<std::uint8_t> rgba;
  };
  using RowSink = std::function<void(const Rows&)>;

  // inspect, with an error that begins with name (the file).
  static Result<ImageHeader> check(std::string_view bytes, const std::string& name);
  // The bytes of an image file, or an error naming it.
  static Result<std::string> read(const std::string& path);
  // Checks, then decodes the bytes straight into RGBA (the only copy of the pixels made); name
  // begins every error.
  static Result<DecodedImage> decode(std::string_view bytes, const std::string& name);
  // Checks, then decodes the bytes a few rows at a time: sink gets each run of `rows` rows (the
  // last run may be shorter; an interlaced PNG comes in one run) as soon as it is read, and the
  // rows are gone once it returns, so that no copy of the whole image need exist.
  static Result<> decodeRows(std::string_view bytes, const std::string& name, int rows, const RowSink& sink);
  // Reads and decodes a file.
  static Result<DecodedImage> load(const std::string& path);
};

}  // namespace engine
