#pragma once
// The input sensors: pointer with its left button, multi-touch and keyboard. Sources (SDL events,
// scripted tests) feed raw events in; listeners get them at once, on the simulation thread.
#include <functional>
#include <map>
#include <set>

#include "engine/core/Types.h"
#include "engine/input/InputEvent.h"

namespace engine {

class InputSensors {
public:
  using PointerListener = std::function<void(double x, double y)>;
  using ButtonListener = std::function<void(bool down)>;
  using TouchListener = std::function<void(TouchPhase phase, int index, double x, double y, int tapCount)>;
  using KeyListener = std::function<void(int key, bool down)>;
  using WindowListener = std::function<void(bool shown)>;

  // Which sensors exist on this device (desktop: pointer and keyboard; phone: touch).
  void setDevices(bool pointer, bool touch, bool keyboard) {
    hasPointer_ = pointer;
    hasTouch_ = touch;
    hasKeyboard_ = keyboard;
  }
  bool hasPointer() const { return hasPointer_; }
  bool hasTouch() const { return hasTouch_; }
  bool hasKeyboard() const { return hasKeyboard_; }

  // Listeners (one each; setting replaces, none removes).
  void setPointerListener(PointerListener l) { onPointer_ = std::move(l); }
  void setButtonListener(ButtonListener l) { onButton_ = std::move(l); }
  void setTouchListener(TouchListener l) { onTouch_ = std::move(l); }
  void setKeyListener(KeyListener l) { onKey_ = std::move(l); }
  // Told when the window is hidden or shown again; repeats of the same state are dropped.
  void setWindowListener(WindowListener l) { onWindow_ = std::move(l); }
  bool isWindowShown() const { return windowShown_; }

  // Feeds one raw event: updates the state, then calls the listener of its kind.
  void feed(const InputEvent& event);

  // The pointer position in window coordinates.
  Vec2 pointer() const { return pointer_; }
  // True while the left button is held.
  bool isButtonDown() const { return buttonDown_; }
  // True while the touch index is down.
  bool isTouchDown(int index) const { return touches_.count(index) != 0; }
  // The position of a touch that is down (the origin otherwise).
  Vec2 touchPosition(int index) const;
  // The number of touches down.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // True while the key is held.
  bool isKeyDown(int key) const { return keys_.count(key) != 0; }
  // Forgets held buttons, touches and keys (the window lost focus); touches get a cancel.
  void reset();

private:
  bool hasPointer_ = true;
  bool hasTouch_ = false;
  bool hasKeyboard_ = true;
  PointerListener onPointer_;
  ButtonListener onButton_;
  TouchListener onTouch_;
  KeyListener onKey_;
  WindowListener onWindow_;
  bool windowShown_ = true;
  Vec2 pointer_;
  bool buttonDown_ = false;
  std::map<int, Vec2> touches_;
  std::set<int> keys_;
};

}  // namespace engine
