/*
 * Locks the weak world reference on every update and steps that world by dt, doing nothing once
 * the world is gone.
 */
#include "engine/physics/PhysicsStepAction.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::shared_ptr<PhysicsStepAction> PhysicsStepAction::create(std::weak_ptr<PhysicsWorld> world) {
  return std::shared_ptr<PhysicsStepAction>(new PhysicsStepAction(std::move(world)));
}

void PhysicsStepAction::onUpdate(double dt) {
  if (auto world = world_.lock()) world->step(dt);
}

}  // namespace engine
