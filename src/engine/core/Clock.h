#pragma once
// Injectable clocks: the engine never reads the wall clock except through one of these.
#include <chrono>
#include <cstdint>

namespace engine {

// A source of time in seconds.
class Clock {
public:
  virtual ~Clock() = default;
  // Monotonic seconds since an arbitrary origin (device time).
  virtual double now() const = 0;
  // Seconds since the Unix epoch (calendar time, for dates and the local hour).
  virtual double epochSeconds() const = 0;
};

// The whole second of the clock's monotonic time (none reads as second 0). Rules that compare
// seconds (a click, a double click) count them this way, never on the calendar clock, which can
// jump when the device's time is set.
long wholeSecond(const Clock* clock);

// The real clocks of the machine.
class SystemClock : public Clock {
public:
  SystemClock();
  double now() const override;
  double epochSeconds() const override;

private:
  std::chrono::steady_clock::time_point origin_;
};

// A clock that moves only when told to; tests and headless runs use it.
class ManualClock : public Clock {
public:
  // Starts at the given monotonic time and calendar time.
  explicit ManualClock(double start = 0.0, double epoch = 0.0) : now_(start), epoch_(epoch) {}
  double now() const override { return now_; }
  double epochSeconds() const override { return epoch_ + now_; }
  // Moves the clock forward by the given seconds.
  void advance(double seconds) { now_ += seconds; }
  // Sets the monotonic time.
  void set(double seconds) { now_ = seconds; }

private:
  double now_;
  double epoch_;
};

}  // namespace engine
