#pragma once
// Runs functions in coroutines of the engine: every frame until they say stop, or once after a
// number of frames or a time span. Everything started here hangs under the action tree's root
// that is current when it starts, so it stands still while that root is swapped out.
#include <functional>
#include <memory>

namespace engine {
class Action;
class ActionTree;
}  // namespace engine

namespace cv {

class Executors {
public:
  explicit Executors(engine::ActionTree& actions) : actions_(&actions) {}

  // Calls func once per frame, from the next frame on, until it answers true. The handle lets
  // the framework end a loop early; callers may ignore it.
  std::weak_ptr<engine::Action> callLoop(std::function<bool()> func);
  // Calls func once at the coroutine's first run (callLaterFrame with 0 frames).
  std::weak_ptr<engine::Action> callLater(std::function<void()> func);
  // Calls func once after the coroutine has waited the given number of frames.
  std::weak_ptr<engine::Action> callLaterFrame(int frame, std::function<void()> func);
  // Calls func once when a timer of the given seconds, started now, ends.
  std::weak_ptr<engine::Action> callLaterTime(double time, std::function<void()> func);

  // The action tree the coroutines hang in.
  engine::ActionTree& actions() const { return *actions_; }

private:
  engine::ActionTree* actions_;
};

}  // namespace cv
