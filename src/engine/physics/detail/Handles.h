#pragma once
// Resolving a handle to its world and record for the duration of one call.
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics_detail {

// Holds the world alive while a handle's call runs and finds the record behind the handle.
template <class Rec>
struct HandleScope {
  std::shared_ptr<PhysicsWorld> keep;
  WorldImpl* w = nullptr;
  Rec* rec = nullptr;

  HandleScope(const std::weak_ptr<PhysicsWorld>& world, std::uint64_t id) : keep(world.lock()) {
    if (!keep || id == 0) return;
    w = Access::impl(*keep);
    if constexpr (std::is_same_v<Rec, BodyRec>) rec = w->findBody(id);
    if constexpr (std::is_same_v<Rec, FixtureRec>) rec = w->findFixture(id);
    if constexpr (std::is_same_v<Rec, JointRec>) rec = w->findJoint(id);
  }
  explicit operator bool() const { return rec != nullptr; }
};

}  // namespace engine::physics_detail
