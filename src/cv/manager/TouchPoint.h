#pragma once
// One touch as a touch processor sees it on its layer, from the touch's down to its up or cancel.
#include <memory>

namespace engine {
class Prop;
}

namespace cv {

struct TouchPoint {
  int idx = 0;
  int tapCount = 0;
  // The point in the layer's world coordinates, and the one before it.
  double x = 0, y = 0;
  double oldX = 0, oldY = 0;
  // The window coordinates of the input event.
  double screenX = 0, screenY = 0;
  // x - oldX, y - oldY (0 on the point's first event).
  double moveX = 0, moveY = 0;
  // The prop picked at the touch's down, if any.
  std::weak_ptr<engine::Prop> touchingProp;
  // Whether the point has had an event before.
  bool started = false;
};

}  // namespace cv
