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
  // Whether the layer bears the name as it was read: a name made of digits was read as a number,
  // so the number finds it and the text of its digits does not. A layer made in code, with no
  // name attribute, is compared by its name field.
  bool hasName(const Value& wanted) const {
    const Value& read = attribute("name");
    return read.isNone() ? wanted == Value(name) : wanted == read;
  }
};

}  // namespace cv
