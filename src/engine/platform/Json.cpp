#include "engine/platform/Json.h"

#include "engine/platform/Files.h"

namespace engine {

namespace {

// Deeper nesting than any of our files uses is refused before parsing, so a hostile file
// cannot exhaust the stack of the recursive writers and comparisons.
constexpr int kMaxDepth = 256;

bool tooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

std::string prefix(std::string_view sourceName) {
  return std::string(sourceName.empty() ? std::string_view("<text>") : sourceName) + ": ";
}

}  // namespace

Result<Json> parseJson(std::string_view text, std::string_view sourceName) {
  if (tooDeep(text)) return fail(prefix(sourceName) + "nested too deeply");
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    return fail(prefix(sourceName) + e.what());
  }
}

Result<Json> loadJsonFile(const std::filesystem::path& path) {
  auto text = Files::readAll(path);
  if (!text) return fail(path.string() + ": cannot be read");
  return parseJson(*text, path.string());
}

std::string dumpJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
