#pragma once
// Timers that fire once, over the engine's action tree. All the game's delays and its repeating
// work (a callback that starts a new 1/60 s timer each time it runs) are these timers.
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "engine/action/ActionTree.h"
#include "engine/action/Timer.h"
#include "engine/core/Clock.h"

namespace vnk {

// One pending or spent timer, the handle startTimer answers.
struct TimerRecord {
  // The device time in seconds when the timer was started (0 without a clock).
  double id = 0;
  // The callback with its stored arguments bound in.
  std::function<void()> callbackFunc;
  // The engine timer; expired once the timer has fired or been cancelled (or its root dropped).
  std::weak_ptr<engine::Timer> timer;

  // Whether the timer is still pending.
  bool isPending() const { return !timer.expired(); }
};

using TimerHandle = std::shared_ptr<TimerRecord>;

class VNKTimer {
public:
  // Timers join the tree's current root when they start; the clock gives their id.
  explicit VNKTimer(engine::ActionTree& tree, const engine::Clock* clock = nullptr) : tree_(tree), clock_(clock) {}

  // Calls callback(args...) once after `time` seconds and answers the handle. A time of exactly
  // 0 calls it at once (an error it raises reaches the caller) and answers no handle.
  template <class F, class... Args>
  TimerHandle startTimer(double time, F&& callback, Args&&... args) {
    auto bound = [fn = std::forward<F>(callback), tup = std::make_tuple(std::forward<Args>(args)...)]() mutable {
      std::apply(fn, tup);
    };
    return start(time, std::function<void()>(std::move(bound)));
  }

  // Stops a pending timer so its callback never runs. None, spent and cancelled handles are
  // accepted and nothing happens.
  static void cancelTimer(const TimerHandle& record);

private:
  TimerHandle start(double time, std::function<void()> callback);

  engine::ActionTree& tree_;
  const engine::Clock* clock_;
};

}  // namespace vnk
