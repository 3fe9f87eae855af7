/*
 * Reads time from the standard clocks: seconds since construction on the steady clock, calendar
 * seconds on the system clock.
 */
#include "engine/core/Clock.h"

#include <cmath>

namespace engine {

// Floor sends -0.5 to second -1, where a bare cast gives 0.
long wholeSecond(const Clock* clock) { return clock ? static_cast<long>(std::floor(clock->now())) : 0L; }

SystemClock::SystemClock() : origin_(std::chrono::steady_clock::now()) {}

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

double SystemClock::epochSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
