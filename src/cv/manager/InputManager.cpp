/*
 * Feeds two kinds of source into one touch path: a mouse is played as touch 1, while a touch
 * sensor's calls go to processTouch directly. Touches are tracked by index, so that a move can be
 * measured from the event before it. The callbacks capture this manager, so detach unhooks them
 * before other sensors are taken and when the manager dies; the sensors must therefore still exist
 * at that moment.
 */
#include "cv/manager/InputManager.h"

#include "cv/core/Framework.h"
#include "cv/manager/TouchProcessor.h"
#include "engine/core/Clock.h"
#include "engine/input/InputSensors.h"

namespace cv {

InputManager::InputManager() = default;

InputManager::~InputManager() { detach(); }

void InputManager::detach() {
  if (!sensors_) return;
  sensors_->setPointerListener({});
  sensors_->setButtonListener({});
  sensors_->setTouchListener({});
  sensors_->setKeyListener({});
  sensors_ = nullptr;
}

void InputManager::initialize(engine::InputSensors& sensors, const engine::Clock* clock) {
  detach();
  sensors_ = &sensors;
  clock_ = clock;
  if (sensors.hasPointer()) {
    sensors.setPointerListener([this](double x, double y) { onPointerMove(x, y); });
    sensors.setButtonListener([this](bool down) { onButton(down); });
  } else {
    sensors.setTouchListener([this](engine::TouchPhase phase, int idx, double x, double y, int tapCount) {
      processTouch(phase, idx, x, y, tapCount);
    });
  }
  if (sensors.hasKeyboard()) sensors.setKeyListener([this](int key, bool down) { onKey(key, down); });
}

std::optional<bool> InputManager::isKeyDown(int key) const {
  if (!sensors_ || !sensors_->hasKeyboard()) return std::nullopt;
  return sensors_->isKeyDown(key);
}

long InputManager::clockSecond() const { return engine::wholeSecond(clock_); }

void InputManager::processTouch(engine::TouchPhase phase, int idx, double x, double y, int tapCount) {
  const char* type = Event::TOUCH_DOWN;
  auto it = touches_.find(idx);
  TouchState state = it != touches_.end() ? it->second : TouchState{};
  switch (phase) {
    case engine::TouchPhase::Down: break;
    case engine::TouchPhase::Up: type = Event::TOUCH_UP; break;
    case engine::TouchPhase::Cancel: type = Event::TOUCH_CANCEL; break;
    case engine::TouchPhase::Move:
      // A move of a touch whose down never came has nothing to move from.
      if (it == touches_.end()) return;
      type = Event::TOUCH_MOVE;
      // Measured from the previous event, not from the down: x at 10, 14 and 15 gives moves of 4,
      // then 1.
      state.moveX = x - state.x;
      state.moveY = y - state.y;
      break;
  }
  state.x = x;
  state.y = y;
  // Updated before the dispatch, so inside an up or cancel handler isTouching already answers
  // false.
  if (phase == engine::TouchPhase::Up || phase == engine::TouchPhase::Cancel)
    touches_.erase(idx);
  else
    touches_[idx] = state;

  Event event(type);
  event.idx = idx;
  event.x = x;
  event.y = y;
  event.tapCount = tapCount;
  // An up still carries the move of the touch's last move.
  event.moveX = state.moveX;
  event.moveY = state.moveY;
  dispatchEvent(event);
}

void InputManager::onPointerMove(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
  // Without the button held, a mouse move only updates the position that the next press is
  // reported at.
  if (buttonDown_) processTouch(engine::TouchPhase::Move, 1, x, y, 1);
}

void InputManager::onButton(bool down) {
  buttonDown_ = down;
  const long second = clockSecond();
  // Compares with the last button change, press or release alike, at exactly the same spot:
  // changes at seconds 5 and 6 give a tap count of 2, at 5 and 7 only 1.
  const bool again = second - clickSecond_ <= 1 && pointerX_ == clickX_ && pointerY_ == clickY_;
  clickSecond_ = second;
  clickX_ = pointerX_;
  clickY_ = pointerY_;
  processTouch(down ? engine::TouchPhase::Down : engine::TouchPhase::Up, 1, pointerX_, pointerY_, again ? 2 : 1);
}

void InputManager::onKey(int key, bool down) {
  lastKey_ = key;
  lastKeyDown_ = down;
  Event event(down ? Event::KEY_DOWN : Event::KEY_UP);
  event.key = key;
  dispatchEvent(event);
}

}  // namespace cv
