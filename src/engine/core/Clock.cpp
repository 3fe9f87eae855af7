#include "engine/core/Clock.h"

namespace engine {

SystemClock::SystemClock() : origin_(std::chrono::steady_clock::now()) {}

double SystemClock::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

double SystemClock::epochSeconds() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
