/*
 * Moves the focus between components through a weak reference.
 */
#include "cv/manager/FocusManager.h"

#include "cv/gui/Component.h"

namespace cv {

void FocusManager::setFocus(const std::shared_ptr<Component>& component) {
  std::shared_ptr<Component> old = focused_.lock();
  if (old == component) return;
  if (component && !component->isFocusEnabled()) return;
  // Stored before the events go out, so a handler that calls getFocus already gets the new
  // component.
  focused_ = component;
  if (old) old->dispatchEvent(Event::FOCUS_OUT);
  if (component) component->dispatchEvent(Event::FOCUS_IN);
}

}  // namespace cv
