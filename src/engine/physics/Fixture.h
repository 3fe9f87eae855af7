#pragma once
// A plain handle to a fixture (a shape with material and filter) of a body. Safe to use after
// the fixture, its body or the world is gone.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;
class Body;
class Contact;
class Fixture;
namespace physics_detail {
struct WorldImpl;
}

// Called for a contact of the fixture it is attached to, with that fixture first and the other
// party second. The contact is valid only during the call.
using ContactHandler = std::function<void(ContactPhase phase, Fixture self, Fixture other, Contact& contact)>;

class Fixture {
public:
  // An empty handle that refers to no fixture.
  Fixture() = default;

  // True while the fixture exists (also while its creation waits for the end of a step).
  bool isValid() const;
  // The fixture's id, unique within its world; 0 for an empty handle.
  std::uint64_t id() const { return id_; }
  // The body that holds the fixture (an empty handle when there is none).
  Body body() const;
  // The kind of shape.
  ShapeType shapeType() const;

  // The density in kilograms per square metre.
  double density() const;
  // Sets the density; the body's mass changes only when it is recomputed.
  void setDensity(double density);
  // The friction coefficient.
  double friction() const;
  // Sets the friction coefficient for new contacts.
  void setFriction(double friction);
  // The restitution (bounciness).
  double restitution() const;
  // Sets the restitution for new contacts.
  void setRestitution(double restitution);
  // True when the fixture only reports contacts and pushes nothing.
  bool isSensor() const;
  // Makes the fixture a sensor or a solid shape (deferred while the world steps).
  void setSensor(bool sensor);
  // The collision filter.
  CollisionFilter filter() const;
  // Replaces the collision filter (deferred while the world steps).
  void setFilter(CollisionFilter filter);

  // Attaches a handler for the given phases (a mask of ContactPhase bits), replacing any earlier
  // one; an empty function removes it.
  void setContactHandler(ContactHandler handler, unsigned phases = ContactAllPhases);

  // Destroys the fixture (deferred while the world steps). Harmless when repeated.
  void destroy();

  // True when both handles refer to the same fixture of the same world.
  bool operator==(const Fixture& o) const {
    return id_ == o.id_ && !world_.owner_before(o.world_) && !o.world_.owner_before(world_);
  }

private:
  friend class PhysicsWorld;
  friend class Body;
  friend struct physics_detail::WorldImpl;
  Fixture(std::weak_ptr<PhysicsWorld> world, std::uint64_t id) : world_(std::move(world)), id_(id) {}

  std::weak_ptr<PhysicsWorld> world_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
