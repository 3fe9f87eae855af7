#include "engine/core/SimLoop.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kSlack = 1e-9;  // rounding tolerance of accumulated time
}

void SimLoop::setStep(double seconds) {
  if (seconds > 0.0 && std::isfinite(seconds)) step_ = seconds;
}

void SimLoop::setMaxStepsPerFrame(int steps) { maxSteps_ = std::max(1, steps); }

int SimLoop::advance(double elapsedSeconds) {
  if (!(elapsedSeconds > 0.0) || !std::isfinite(elapsedSeconds)) elapsedSeconds = 0.0;
  if (flags_.longDelay && elapsedSeconds > longDelay_) {
    // A long stall (the app was suspended, a debugger stopped it): drop the missed time, run one step.
    accumulator_ = step_;
  } else {
    accumulator_ += elapsedSeconds;
  }
  int limit = 1;
  if (flags_.allowBoost && accumulator_ - step_ >= flags_.boostThreshold - kSlack) limit = maxSteps_;
  int ran = 0;
  while (ran < limit && accumulator_ + kSlack >= step_) {
    accumulator_ -= step_;
    runOne();
    ++ran;
  }
  // Bounded catch-up: whole steps still owed after the limit are dropped; only the phase is kept.
  if (accumulator_ + kSlack >= step_) accumulator_ = std::fmod(accumulator_, step_);
  if (accumulator_ < 0.0) accumulator_ = 0.0;
  fpsTime_ += elapsedSeconds;
  if (fpsTime_ >= 1.0) {
    fps_ = static_cast<double>(fpsSteps_) / fpsTime_;
    fpsTime_ = 0.0;
    fpsSteps_ = 0;
  }
  return ran;
}

void SimLoop::step(int n) {
  for (int i = 0; i < n; ++i) runOne();
  if (n > 0) fps_ = 1.0 / step_;
}

void SimLoop::runOne() {
  ++steps_;
  ++fpsSteps_;
  if (handler_) handler_(step_);
}

}  // namespace engine
