/*
 * Parses a message catalogue into a map from original to translated text. fromBytes checks the
 * header and the extent of both tables, then reads entry i of each table as a pair through
 * entryText. Each offset from the file is checked against the size before it is used.
 */
#include "engine/platform/MoCatalog.h"

#include <cstdint>

#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;

// Puts the number together byte by byte, so neither the host's byte order nor alignment matters.
// The caller must have checked that 4 bytes exist at the position. Bytes 00 00 00 05 give 5 when
// swapped is true.
std::uint32_t readU32(std::string_view bytes, std::size_t at, bool swapped) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  if (swapped) return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

// The text of one table entry up to its first NUL (plural forms follow after it), if in bounds.
bool entryText(std::string_view bytes, std::uint64_t table, std::uint64_t index, bool swapped, std::string& out) {
  // An entry is 8 bytes, a length and then an offset: entry 2 of a table at 28 starts at 28 + 2 *
  // 8 = 44.
  const std::uint64_t at = table + index * 8;
  if (at + 8 > bytes.size()) return false;
  const std::uint64_t length = readU32(bytes, static_cast<std::size_t>(at), swapped);
  const std::uint64_t offset = readU32(bytes, static_cast<std::size_t>(at + 4), swapped);
  // Both values come from 32 bits, so their 64-bit sum cannot wrap round and slip under the size.
  if (offset + length > bytes.size()) return false;
  std::string_view text = bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  // "file\0files" keeps "file"; without a NUL, find answers npos and the whole text is kept.
  out.assign(text.substr(0, text.find('\0')));
  return true;
}

}  // namespace

MoCatalog MoCatalog::fromBytes(std::string_view bytes) {
  MoCatalog catalog;
  // The five 32-bit header fields read below take 20 bytes.
  if (bytes.size() < 20) return catalog;
  // Read as little-endian first; a big-endian file then shows the reversed number, which selects
  // swapped for all later reads.
  const std::uint32_t magic = readU32(bytes, 0, false);
  if (magic != kMagic && magic != kMagicSwapped) return catalog;
  const bool swapped = magic == kMagicSwapped;
  const std::uint32_t revision = readU32(bytes, 4, swapped);
  if ((revision >> 16) > 1) return catalog;  // an unknown major revision
  const std::uint64_t count = readU32(bytes, 8, swapped);
  const std::uint64_t originals = readU32(bytes, 12, swapped);
  const std::uint64_t translations = readU32(bytes, 16, swapped);
  // Also bounds count by the file's size before the loop relies on it.
  if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) return catalog;
  std::string original;
  std::string translation;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (!entryText(bytes, originals, i, swapped, original) ||
        !entryText(bytes, translations, i, swapped, translation)) {
      return MoCatalog();  // one bad entry: the file is damaged, none of it is trusted
    }
    // The header is kept out of messages_, so find and size never see it.
    if (original.empty()) {
      catalog.header_ = translation;
    } else {
      // When an original occurs twice, the later translation wins.
      catalog.messages_[original] = translation;
    }
  }
  return catalog;
}

MoCatalog MoCatalog::load(const std::filesystem::path& path) {
  auto bytes = Files::readAll(path);
  return bytes ? fromBytes(*bytes) : MoCatalog();
}

std::optional<std::string> MoCatalog::find(std::string_view original) const {
  auto it = messages_.find(std::string(original));
  if (it == messages_.end()) return std::nullopt;
  return it->second;
}

std::string MoCatalog::translate(std::string_view original) const {
  auto found = find(original);
  return found ? *found : std::string(original);
}

}  // namespace engine
