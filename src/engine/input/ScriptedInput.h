#pragma once
// A scripted input source for tests: events queued for given frames, delivered when the frame comes.
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSensors.h"

namespace engine {

class ScriptedInput {
public:
  // Queues an event for delivery at the frame (frames count up from 0 with each deliver call).
  void at(int frame, const InputEvent& event) { queue_.push_back({frame, event}); }
  // Queues a mouse click at (x, y) on the frame: move, press, release.
  void clickAt(int frame, double x, double y);
  // Delivers every event due by the current frame, in the order queued, then advances the frame.
  void deliver(InputSensors& sensors);
  // The current frame number.
  int frame() const { return frame_; }
  // True while events wait.
  bool hasPending() const { return !queue_.empty(); }

private:
  struct Entry {
    int frame;
    InputEvent event;
  };
  std::vector<Entry> queue_;
  int frame_ = 0;
};

}  // namespace engine
