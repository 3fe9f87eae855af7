#pragma once
// The rigid-body world. Everything is exchanged in design units (positions, velocities, forces,
// impulses, gravity) and converted with the world's scale of metres per design unit; angles are
// in degrees. The world creates, owns and destroys bodies, fixtures and joints; callers hold
// plain handles. Changes that the simulation cannot take while it steps (creations,
// destructions, joint removals, teleports, filter and type changes) are queued and run in the
// order asked right after the step.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/action/ActionTree.h"
#include "engine/core/Types.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsOwner.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Log;

namespace physics_detail {
struct WorldImpl;
struct Access;
}  // namespace physics_detail

class PhysicsWorld : public std::enable_shared_from_this<PhysicsWorld> {
public:
  // A world with no gravity and one metre per design unit. Errors (such as an invalid polygon)
  // are written to the log when one is given; it must outlive the world.
  static std::shared_ptr<PhysicsWorld> create(const Log* log = nullptr);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Sets the gravity in design units per second squared, converted with the scale in force now
  // (the world keeps it in metres, so a later scale change changes its value in design units).
  void setGravity(Vec2 unitsPerSecond2);
  // The gravity in design units per second squared at the current scale.
  Vec2 gravity() const;
  // Sets how many metres one design unit is. Bodies keep their place in metres.
  void setUnitsToMeters(double metersPerUnit);
  // How many metres one design unit is.
  double unitsToMeters() const;
  // Sets the solver's velocity and position iterations per step.
  void setIterations(int velocityIterations, int positionIterations);

  // Makes a body at a position (design units) and angle (degrees).
  Body addBody(BodyType type, Vec2 position = {}, double angleDegrees = 0.0);
  // Welds two bodies together at a world anchor point (design units), keeping their present
  // relative placement.
  Joint addWeldJoint(Body a, Body b, Vec2 anchor, WeldJointDef def = {});

  // Starts stepping the world with an action under the tree's current root; harmless while it
  // already runs.
  void start(ActionTree& tree);
  // Stops stepping the world; harmless when it does not run.
  void stop();
  // True while the stepping action exists and has not been stopped.
  bool isRunning() const;

  // Advances the simulation by dt seconds, then runs the changes queued during the step.
  // Ignored when called from inside a step.
  void step(double dt);
  // True while the simulation steps (contact handlers run then).
  bool isStepping() const;

  // The number of live bodies (pending creations included).
  std::size_t bodyCount() const;
  // The number of live joints (pending creations included).
  std::size_t jointCount() const;
  // The number of changes waiting for the end of the step.
  std::size_t pendingChanges() const;
  // The last error text, empty when none.
  const std::string& lastError() const;

private:
  friend class Body;
  friend class Fixture;
  friend class Joint;
  friend struct physics_detail::Access;
  explicit PhysicsWorld(const Log* log);

  std::unique_ptr<physics_detail::WorldImpl> impl_;
  std::weak_ptr<Action> stepper_;
};

}  // namespace engine
