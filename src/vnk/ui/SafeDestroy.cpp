/*
 * Takes a prop out of display in the way its runtime type needs.
 */
#include "vnk/ui/SafeDestroy.h"

#include "cv/display/DisplayObject.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/Prop.h"

namespace vnk {

void safeDestroy(const std::shared_ptr<engine::Prop>& prop) {
  if (!prop) return;
  // Tested first, since a display object is a prop too.
  if (auto object = std::dynamic_pointer_cast<cv::DisplayObject>(prop)) {
    object->dispose();
    return;
  }
  if (auto layer = prop->getLayer()) layer->removeProp(*prop);
}

}  // namespace vnk
