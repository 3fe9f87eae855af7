#pragma once
// Timers: actions that end after a span of seconds, once or looping.
#include <functional>
#include <memory>

#include "engine/action/Action.h"

namespace engine {

// How a timer behaves when its span ends.
enum class TimerMode {
  Once,  // the end callback runs and the timer stops
  Loop,  // the end callback runs and the timer starts its span again
};

// A span timer. Times are compared with a small epsilon, so twelve 1/60 s steps reach 0.2 s.
class Timer : public Action {
public:
  // The tolerance of time comparisons, in seconds.
  static constexpr double kEpsilon = 1e-6;

  // A timer of span seconds in the given mode, not yet started.
  static std::shared_ptr<Timer> create(double span, TimerMode mode = TimerMode::Once);

  // Sets the span in seconds.
  void setSpan(double seconds) { span_ = seconds; }
  // The span in seconds.
  double span() const { return span_; }
  // Sets the mode.
  void setMode(TimerMode mode) { mode_ = mode; }
  // The mode.
  TimerMode mode() const { return mode_; }
  // Sets the callback run each time the span ends (once, or at every loop).
  void setOnEnd(std::function<void()> callback) { onEnd_ = std::move(callback); }
  // Seconds into the current span.
  double time() const { return time_; }
  // How many times the span has ended since the timer started.
  int loops() const { return loops_; }

protected:
  Timer(double span, TimerMode mode) : span_(span), mode_(mode) {}
  void onUpdate(double dt) override;
  bool isBusy() const override { return !isFinished(); }
  void onRestart() override;

private:
  double span_;
  TimerMode mode_;
  std::function<void()> onEnd_;
  double time_ = 0.0;
  int loops_ = 0;
};

}  // namespace engine
