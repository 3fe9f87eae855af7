/*
 * Remembers where a finger went down and compares that point with a later one to tell a vertical
 * or a horizontal swipe. The points in between are stored but play no part in the tests. Each
 * tracked finger takes up a place until it is cancelled or everything is reset; until then further
 * starts are ignored.
 */
#include "vnk/gesture/VNKGesture.h"

#include <cmath>

namespace vnk {

void VNKGesture::startSwipeGestureTracker(int fingerId, double x, double y) {
  if (count_ >= SWIPE_GESTURE_MAX_TOUCHES) return;
  ++count_;
  SwipeGesture g;
  g.fingerId = fingerId;
  g.startPoint = {x, y};
  gestures_[fingerId] = std::move(g);
}

SwipeGesture* VNKGesture::find(int fingerId) {
  if (count_ <= 0) return nullptr;
  const auto it = gestures_.find(fingerId);
  return it == gestures_.end() ? nullptr : &it->second;
}

void VNKGesture::trackSwipeGesturePoint(int fingerId, double x, double y) {
  SwipeGesture* g = find(fingerId);
  if (!g) return;
  g->swipePoints.push_back({x, y});
  g->swipePointsCount = static_cast<int>(g->swipePoints.size());
}

std::optional<bool> VNKGesture::isVerticalSwipeGesture(int fingerId, double x, double y) {
  SwipeGesture* g = find(fingerId);
  if (!g) return std::nullopt;
  const double dy = std::abs(y - g->startPoint.y);
  const double dx = std::abs(x - g->startPoint.x);
  // With adjust leaving numbers unchanged, a move from (100, 200) to (110, 140) is 60 along and 10
  // across: a swipe, and upwards, since y fell.
  if (dy < adjust(vnk_, 50) || dx > adjust(vnk_, 30)) return false;
  g->endPoint = {x, y};
  if (y < g->startPoint.y) g->swipeUp = true;
  return true;
}

std::optional<bool> VNKGesture::isHorizontalSwipeGesture(int fingerId, double x, double y) {
  SwipeGesture* g = find(fingerId);
  if (!g) return std::nullopt;
  const double dy = std::abs(y - g->startPoint.y);
  const double dx = std::abs(x - g->startPoint.x);
  if (dy > adjust(vnk_, 40) || dx < adjust(vnk_, 20)) return false;
  g->endPoint = {x, y};
  if (x < g->startPoint.x) g->swipeLeft = true;
  return true;
}

const SwipeGesture* VNKGesture::getSwipeGesture(int fingerId) const {
  if (count_ <= 0) return nullptr;
  const auto it = gestures_.find(fingerId);
  return it == gestures_.end() ? nullptr : &it->second;
}

void VNKGesture::cancelSwipeGesture(int fingerId) {
  // The count drops only for a tracked finger, so cancelling twice does not free a place twice.
  if (!find(fingerId)) return;
  --count_;
  gestures_.erase(fingerId);
}

void VNKGesture::reset() {
  gestures_.clear();
  // Must go with the clearing: starting looks at the count alone, and a stale one would block new
  // swipes.
  count_ = 0;
}

}  // namespace vnk
