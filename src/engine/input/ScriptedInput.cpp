#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::clickAt(int frame, double x, double y) {
  at(frame, InputEvent::pointerMove(x, y));
  at(frame, InputEvent::button(true));
  at(frame, InputEvent::button(false));
}

void ScriptedInput::deliver(InputSensors& sensors) {
  // Take the due events out first: a listener may queue more while they are delivered.
  std::vector<InputEvent> due;
  auto it = std::stable_partition(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.frame <= frame_; });
  for (auto d = queue_.begin(); d != it; ++d) due.push_back(d->event);
  queue_.erase(queue_.begin(), it);
  for (const auto& e : due) sensors.feed(e);
  ++frame_;
}

}  // namespace engine
