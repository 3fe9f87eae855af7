#pragma once
// Reads tile maps saved in the TMX format of the Tiled editor: map, tilesets (their image and
// tile properties), tile layers in XML, CSV or Base64 (raw, zlib or gzip) form, and object
// groups, each with its custom properties. Elements of other kinds (image layers, layer groups)
// are skipped with everything inside them. A tileset kept in a file of its own is not read:
// its entry stays, so its gids resolve to it and show nothing, and a warning names the file.
#include <memory>
#include <string>
#include <string_view>

#include "cv/tmx/TMXMap.h"
#include "engine/core/Result.h"

namespace pugi {
class xml_node;
}

namespace cv {

class Logger;
class ResourceManager;

class TMXMapLoader {
public:
  static constexpr const char* ENCODING_CSV = "csv";
  static constexpr const char* ENCODING_BASE64 = "base64";

  // Warnings and the parse trace go to the logger when one is given.
  explicit TMXMapLoader(Logger* logger = nullptr) : logger_(logger) {}

  // Reads the file found through the resource manager (a missing file fails with "File not
  // found error!: " and the name) and loads its text.
  engine::Result<std::shared_ptr<TMXMap>> loadFile(const ResourceManager& resources, const std::string& filename) const;
  // Loads a map from TMX text, or answers why the text was refused ("<source>: <what is wrong>").
  engine::Result<std::shared_ptr<TMXMap>> loadString(std::string_view data, std::string_view sourceName = "map") const;

private:
  struct Context;
  engine::Result<> walk(const pugi::xml_node& node, Context& ctx) const;
  engine::Result<> parseNodeMap(const pugi::xml_node& node, Context& ctx) const;
  engine::Result<> parseNodeTileset(const pugi::xml_node& node, Context& ctx) const;
  engine::Result<> parseNodeLayer(const pugi::xml_node& node, Context& ctx) const;
  engine::Result<> parseNodeObjectGroup(const pugi::xml_node& node, Context& ctx) const;

  Logger* logger_;
};

}  // namespace cv
