#pragma once
// How a touch point aims the cannon: the launch goes from the barrel away from the finger,
// within the quarter between straight up and straight right (y grows downwards), with a power of
// half the squared drag, clamped to the power range.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Types.h"

namespace game {

struct LaunchAim {
  double angle = -90;    // the cannon's angle in degrees, in [-180, -90]
  double power = 0;      // in [minPower, maxPower]
  engine::Vec2 impulse;  // half the power along the launch direction
};

inline LaunchAim launchAim(engine::Vec2 barrel, engine::Vec2 touch, double minPower, double maxPower) {
  constexpr double deg = 180.0 / std::numbers::pi;
  const double dx = barrel.x - touch.x, dy = barrel.y - touch.y;
  LaunchAim aim;
  aim.angle = std::clamp(std::atan2(dy, dx) * deg - 90.0, -180.0, -90.0);
  aim.power = std::clamp((dx * dx + dy * dy) / 2.0, minPower, maxPower);
  const double a = aim.angle / deg;
  aim.impulse = {-aim.power / 2.0 * std::sin(a), aim.power / 2.0 * std::cos(a)};
  return aim;
}

// (distance x sin(angle), distance x cos(angle)), angle in degrees: how the cannon's parts sit
// round the barrel for an aim.
inline engine::Vec2 followCannonRot(double distance, double angleDegrees) {
  const double a = angleDegrees * std::numbers::pi / 180.0;
  return {distance * std::sin(a), distance * std::cos(a)};
}

}  // namespace game
