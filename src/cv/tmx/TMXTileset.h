#pragma once
// A tileset of a map: tiles cut from one image, numbered from firstgid in the map's gid space.
// The view keeps the loaded texture on it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "cv/tmx/TMXRecord.h"

namespace engine {
class Texture;
}

namespace cv {

class TMXMap;

struct TMXTileset : TMXRecord {
  struct Image {
    std::string source;
    std::string width;
    std::string height;
  };
  struct Tile {
    TMXProperties properties;
  };

  TMXMap* tmxMap = nullptr;
  std::string name;
  std::uint32_t firstgid = 0;
  double tilewidth = 0, tileheight = 0, spacing = 0, margin = 0;
  Image image;
  // Local tile number (from 1) to its record.
  std::map<std::uint32_t, Tile> tiles;
  // The file named by a "source" attribute (a tileset kept outside the map, not read).
  std::string externalSource;
  std::shared_ptr<engine::Texture> texture;

  // The local number (from 1) of a gid of this tileset.
  std::int64_t getTileIndexByGid(std::uint32_t gid) const {
    return static_cast<std::int64_t>(gid) - static_cast<std::int64_t>(firstgid) + 1;
  }
};

}  // namespace cv
