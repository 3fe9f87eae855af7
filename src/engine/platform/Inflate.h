#pragma once
// Inflating compressed data (zlib or gzip streams).
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// Decompression of deflate data.
class Inflate {
public:
  // The stream wrapper expected.
  enum class Format { Auto, Zlib, Gzip, Raw };

  // The upper bound of output by default (64 MiB), so a hostile stream cannot exhaust memory.
  static constexpr std::size_t kDefaultMaxOutput = 64u << 20;

  // Inflates a whole stream; Auto accepts zlib or gzip. A truncated or corrupt stream, or one whose
  // output would exceed maxOutput, is an error; the bytes otherwise.
  static Result<std::string> inflate(std::string_view compressed, Format format = Format::Auto,
                                     std::size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace engine
