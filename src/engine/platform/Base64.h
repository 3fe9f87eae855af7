#pragma once
// Base64 (standard alphabet) encoding and decoding.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Base64 text and bytes.
class Base64 {
public:
  // Decodes Base64 text, skipping white space; answers none on a character outside the alphabet
  // or a bad length.
  static std::optional<std::string> decode(std::string_view text);
  // Encodes bytes as Base64 text with padding.
  static std::string encode(std::string_view bytes);
};

}  // namespace engine
