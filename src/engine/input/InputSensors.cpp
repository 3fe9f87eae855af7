/*
 * Keeps the present state of pointer, button, touches, keys and window, and passes events on to
 * the listener of their kind. State is written before the listener runs, so a listener that
 * queries the sensors sees the new values. The device flags gate only the listeners: state is kept
 * even for a sensor that is switched off.
 */
#include "engine/input/InputSensors.h"

#include <vector>

namespace engine {

void InputSensors::feed(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::PointerMove:
      pointer_ = {e.x, e.y};
      if (hasPointer_ && onPointer_) onPointer_(e.x, e.y);
      break;
    case InputEvent::Type::ButtonDown:
    case InputEvent::Type::ButtonUp: {
      bool down = e.type == InputEvent::Type::ButtonDown;
      if (down == buttonDown_) break;  // a repeated press or a release without press changes nothing
      buttonDown_ = down;
      if (hasPointer_ && onButton_) onButton_(down);
      break;
    }
    case InputEvent::Type::Touch:
      if (e.phase == TouchPhase::Down || e.phase == TouchPhase::Move) {
        touches_[e.index] = {e.x, e.y};
      } else {
        touches_.erase(e.index);
      }
      if (hasTouch_ && onTouch_) onTouch_(e.phase, e.index, e.x, e.y, e.tapCount);
      break;
    case InputEvent::Type::KeyDown:
      // Unlike the button, a key already held is not filtered, so a second KeyDown reaches the
      // listener again.
      keys_.insert(e.key);
      if (hasKeyboard_ && onKey_) onKey_(e.key, true);
      break;
    case InputEvent::Type::KeyUp:
      keys_.erase(e.key);
      if (hasKeyboard_ && onKey_) onKey_(e.key, false);
      break;
    case InputEvent::Type::WindowShown:
    case InputEvent::Type::WindowHidden: {
      const bool shown = e.type == InputEvent::Type::WindowShown;
      if (shown == windowShown_) break;
      windowShown_ = shown;
      if (onWindow_) onWindow_(shown);
      break;
    }
  }
}

Vec2 InputSensors::touchPosition(int index) const {
  auto it = touches_.find(index);
  return it == touches_.end() ? Vec2{} : it->second;
}

void InputSensors::reset() {
  // Loops over a copy, because feeding a cancel erases from touches_ and would invalidate the
  // iterator; the keys below are copied for the same reason.
  std::vector<std::pair<int, Vec2>> open(touches_.begin(), touches_.end());
  for (const auto& [index, pos] : open) feed(InputEvent::touch(TouchPhase::Cancel, index, pos.x, pos.y));
  if (buttonDown_) feed(InputEvent::button(false));
  std::vector<int> held(keys_.begin(), keys_.end());
  for (int key : held) feed(InputEvent::keyEvent(key, false));
}

}  // namespace engine
