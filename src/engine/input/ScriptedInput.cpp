#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::at(int frame, const InputEvent& event) {
  if (!queue_.empty() && frame < queue_.back().frame) sorted_ = false;
  queue_.push_back({frame, event});
}

void ScriptedInput::clickAt(int frame, double x, double y) {
  at(frame, InputEvent::pointerMove(x, y));
  at(frame, InputEvent::button(true));
  at(frame, InputEvent::button(false));
}

void ScriptedInput::deliver(InputSensors& sensors) {
  // Events queued out of frame order are put in order once, keeping the order of those of one
  // frame; each frame then takes its events from the front.
  if (!sorted_) {
    std::stable_sort(queue_.begin() + static_cast<std::ptrdiff_t>(next_), queue_.end(),
                     [](const Entry& a, const Entry& b) { return a.frame < b.frame; });
    sorted_ = true;
  }
  // Take the due events out first: a listener may queue more while they are delivered.
  due_.clear();
  while (next_ < queue_.size() && queue_[next_].frame <= frame_) due_.push_back(queue_[next_++].event);
  if (next_ == queue_.size()) {
    queue_.clear();
    next_ = 0;
  }
  for (const auto& e : due_) sensors.feed(e);
  ++frame_;
}

}  // namespace engine
