#pragma once
// Holds the one focused component, none at start.
#include <memory>

#include "cv/event/EventDispatcher.h"

namespace cv {

class Component;

class FocusManager : public EventDispatcher {
public:
  explicit FocusManager(EventCache* cache = nullptr) : EventDispatcher(cache) {}

  // Focuses the component, or clears the focus with none. Nothing happens when it is already the
  // focused one or when its focus is not enabled; otherwise the old one gets "focusOut" and the
  // new one "focusIn".
  void setFocus(const std::shared_ptr<Component>& component);
  // The focused component, or none (a component that died has left the focus).
  std::shared_ptr<Component> getFocus() const { return focused_.lock(); }

private:
  std::weak_ptr<Component> focused_;
};

}  // namespace cv
