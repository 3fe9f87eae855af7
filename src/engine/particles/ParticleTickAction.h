#pragma once
// An action that runs a particle system's or emitter's work once per step, under the action
// tree's root that was current when it started, so a pause freezes it.
#include <functional>
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class ParticleTickAction : public Action {
public:
  // Runs tick with each step's time; the action finishes when tick answers false (its owner is gone).
  static std::shared_ptr<ParticleTickAction> create(std::function<bool(double)> tick);

protected:
  explicit ParticleTickAction(std::function<bool(double)> tick) : tick_(std::move(tick)) {}
  void onUpdate(double dt) override;
  bool isBusy() const override { return alive_; }

private:
  std::function<bool(double)> tick_;
  bool alive_ = true;
};

}  // namespace engine
