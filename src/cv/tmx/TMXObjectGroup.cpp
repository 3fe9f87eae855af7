/*
 * Compares objects by pointer, so two separate objects with equal fields count as different ones.
 */
#include "cv/tmx/TMXObjectGroup.h"

#include <algorithm>

namespace cv {

bool TMXObjectGroup::addObject(const std::shared_ptr<TMXObject>& object) {
  if (std::find(objects.begin(), objects.end(), object) != objects.end()) return false;
  objects.push_back(object);
  return true;
}

std::size_t TMXObjectGroup::removeObject(const std::shared_ptr<TMXObject>& object) {
  auto it = std::find(objects.begin(), objects.end(), object);
  if (it == objects.end()) return 0;
  // Computed before erase invalidates the iterator; the first object answers 1, which leaves 0
  // free to mean absent.
  std::size_t pos = static_cast<std::size_t>(it - objects.begin()) + 1;
  objects.erase(it);
  return pos;
}

}  // namespace cv
