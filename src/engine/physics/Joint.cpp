/*
 * Answers joint handles from the world's joint record, which names the two bodies by id, and hands
 * removal to the world's run.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Handles.h"

namespace engine {

using physics_detail::JointRec;
using physics_detail::WorldImpl;
using Scope = physics_detail::HandleScope<JointRec>;

bool Joint::isValid() const { return static_cast<bool>(Scope(world_, id_)); }

Body Joint::bodyA() const {
  Scope s(world_, id_);
  // The returned handle may itself be invalid if that body is gone.
  return s ? Body(world_, s.rec->bodyA) : Body();
}

Body Joint::bodyB() const {
  Scope s(world_, id_);
  return s ? Body(world_, s.rec->bodyB) : Body();
}

void Joint::destroy() {
  Scope s(world_, id_);
  if (!s) return;
  WorldImpl* w = s.w;
  const std::uint64_t id = id_;
  // Captures the id, not the handle, which may not outlive the step.
  w->run(true, false, [w, id] { w->destroyJointNow(id); });
}

}  // namespace engine
