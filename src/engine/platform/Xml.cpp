/*
 * Parses XML into a shared pugixml document, turning parse failures into error values. load reads
 * the file and passes its path to parse as the source name.
 */
#include "engine/platform/Xml.h"

#include "engine/platform/Files.h"

namespace engine {

Result<XmlDocument> Xml::parse(std::string_view text, std::string_view sourceName) {
  // Nodes point into the document, so it lives on the heap and is shared by copies of XmlDocument.
  auto doc = std::make_shared<pugi::xml_document>();
  // load_buffer works on its own copy, so text need not outlive this call.
  const pugi::xml_parse_result parsed = doc->load_buffer(text.data(), text.size());
  if (!parsed) {
    return fail(std::string(sourceName) + ": " + parsed.description() + " at offset " + std::to_string(parsed.offset));
  }
  return XmlDocument{std::move(doc)};
}

Result<XmlDocument> Xml::load(const std::filesystem::path& path) {
  auto text = Files::readAll(path);
  if (!text) return fail(path.string() + ": cannot be read");
  return parse(*text, path.string());
}

}  // namespace engine
