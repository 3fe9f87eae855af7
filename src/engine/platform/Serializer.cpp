#include "engine/platform/Serializer.h"

namespace engine {

std::string Serializer::toText(const Json& record) { return dumpJson(record, 2) + "\n"; }

JsonResult Serializer::fromText(std::string_view text, std::string_view sourceName) {
  JsonResult result = parseJson(text, sourceName);
  if (result.ok() && !result.value->is_object()) {
    result.value.reset();
    result.error = std::string(sourceName) + ": not a record";
  }
  return result;
}

FileResult Serializer::save(const Json& record, const std::filesystem::path& path) {
  return Files::writeAtomic(path, toText(record));
}

JsonResult Serializer::load(const std::filesystem::path& path) {
  auto text = Files::readAll(path);
  if (!text) {
    JsonResult result;
    result.error = path.string() + ": cannot be read";
    return result;
  }
  return fromText(*text, path.string());
}

}  // namespace engine
