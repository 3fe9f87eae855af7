#pragma once
// The common part of the two kinds of map layer (tile layers and object groups), so the map
// can keep both in one list in document order.
#include <string>

#include "cv/tmx/TMXRecord.h"

namespace cv {

class TMXMap;

struct TMXMapLayer : TMXRecord {
  static constexpr const char* TYPE_TILE_LAYER = "tilelayer";
  static constexpr const char* TYPE_OBJECT_GROUP = "objectgroup";

  explicit TMXMapLayer(std::string type) : type(std::move(type)) {}
  virtual ~TMXMapLayer() = default;

  TMXMap* tmxMap = nullptr;
  std::string type;
  std::string name;
  int width = 0, height = 0;

  bool isTileLayer() const { return type == TYPE_TILE_LAYER; }
};

}  // namespace cv
