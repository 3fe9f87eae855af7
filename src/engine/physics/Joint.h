#pragma once
// A plain handle to a joint between two bodies. Safe to use after the joint, one of its bodies
// or the world is gone.
#include <cstdint>
#include <memory>

namespace engine {

class PhysicsWorld;
class Body;

class Joint {
public:
  // An empty handle that refers to no joint.
  Joint() = default;

  // True while the joint exists (also while its creation waits for the end of a step).
  bool isValid() const;
  // The joint's id, unique within its world; 0 for an empty handle.
  std::uint64_t id() const { return id_; }
  // The first body of the joint.
  Body bodyA() const;
  // The second body of the joint.
  Body bodyB() const;
  // Removes the joint (deferred while the world steps). Harmless when repeated.
  void destroy();

private:
  friend class PhysicsWorld;
  Joint(std::weak_ptr<PhysicsWorld> world, std::uint64_t id) : world_(std::move(world)), id_(id) {}

  std::weak_ptr<PhysicsWorld> world_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
