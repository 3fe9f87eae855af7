#pragma once
// An object group: a layer of free objects, in document order.
#include <memory>
#include <vector>

#include "cv/tmx/TMXMapLayer.h"
#include "cv/tmx/TMXObject.h"

namespace cv {

struct TMXObjectGroup : TMXMapLayer {
  TMXObjectGroup() : TMXMapLayer(TYPE_OBJECT_GROUP) {}

  std::vector<std::shared_ptr<TMXObject>> objects;

  // Appends the object; false (adding nothing) when it is already in the group.
  bool addObject(const std::shared_ptr<TMXObject>& object);
  // Removes the object and answers the position it had (from 1), 0 when absent.
  std::size_t removeObject(const std::shared_ptr<TMXObject>& object);
};

}  // namespace cv
