#pragma once
// One object of an object group: a named, typed rectangle in map pixels, showing a tile when it
// has a gid (its y is then the tile's bottom edge).
#include <cstdint>
#include <optional>
#include <string>

#include "cv/tmx/TMXRecord.h"

namespace cv {

struct TMXObject : TMXRecord {
  std::string name;
  std::string type;
  double x = 0, y = 0, width = 0, height = 0;
  std::optional<std::uint32_t> gid;
};

}  // namespace cv
