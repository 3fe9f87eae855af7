#include "engine/action/Timer.h"

namespace engine {

std::shared_ptr<Timer> Timer::create(double span, TimerMode mode) {
  return std::shared_ptr<Timer>(new Timer(span, mode));
}

void Timer::onUpdate(double dt) {
  time_ += dt;
  if (mode_ == TimerMode::Once) {
    if (time_ + kEpsilon < span_) return;
    time_ = span_;
    ++loops_;
    finish();
    auto callback = onEnd_;
    if (callback) callback();
    return;
  }
  // Looping: one end per whole span passed; a span of (nearly) zero ends once per step.
  if (span_ <= kEpsilon) {
    time_ = 0.0;
    ++loops_;
    auto callback = onEnd_;
    if (callback) callback();
    return;
  }
  while (time_ + kEpsilon >= span_ && !isDone()) {
    time_ -= span_;
    if (time_ < 0.0) time_ = 0.0;
    ++loops_;
    auto callback = onEnd_;
    if (callback) callback();
  }
}

void Timer::onRestart() {
  time_ = 0.0;
  loops_ = 0;
}

}  // namespace engine
