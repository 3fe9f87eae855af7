#pragma once
// A sprite-sheet sprite that shows one tile object of a map.
#include <memory>

#include "cv/display/SpriteSheet.h"
#include "cv/tmx/TMXObject.h"

namespace cv {

class TMXObjectSprite : public SpriteSheet {
public:
  explicit TMXObjectSprite(Framework& framework) : SpriteSheet(framework) {}

  std::shared_ptr<TMXObject> mapObject;
};

}  // namespace cv
