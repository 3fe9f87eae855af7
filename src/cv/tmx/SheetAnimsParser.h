#pragma once
// Reads a sprite's animation list from a map property, as data: records in braces, separated
// by commas, each of "key = value" entries with the keys name, indexes, sec and mode. A value is
// a number, a text in double quotes, a list of numbers in braces, or (for mode) one of the
// words loop and once. Nothing in the text is ever run.
#include <string>
#include <string_view>
#include <vector>

#include "cv/display/SpriteSheet.h"
#include "engine/core/Result.h"

namespace cv {

class SheetAnimsParser {
public:
  // The animations the text lists, or what is wrong with it.
  static engine::Result<std::vector<SpriteSheet::AnimDesc>> parse(std::string_view text);
};

}  // namespace cv
