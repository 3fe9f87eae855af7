#include "cv/layout/BaseLayout.h"

#include <cmath>

#include "cv/display/Group.h"
#include "cv/display/NinePatch.h"
#include "cv/gui/Component.h"

namespace cv {

bool BaseLayout::isCounted(const DisplayObject& child) {
  if (auto parent = std::dynamic_pointer_cast<Component>(child.getParent())) return parent->isLayoutChild(child);
  if (auto* c = dynamic_cast<const Component*>(&child)) return c->isIncludeLayout();
  return true;
}

engine::Vec2 BaseLayout::scaledSize(const DisplayObject& child) {
  // A nine-patch reaches its size through its node's scale; the scale it reports is the user's.
  if (auto* patch = dynamic_cast<const NinePatch*>(&child)) {
    const NinePatch::Scale s = patch->getScl();
    return {patch->getWidth() * std::abs(s.x), patch->getHeight() * std::abs(s.y)};
  }
  const engine::Vec2 s = child.getScl();
  return {child.getWidth() * std::abs(s.x), child.getHeight() * std::abs(s.y)};
}

}  // namespace cv
