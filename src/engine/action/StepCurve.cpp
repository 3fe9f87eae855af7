/*
 * Plays keyed values into one attribute: the constructor sorts the keys and takes the span from
 * the last one, each step moves the clock on, and apply writes what valueAt finds there. Loop
 * wraps the clock at the span, while Once writes the value at the span and finishes.
 */
#include "engine/action/StepCurve.h"

#include <algorithm>

namespace engine {

StepCurve::StepCurve(std::weak_ptr<AttributeTarget> target, int attr, std::vector<CurveKey> keys, CurveMode curveMode,
                     TimerMode timerMode)
    : target_(std::move(target)), attr_(attr), keys_(std::move(keys)), curveMode_(curveMode), timerMode_(timerMode) {
  // valueAt searches by this order. Keys of equal time stay as given, so the last of them holds
  // from that time on.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  span_ = keys_.empty() ? 0.0 : keys_.back().time;
}

std::shared_ptr<StepCurve> StepCurve::create(std::weak_ptr<AttributeTarget> target, int attr,
                                             std::vector<CurveKey> keys, CurveMode curveMode, TimerMode timerMode) {
  return std::shared_ptr<StepCurve>(new StepCurve(std::move(target), attr, std::move(keys), curveMode, timerMode));
}

double StepCurve::valueAt(double t) const {
  if (keys_.empty()) return 0.0;
  if (t + Timer::kEpsilon < keys_.front().time) return keys_.front().value;
  // The last key at or before t (within the epsilon).
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t + Timer::kEpsilon,
                             [](double time, const CurveKey& k) { return time < k.time; });
  // The early return above guarantees a key at or before t, so it - 1 exists.
  const CurveKey& before = *(it - 1);
  if (curveMode_ == CurveMode::Step || it == keys_.end()) return before.value;
  const CurveKey& after = *it;
  const double gap = after.time - before.time;
  if (gap <= 0.0) return after.value;
  // The epsilon may pick a key slightly later than t, hence the clamp at 0. Keys (0, 10) and (2,
  // 20) at t = 0.5 give f = 0.25 and 12.5.
  const double f = std::clamp((t - before.time) / gap, 0.0, 1.0);
  return before.value + (after.value - before.value) * f;
}

void StepCurve::onStart() { apply(0.0); }

void StepCurve::onUpdate(double dt) {
  time_ += dt;
  // A zero span would never leave the loop below, so it takes the finishing path instead. With
  // span 0.5, a clock at 0.6 goes on from 0.1.
  if (timerMode_ == TimerMode::Loop && span_ > Timer::kEpsilon) {
    while (time_ + Timer::kEpsilon >= span_) time_ -= span_;
    if (time_ < 0.0) time_ = 0.0;
    apply(time_);
    return;
  }
  if (time_ + Timer::kEpsilon >= span_) {
    apply(span_);
    finish();
    return;
  }
  apply(time_);
}

void StepCurve::apply(double t) {
  if (keys_.empty()) return;
  if (auto target = target_.lock()) target->setAttr(attr_, valueAt(t));
}

}  // namespace engine
