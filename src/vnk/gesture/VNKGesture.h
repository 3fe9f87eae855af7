#pragma once
// Recognises vertical and horizontal swipes from the touch points a screen feeds it. Positions
// are world units; the thresholds are written for the 480x320 world and pass through adjust.
#include <map>
#include <optional>
#include <vector>

#include "vnk/VNK.h"
#include "vnk/Utilities.h"

namespace vnk {

// One tracked swipe.
struct SwipeGesture {
  int fingerId = 0;
  Point startPoint;
  std::vector<Point> swipePoints;
  int swipePointsCount = 0;
  // Set by a recognised swipe to the left or upwards; never set back.
  bool swipeLeft = false;
  bool swipeUp = false;
  // Where the recognised swipe ended.
  Point endPoint;
};

class VNKGesture {
public:
  static constexpr int SWIPE_GESTURE_MAX_TOUCHES = 1;

  explicit VNKGesture(const VNK& vnk) : vnk_(vnk) {}

  // Starts tracking a finger at (x, y) unless as many fingers as allowed are tracked already.
  void startSwipeGestureTracker(int fingerId, double x, double y);
  // Appends a point to the finger's swipe.
  void trackSwipeGesturePoint(int fingerId, double x, double y);
  // None when the finger is not tracked; otherwise whether the move from the start to (x, y)
  // is a vertical swipe (at least adjust(50) down or up, at most adjust(30) across).
  std::optional<bool> isVerticalSwipeGesture(int fingerId, double x, double y);
  // None when the finger is not tracked; otherwise whether the move is a horizontal swipe
  // (at least adjust(20) across, at most adjust(40) up or down).
  std::optional<bool> isHorizontalSwipeGesture(int fingerId, double x, double y);
  // The finger's swipe; none when nothing is tracked.
  const SwipeGesture* getSwipeGesture(int fingerId) const;
  // Stops tracking the finger (a finger that is not tracked changes nothing).
  void cancelSwipeGesture(int fingerId);
  // Forgets every swipe.
  void reset();

  int count() const { return count_; }

private:
  SwipeGesture* find(int fingerId);

  const VNK& vnk_;
  int count_ = 0;
  std::map<int, SwipeGesture> gestures_;
};

}  // namespace vnk
