#pragma once
// Step curves: keyed values of one attribute over time, stepping or interpolating linearly.
#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Attribute.h"
#include "engine/action/Timer.h"

namespace engine {

// How values between keys are found.
enum class CurveMode {
  Step,    // the value of the last key at or before the time
  Linear,  // linear interpolation between neighbouring keys
};

// One key of a curve.
struct CurveKey {
  double time = 0.0;
  double value = 0.0;
};

// An action that writes a curve's value into one attribute of a target each step (the deck index
// for sprite sheets, for instance). Once: ends at its span; Loop: starts over at its span.
class StepCurve : public Action {
public:
  // A curve of the given keys (sorted by time here), driving attr of target.
  static std::shared_ptr<StepCurve> create(std::weak_ptr<AttributeTarget> target, int attr, std::vector<CurveKey> keys,
                                           CurveMode curveMode = CurveMode::Step,
                                           TimerMode timerMode = TimerMode::Once);

  // The value of the curve at time t (the first key's before it, the last key's after it).
  double valueAt(double t) const;
  // Sets the span in seconds (by default the last key's time).
  void setSpan(double seconds) { span_ = seconds; }
  // The span in seconds.
  double span() const { return span_; }
  // The keys, sorted by time.
  const std::vector<CurveKey>& keys() const { return keys_; }

protected:
  StepCurve(std::weak_ptr<AttributeTarget> target, int attr, std::vector<CurveKey> keys, CurveMode curveMode,
            TimerMode timerMode);
  void onStart() override;
  void onUpdate(double dt) override;
  bool isBusy() const override { return !isFinished(); }
  void onRestart() override { time_ = 0.0; }

private:
  void apply(double t);

  std::weak_ptr<AttributeTarget> target_;
  int attr_;
  std::vector<CurveKey> keys_;
  CurveMode curveMode_;
  TimerMode timerMode_;
  double span_ = 0.0;
  double time_ = 0.0;
};

}  // namespace engine
