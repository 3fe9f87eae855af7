#pragma once
// XML documents through pugixml; a bad document is an error value naming its source.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/core/Result.h"

namespace engine {

// A parsed document; its nodes stay valid while a copy of it is held.
struct XmlDocument {
  std::shared_ptr<pugi::xml_document> document;

  // The document's root element.
  pugi::xml_node root() const { return document->document_element(); }
};

// XML parsing. A refused document's reason reads "<source>: <reason> at offset N".
class Xml {
public:
  // Parses text; sourceName prefixes any error.
  static Result<XmlDocument> parse(std::string_view text, std::string_view sourceName);
  // Reads and parses a file; a missing file is an error naming it.
  static Result<XmlDocument> load(const std::filesystem::path& path);
};

}  // namespace engine
