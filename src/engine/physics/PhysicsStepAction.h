#pragma once
// The action that steps a physics world: it hangs under the action tree's root that was current
// when the world started, so a pause (a root swap) stops the world with everything else.
#include <memory>

#include "engine/action/Action.h"

namespace engine {

class PhysicsWorld;

class PhysicsStepAction : public Action {
public:
  // An action that steps the given world by each step's time; it finishes once the world is gone.
  static std::shared_ptr<PhysicsStepAction> create(std::weak_ptr<PhysicsWorld> world);

protected:
  explicit PhysicsStepAction(std::weak_ptr<PhysicsWorld> world) : world_(std::move(world)) {}
  void onUpdate(double dt) override;
  bool isBusy() const override { return !world_.expired(); }

private:
  std::weak_ptr<PhysicsWorld> world_;
};

}  // namespace engine
