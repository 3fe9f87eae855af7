#pragma once
// The base of every record that a physics body links back to.

namespace engine {

// A body keeps a weak link to its owner's record; contact handlers find the other party's record
// through it. Records derive from this so the link can be checked with a dynamic cast.
class PhysicsOwner {
public:
  virtual ~PhysicsOwner() = default;
};

}  // namespace engine
