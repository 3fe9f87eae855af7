#pragma once
// Recognises flicks from the touch points a screen feeds it and estimates how far and how long
// a flicked object should coast. Distances are written for the 480x320 world (through adjust);
// times come from the injected clock in seconds.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "vnk/VNK.h"
#include "vnk/Utilities.h"

namespace vnk {

// One tracked flick.
struct FlickGesture {
  int fingerId = 0;
  // Where and when the current flick began (a change of direction starts it again).
  Point startPoint;
  double startTime = 0;
  std::vector<Point> swipePoints;
  int swipePointsCount = 0;
  // Whether the current flick goes upwards (y decreasing).
  bool flickUp = false;
  bool confirmed = false;
  // Set when a flick is recognised: world units per millisecond, the coasting time in
  // seconds, the time and place of the recognition.
  double velocity = 0;
  double extraTime = 0;
  double endTime = 0;
  Point endPoint;
};

class VNKFlickTracker {
public:
  static constexpr int FLICK_GESTURE_MAX_TOUCHES = 1;

  VNKFlickTracker(const VNK& vnk, const engine::Clock& clock) : vnk_(vnk), clock_(clock) {}

  // Starts tracking a finger at pos now unless as many fingers as allowed are tracked already.
  void startFlickGestureTracker(int fingerId, Point pos);
  // Appends a point; a point against the flick's direction starts the flick again there, now.
  void trackFlickGestureSwipePoint(int fingerId, Point pos);
  // False when nothing is tracked, none when this finger is not; otherwise whether the move
  // from the flick's start to pos is fast enough to be a flick (then its coasting is stored).
  std::optional<bool> isFlickGesture(int fingerId, Point pos);
  // The finger's flick; none when there is none.
  const FlickGesture* getFlickGesture(int fingerId) const;
  // Lowers the count and forgets the finger's flick, whether or not the finger was tracked.
  void cancelFlickGesture(int fingerId);

  int count() const { return count_; }

private:
  const VNK& vnk_;
  const engine::Clock& clock_;
  int count_ = 0;
  std::map<int, FlickGesture> flicks_;
};

}  // namespace vnk
