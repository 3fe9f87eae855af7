#pragma once
// GNU gettext ".mo" message catalogues. A short, truncated or malformed file reads as empty.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A message catalogue: original texts mapped to translations.
class MoCatalog {
public:
  // An empty catalogue.
  MoCatalog() = default;

  // Parses catalogue bytes (either byte order); bad input gives an empty catalogue.
  static MoCatalog fromBytes(std::string_view bytes);
  // Reads a catalogue file; a missing or bad file gives an empty catalogue.
  static MoCatalog load(const std::filesystem::path& path);

  // The translation of a text, or none. The empty text has none: it keys the header, which a
  // label showing "" must never display.
  std::optional<std::string> find(std::string_view original) const;
  // The translation of a text, or the text itself when there is none.
  std::string translate(std::string_view original) const;
  // True when the catalogue holds no message.
  bool empty() const { return messages_.empty(); }
  // The number of messages (the header entry is not one).
  std::size_t size() const { return messages_.size(); }
  // The catalogue's header (the translation of the empty text: charset, plural rule, ...).
  const std::string& header() const { return header_; }

private:
  std::unordered_map<std::string, std::string> messages_;
  std::string header_;
};

}  // namespace engine
