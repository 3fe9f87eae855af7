#include "engine/platform/Xml.h"

#include "engine/platform/Files.h"

namespace engine {

XmlResult Xml::parse(std::string_view text, std::string_view sourceName) {
  XmlResult result;
  auto doc = std::make_shared<pugi::xml_document>();
  const pugi::xml_parse_result parsed = doc->load_buffer(text.data(), text.size());
  if (!parsed) {
    result.error = std::string(sourceName) + ": " + parsed.description() + " at offset " +
                   std::to_string(parsed.offset);
    return result;
  }
  result.document = std::move(doc);
  return result;
}

XmlResult Xml::load(const std::filesystem::path& path) {
  auto text = Files::readAll(path);
  if (!text) {
    XmlResult result;
    result.error = path.string() + ": cannot be read";
    return result;
  }
  return parse(*text, path.string());
}

}  // namespace engine
