#pragma once
// A scripted input source for tests: events queued for given frames, delivered when the frame comes.
#include <cstddef>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSensors.h"

namespace engine {

class ScriptedInput {
public:
  // Queues an event for delivery at the frame (frames count up from 0 with each deliver call).
  void at(int frame, const InputEvent& event);
  // Queues a mouse click at (x, y) on the frame: move, press, release.
  void clickAt(int frame, double x, double y);
  // Delivers every event due by the current frame, in the order queued, then advances the frame.
  void deliver(InputSensors& sensors);
  // The current frame number.
  int frame() const { return frame_; }
  // True while events wait.
  bool hasPending() const { return next_ < queue_.size(); }

private:
  struct Entry {
    int frame;
    InputEvent event;
  };
  std::vector<Entry> queue_;  // in frame order from next_ on while sorted_
  std::size_t next_ = 0;      // the first event not yet delivered
  bool sorted_ = true;
  std::vector<InputEvent> due_;
  int frame_ = 0;
};

}  // namespace engine
