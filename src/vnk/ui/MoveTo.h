#pragma once
// Movement of a display object to a point at a given speed.
#include <functional>
#include <memory>
#include <optional>

#include "engine/action/Ease.h"

namespace cv {
class Animation;
class DisplayObject;
class Framework;
}  // namespace cv

namespace vnk {

// The animation moveTo plays and its length (the travel time plus the delay).
struct MoveToResult {
  std::shared_ptr<cv::Animation> animation;
  double time = 0;
};

// Plays an animation on obj that waits `delay` seconds (0 when none), then moves it to
// (desX, desY) in distance / speed seconds (speed in world units per second) with the easing,
// calls onCompleteFunc and releases itself. Answers none for none. A speed that is not above 0
// moves the object at once.
std::optional<MoveToResult> moveTo(const std::shared_ptr<cv::DisplayObject>& obj, double desX, double desY,
                                   double speed, std::optional<double> delay = {},
                                   std::function<void()> onCompleteFunc = {},
                                   std::optional<engine::EaseType> easyType = {});

}  // namespace vnk
