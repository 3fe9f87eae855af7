/*
 * Drives attributes from a clock that onUpdate turns into eased progress between 0 and 1. Seek
 * blends from the values onStart captured, so onStart has to run before the first step; Move keeps
 * no start values and adds the growth in progress since the previous step.
 */
#include "engine/action/Tween.h"

#include "engine/action/Timer.h"

namespace engine {

Tween::Tween(std::weak_ptr<AttributeTarget> target, std::vector<AttrValue> values, double seconds, EaseType ease,
             TweenMode mode)
    : target_(std::move(target)), values_(std::move(values)), duration_(seconds), ease_(ease), mode_(mode) {}

std::shared_ptr<Tween> Tween::seek(std::weak_ptr<AttributeTarget> target, std::vector<AttrValue> values, double seconds,
                                   EaseType ease) {
  return std::shared_ptr<Tween>(new Tween(std::move(target), std::move(values), seconds, ease, TweenMode::Seek));
}

std::shared_ptr<Tween> Tween::move(std::weak_ptr<AttributeTarget> target, std::vector<AttrValue> offsets,
                                   double seconds, EaseType ease) {
  return std::shared_ptr<Tween>(new Tween(std::move(target), std::move(offsets), seconds, ease, TweenMode::Move));
}

void Tween::onStart() {
  starts_.assign(values_.size(), 0.0);
  if (mode_ != TweenMode::Seek) return;
  if (auto target = target_.lock()) {
    // If the target is already gone the zeros stay, and onUpdate never uses them, since an expired
    // handle cannot lock again.
    for (std::size_t i = 0; i < values_.size(); ++i) starts_[i] = target->getAttr(values_[i].attr);
  }
}

void Tween::onUpdate(double dt) {
  time_ += dt;
  // Testing the duration first keeps a zero one out of the division below. The last step uses
  // exactly 1, so overshoot in time never carries a value past its goal.
  const bool end = duration_ <= 0.0 || time_ + Timer::kEpsilon >= duration_;
  const double eased = end ? 1.0 : ease(ease_, time_ / duration_);
  if (auto target = target_.lock()) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
      const AttrValue& v = values_[i];
      if (mode_ == TweenMode::Seek) {
        // Computed from the captured start, so anything else written to the attribute between
        // steps is overwritten.
        target->setAttr(v.attr, starts_[i] + (v.value - starts_[i]) * eased);
      } else {
        // Adds only this step's share, so other moves of the same attribute add up.
        target->setAttr(v.attr, target->getAttr(v.attr) + v.value * (eased - lastEased_));
      }
    }
  }
  // Kept up to date for Move, whose shares then sum to the whole offset: an offset of 10 at
  // progress 0.3 and then 1 adds 3 and 7.
  lastEased_ = eased;
  if (end) finish();
}

void Tween::onRestart() {
  time_ = 0.0;
  // A leftover 1 would make the first step of a repeated Move subtract nearly the whole offset.
  lastEased_ = 0.0;
  starts_.clear();
}

}  // namespace engine
