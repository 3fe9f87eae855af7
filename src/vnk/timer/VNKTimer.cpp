#include "vnk/timer/VNKTimer.h"

namespace vnk {

TimerHandle VNKTimer::start(double time, std::function<void()> callback) {
  if (time == 0) {
    if (callback) callback();
    return nullptr;
  }
  auto record = std::make_shared<TimerRecord>();
  record->id = clock_ ? clock_->now() : 0;
  record->callbackFunc = std::move(callback);
  auto timer = engine::Timer::create(time, engine::TimerMode::Once);
  record->timer = timer;
  // The engine timer holds the record while pending; the record only watches the timer, so a
  // dropped root takes both away without a cycle.
  timer->setOnEnd([r = record] {
    // Spent before the callback runs, so the callback may cancel it or start new timers.
    r->timer.reset();
    if (r->callbackFunc) {
      auto fn = r->callbackFunc;
      fn();
    }
  });
  tree_.start(timer);
  return record;
}

void VNKTimer::cancelTimer(const TimerHandle& record) {
  if (!record) return;
  if (auto timer = record->timer.lock()) {
    record->timer.reset();
    timer->stop();
  }
}

}  // namespace vnk
