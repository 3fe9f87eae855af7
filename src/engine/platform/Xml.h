#pragma once
// XML documents through pugixml; a bad document is an error value naming its source.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace engine {

// A parsed document, or the reason it was refused ("<source>: <reason> at offset N").
struct XmlResult {
  std::shared_ptr<pugi::xml_document> document;
  std::string error;

  explicit operator bool() const { return document != nullptr; }
  // The document's root element (an empty node when there is no document).
  pugi::xml_node root() const { return document ? document->document_element() : pugi::xml_node(); }
};

// XML parsing.
class Xml {
public:
  // Parses text; sourceName prefixes any error.
  static XmlResult parse(std::string_view text, std::string_view sourceName);
  // Reads and parses a file; a missing file is an error naming it.
  static XmlResult load(const std::filesystem::path& path);
};

}  // namespace engine
