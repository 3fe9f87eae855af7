/*
 * Turns a speed into a duration and plays one animation that waits, moves the object and then
 * calls back.
 */
#include "vnk/ui/MoveTo.h"

#include "cv/display/Animation.h"
#include "cv/display/DisplayObject.h"
#include "vnk/Utilities.h"

namespace vnk {

std::optional<MoveToResult> moveTo(const std::shared_ptr<cv::DisplayObject>& obj, double desX, double desY,
                                   double speed, std::optional<double> delay, std::function<void()> onCompleteFunc,
                                   std::optional<engine::EaseType> easyType) {
  if (!obj) return std::nullopt;
  const engine::Vec2 from = obj->getLoc();
  // Measured now, before the delay: from (0, 0) to (30, 40) is 50, so speed 25 with delay 1
  // answers a time of 3.
  const double distance = calcDistance(from.x, from.y, desX, desY);
  // A zero or negative speed would give an endless or undefined duration.
  const double time = speed > 0 ? distance / speed : 0.0;
  const double wait = delay.value_or(0.0);
  auto animation = cv::Animation::create(obj->framework(), obj);
  // The object's present z is passed as the target, so the move changes only x and y.
  animation->wait(wait)
      .seekLoc(desX, desY, obj->getLocZ(), time, easyType)
      .callFunc([fn = std::move(onCompleteFunc)](cv::Animation&) {
        if (fn) fn();
      })
      .autoRelease()
      .play();
  return MoveToResult{animation, time + wait};
}

}  // namespace vnk
