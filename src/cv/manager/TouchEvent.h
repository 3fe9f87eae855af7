#pragma once
// The touch event a touch processor sends to the objects under a touch and to its layer: the
// touch point's fields (x, y in the layer's world coordinates), and on a touch-down the list of
// every touch now down on the layer. A listener must not keep it.
#include <memory>
#include <vector>

#include "cv/event/Event.h"
#include "cv/manager/TouchPoint.h"

namespace cv {

class TouchEvent : public Event {
public:
  using Event::Event;

  // Fills the event's fields from the point.
  void fill(const TouchPoint& point) {
    idx = point.idx;
    tapCount = point.tapCount;
    x = point.x;
    y = point.y;
    oldX = point.oldX;
    oldY = point.oldY;
    screenX = point.screenX;
    screenY = point.screenY;
    moveX = point.moveX;
    moveY = point.moveY;
    touchingProp = point.touchingProp.lock();
  }

  double oldX = 0, oldY = 0;
  // The prop picked at the touch's down, if any.
  std::shared_ptr<engine::Prop> touchingProp;
  // On touch-down: the processor's current points, in order of arrival.
  std::vector<TouchPoint> points;
};

}  // namespace cv
