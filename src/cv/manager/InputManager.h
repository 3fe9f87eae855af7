#pragma once
// Turns the engine's input sensors into the framework's input events "touchDown", "touchUp",
// "touchMove", "touchCancel", "keyDown" and "keyUp", in window coordinates. A touch carries its
// index (1 for the mouse), its tap count and, from its first move on, the move since its previous
// event. The scene manager is the one subscriber.
#include <map>
#include <optional>

#include "cv/event/EventDispatcher.h"
#include "engine/input/InputEvent.h"

namespace engine {
class Clock;
class InputSensors;
}  // namespace engine

namespace cv {

class Framework;

class InputManager : public EventDispatcher {
public:
  // An input manager attached to no sensors yet.
  InputManager();
  ~InputManager() override;

  // Attaches the sources: pointer moves and the left button where there is a pointer, else the
  // touch sensor; the keyboard when there is one. The clock (whole seconds) times mouse clicks;
  // none counts every reading as second 0.
  void initialize(engine::InputSensors& sensors, const engine::Clock* clock);
  // Whether the key is held; none without a keyboard (or before initialize).
  std::optional<bool> isKeyDown(int key) const;

  // The sensor callbacks (also the entry points for tests that bypass the sensors).
  void processTouch(engine::TouchPhase phase, int idx, double x, double y, int tapCount);
  void onPointerMove(double x, double y);
  void onButton(bool down);
  void onKey(int key, bool down);

  // The last pointer position and whether the left button is held.
  double pointerX() const { return pointerX_; }
  double pointerY() const { return pointerY_; }
  bool isButtonDown() const { return buttonDown_; }
  // The last key code and whether it was a press.
  int lastKey() const { return lastKey_; }
  bool lastKeyDown() const { return lastKeyDown_; }
  // Whether a touch of the index is down.
  bool isTouching(int idx) const { return touches_.count(idx) != 0; }

private:
  // The state of one touch between its down and its up or cancel.
  struct TouchState {
    double x = 0, y = 0;
    double moveX = 0, moveY = 0;
  };
  long clockSecond() const;
  void detach();

  engine::InputSensors* sensors_ = nullptr;
  const engine::Clock* clock_ = nullptr;
  double pointerX_ = 0, pointerY_ = 0;
  bool buttonDown_ = false;
  int lastKey_ = 0;
  bool lastKeyDown_ = false;
  std::map<int, TouchState> touches_;
  // The clock second and pointer position of the last button change.
  long clickSecond_ = 0;
  double clickX_ = -1, clickY_ = -1;
};

}  // namespace cv
