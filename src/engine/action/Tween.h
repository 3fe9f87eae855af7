#pragma once
// Tweens: actions that drive attributes of an AttributeTarget over a duration with an ease curve.
#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Attribute.h"
#include "engine/action/Ease.h"

namespace engine {

// One attribute and the value a tween takes it to (seek) or by (move).
struct AttrValue {
  int attr = 0;
  double value = 0.0;
};

// How a tween treats its values.
enum class TweenMode {
  Seek,  // absolute: from the value found on the first step to the given value
  Move,  // additive: adds the given offset over the duration; moves on one attribute compose
};

// A tween of one or more attributes of a target held by a weak handle. A target that dies stops
// receiving values, but the tween still runs its time, so whatever waits on it finishes on time.
class Tween : public Action {
public:
  // A tween towards absolute values; start values are captured on its first step.
  static std::shared_ptr<Tween> seek(std::weak_ptr<AttributeTarget> target, std::vector<AttrValue> values,
                                     double seconds, EaseType ease = kDefaultEase);
  // A tween adding offsets over the duration, composing with other moves of the same attributes.
  static std::shared_ptr<Tween> move(std::weak_ptr<AttributeTarget> target, std::vector<AttrValue> offsets,
                                     double seconds, EaseType ease = kDefaultEase);

  // The duration in seconds.
  double duration() const { return duration_; }
  // The ease curve.
  EaseType easeType() const { return ease_; }
  // Seek or move.
  TweenMode mode() const { return mode_; }

protected:
  Tween(std::weak_ptr<AttributeTarget> target, std::vector<AttrValue> values, double seconds, EaseType ease,
        TweenMode mode);
  void onStart() override;
  void onUpdate(double dt) override;
  bool isBusy() const override { return !isFinished(); }
  void onRestart() override;

private:
  std::weak_ptr<AttributeTarget> target_;
  std::vector<AttrValue> values_;
  std::vector<double> starts_;  // seek: captured start values
  double duration_;
  EaseType ease_;
  TweenMode mode_;
  double time_ = 0.0;
  double lastEased_ = 0.0;  // move: the eased progress already applied
};

}  // namespace engine
