/*
 * Follows a finger from its start point, restarts the measurement when it turns round vertically,
 * and judges on request whether the stretch since then was a flick. A finger must be started
 * before its points count, and cancelled before another can be started.
 */
#include "vnk/gesture/VNKFlickTracker.h"

#include <algorithm>
#include <cmath>

namespace vnk {

void VNKFlickTracker::startFlickGestureTracker(int fingerId, Point pos) {
  if (count_ >= FLICK_GESTURE_MAX_TOUCHES) return;
  ++count_;
  FlickGesture f;
  f.fingerId = fingerId;
  f.startPoint = pos;
  f.startTime = clock_.now();
  flicks_[fingerId] = std::move(f);
}

void VNKFlickTracker::trackFlickGestureSwipePoint(int fingerId, Point pos) {
  if (count_ <= 0) return;
  const auto it = flicks_.find(fingerId);
  if (it == flicks_.end()) return;
  FlickGesture& f = it->second;
  const Point last = f.swipePoints.empty() ? f.startPoint : f.swipePoints.back();
  // Turning round starts a new flick at the turning point, so the speed counts only the part
  // after the turn.
  const bool turnsDown = f.flickUp && pos.y > last.y;
  const bool turnsUp = !f.flickUp && pos.y < last.y;
  if (turnsDown || turnsUp) {
    f.flickUp = turnsUp;
    f.startPoint = pos;
    f.startTime = clock_.now();
  }
  f.swipePoints.push_back(pos);
  f.swipePointsCount = static_cast<int>(f.swipePoints.size());
}

std::optional<bool> VNKFlickTracker::isFlickGesture(int fingerId, Point pos) {
  if (count_ <= 0) return false;
  const auto it = flicks_.find(fingerId);
  if (it == flicks_.end()) return std::nullopt;
  FlickGesture& f = it->second;
  const double now = clock_.now();
  const double t = now - f.startTime;
  // Keeps the divisions by t below away from zero.
  if (t < 0.001) return false;
  const double d = calcDistance(f.startPoint.x, f.startPoint.y, pos.x, pos.y);
  if (d < adjust(vnk_, 20)) return false;
  const double velocity = d / (t * 1000);
  if (velocity < 0.3) return false;
  // With adjust leaving numbers unchanged, 62.5 units in 0.125 s give velocity 0.5, a coast of 0.5
  // / 0.125 * 62.5 / 4 = 62.5 units and a time of 0.125 s.
  const double coastDistance = std::min(velocity * 1000 / (t * 1000) * d / 4, adjust(vnk_, 150));
  const double coastTime = std::min(std::floor(coastDistance / velocity) / 1000, 1.0);
  f.velocity = velocity;
  f.extraTime = coastTime;
  f.endTime = now;
  f.endPoint = pos;
  f.confirmed = true;
  return true;
}

// Points into the map, so the answer must not be used after the finger's flick is cancelled.
const FlickGesture* VNKFlickTracker::getFlickGesture(int fingerId) const {
  if (count_ <= 0) return nullptr;
  const auto it = flicks_.find(fingerId);
  return it == flicks_.end() ? nullptr : &it->second;
}

void VNKFlickTracker::cancelFlickGesture(int fingerId) {
  if (count_ <= 0) return;
  --count_;
  flicks_.erase(fingerId);
}

}  // namespace vnk
