/*
 * Turns records into indented JSON text and back, leaving disk work to Files and parsing to
 * parseJson. Both ways of reading end in fromText, so the same check applies to files and texts.
 */
#include "engine/platform/Serializer.h"

namespace engine {

std::string Serializer::toText(const Json& record) { return dumpJson(record, 2) + "\n"; }

Result<Json> Serializer::fromText(std::string_view text, std::string_view sourceName) {
  Result<Json> result = parseJson(text, sourceName);
  // A parse error passes through unchanged; "[1, 2]" parses but is refused here.
  if (result && !result->is_object()) return fail(std::string(sourceName) + ": not a record");
  return result;
}

Result<> Serializer::save(const Json& record, const std::filesystem::path& path) {
  return Files::writeAtomic(path, toText(record));
}

Result<Json> Serializer::load(const std::filesystem::path& path) {
  auto text = Files::readAll(path);
  if (!text) return fail(path.string() + ": cannot be read");
  return fromText(*text, path.string());
}

}  // namespace engine
