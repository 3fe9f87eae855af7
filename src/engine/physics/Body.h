#pragma once
// A plain handle to a body of a physics world. It stays safe to use after the body or the world
// is gone: queries then answer neutral values and changes do nothing.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Types.h"
#include "engine/physics/PhysicsOwner.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;
class Fixture;

class Body {
public:
  // An empty handle that refers to no body.
  Body() = default;

  // True while the body exists (also while its creation waits for the end of a step).
  bool isValid() const;
  // The body's id, unique within its world; 0 for an empty handle.
  std::uint64_t id() const { return id_; }
  // The world that holds the body, or none once the world is gone.
  std::shared_ptr<PhysicsWorld> world() const { return world_.lock(); }

  // The body's kind.
  BodyType type() const;
  // Changes the body's kind (deferred while the world steps).
  void setType(BodyType type);

  // The origin of the body in design units.
  Vec2 position() const;
  // Moves the body, keeping its angle (a teleport: deferred while the world steps).
  void setPosition(Vec2 position);
  // The body's angle in degrees.
  double angle() const;
  // Turns the body, keeping its position (deferred while the world steps).
  void setAngle(double degrees);
  // Moves and turns the body at once (deferred while the world steps).
  void setTransform(Vec2 position, double degrees);
  // The centre of mass in world design units.
  Vec2 worldCenter() const;

  // The velocity in design units per second.
  Vec2 linearVelocity() const;
  // Sets the velocity in design units per second.
  void setLinearVelocity(Vec2 velocity);
  // The angular velocity in degrees per second.
  double angularVelocity() const;
  // Sets the angular velocity in degrees per second.
  void setAngularVelocity(double degreesPerSecond);
  // Applies an impulse (kilograms times design units per second) at the centre of mass.
  void applyLinearImpulse(Vec2 impulse);
  // Applies an impulse at a world point (design units).
  void applyLinearImpulse(Vec2 impulse, Vec2 point);
  // Applies a force (kilograms times design units per second squared) at the centre of mass for
  // the next step.
  void applyForce(Vec2 force);
  // Applies a force at a world point for the next step.
  void applyForce(Vec2 force, Vec2 point);

  // The mass in kilograms.
  double mass() const;
  // The rotational inertia about the centre of mass, in kilograms times square design units.
  double inertia() const;
  // Sets the mass directly; an inertia of 0 leaves the body without rotational inertia, so
  // contacts do not turn it (deferred while the world steps).
  void setMassData(double mass, double inertia = 0.0, Vec2 localCenter = {});
  // Recomputes the mass from the densities of the fixtures (deferred while the world steps).
  void resetMassData();

  // Sets the linear damping (per second).
  void setLinearDamping(double damping);
  // Sets the angular damping (per second).
  void setAngularDamping(double damping);
  // Keeps the body from turning.
  void setFixedRotation(bool fixed);
  // Marks a fast body for continuous collision against other dynamic bodies.
  void setBullet(bool bullet);
  // Scales the world's gravity for this body.
  void setGravityScale(double scale);
  // Wakes the body or lets it sleep.
  void setAwake(bool awake);
  // True while the body is awake.
  bool isAwake() const;
  // Takes the body out of the simulation or puts it back (deferred while the world steps).
  void setEnabled(bool enabled);
  // True while the body takes part in the simulation.
  bool isEnabled() const;

  // Adds a circle of the given radius centred at a local point.
  Fixture addCircle(Vec2 center, double radius, const FixtureDef& def = {});
  // Adds an axis-aligned rectangle given in local coordinates.
  Fixture addRect(Rect rect, const FixtureDef& def = {});
  // Adds a convex polygon of 3 to 8 local points; an invalid outline adds nothing and is logged.
  Fixture addPolygon(std::span<const Vec2> vertices, const FixtureDef& def = {});
  // Adds a straight segment between two local points; it collides on both sides.
  Fixture addEdge(Vec2 a, Vec2 b, const FixtureDef& def = {});
  // Adds one segment fixture per pair of consecutive points.
  std::vector<Fixture> addEdges(std::span<const Vec2> vertices, const FixtureDef& def = {});
  // Adds a chain of segments through the points; a closed chain joins the last point to the
  // first (a repeated closing point is accepted). A chain collides on one side: a closed one on
  // its inside, whichever way it is wound (it holds the bodies within it); an open one on the
  // left of its direction as seen on screen (laid left to right, it is a floor).
  Fixture addChain(std::span<const Vec2> vertices, bool closed, const FixtureDef& def = {});
  // The body's fixtures, in the order added.
  std::vector<Fixture> fixtures() const;

  // Links the body to its owner's record (held weakly).
  void setOwner(std::weak_ptr<PhysicsOwner> owner);
  // The owner's record, or none when there is none or it is gone.
  std::shared_ptr<PhysicsOwner> owner() const;
  // The owner's record as the given type, or none when it is of another type.
  template <class T>
  std::shared_ptr<T> ownerAs() const {
    return std::dynamic_pointer_cast<T>(owner());
  }

  // Destroys the body with its fixtures and joints (deferred while the world steps). Its owner
  // link is cleared first, so the end of its contacts reaches no handler. Harmless when repeated.
  void destroy();

  // True when both handles refer to the same body of the same world.
  bool operator==(const Body& o) const {
    return id_ == o.id_ && !world_.owner_before(o.world_) && !o.world_.owner_before(world_);
  }

private:
  friend class PhysicsWorld;
  friend class Fixture;
  friend class Joint;
  Body(std::weak_ptr<PhysicsWorld> world, std::uint64_t id) : world_(std::move(world)), id_(id) {}
  static Fixture fixtureHandle(const std::weak_ptr<PhysicsWorld>& world, std::uint64_t id);

  std::weak_ptr<PhysicsWorld> world_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
