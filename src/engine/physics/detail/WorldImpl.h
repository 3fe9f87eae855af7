#pragma once
// The inside of a physics world: the Box2D world, the records behind every handle and the queue
// of changes that wait for the end of a step. Only the physics sources include this file.
#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Types.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/PhysicsOwner.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Log;
class PhysicsWorld;
}  // namespace engine

namespace engine::physics_detail {

// One body; `body` is null while its creation waits for the end of a step.
struct BodyRec {
  std::uint64_t id = 0;
  b2Body* body = nullptr;
  BodyType type = BodyType::Static;
  Vec2 position;       // where a pending body will be made
  double angle = 0.0;  // degrees
  std::weak_ptr<PhysicsOwner> owner;
  std::vector<std::uint64_t> fixtures;
  std::vector<std::uint64_t> joints;
  bool dying = false;  // destruction asked for
};

// The outline of a fixture, checked before it is made.
struct ShapeSpec {
  ShapeType type = ShapeType::Circle;
  Vec2 center;               // circle
  double radius = 0.0;       // circle
  std::vector<Vec2> points;  // polygon, edge (two), chain
  bool closed = false;       // chain
};

// One fixture and the Box2D fixtures that make it.
struct FixtureRec {
  std::uint64_t id = 0;
  std::uint64_t body = 0;
  ShapeSpec shape;
  FixtureDef def;  // the values in force (kept while pending, mirrored afterwards)
  std::vector<b2Fixture*> parts;
  std::shared_ptr<const ContactHandler> handler;
  unsigned phases = 0;
};

// One joint; `joint` is null while its creation waits.
struct JointRec {
  std::uint64_t id = 0;
  b2Joint* joint = nullptr;
  std::uint64_t bodyA = 0;
  std::uint64_t bodyB = 0;
  Vec2 anchor;  // world anchor of a weld, design units
  double stiffness = 0.0;
  double damping = 0.0;
};

struct WorldImpl : public b2ContactListener, public b2DestructionListener {
  WorldImpl(PhysicsWorld* owner, const Log* log);
  ~WorldImpl() override;

  // Counts a section in which Box2D may call back; the outermost one runs the queue at its end.
  class BusyScope {
  public:
    explicit BusyScope(WorldImpl& w) : w_(w) { ++w_.busy; }
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    WorldImpl& w_;
  };

  // Runs a change now, or queues it when the world is inside a step or callback and the change
  // is structural, or when the body it acts on is not made yet.
  void run(bool structural, bool pending, std::function<void()> op);
  // Runs every queued change, in order, including those that the changes queue in turn.
  void flush();

  BodyRec* findBody(std::uint64_t id) const;
  FixtureRec* findFixture(std::uint64_t id) const;
  JointRec* findJoint(std::uint64_t id) const;

  // The operations behind the handles; each acts on a record that exists now.
  void makeBody(BodyRec& rec);
  void makeFixture(FixtureRec& rec);
  void makeJoint(JointRec& rec);
  void destroyBodyNow(std::uint64_t id);
  void destroyFixtureNow(std::uint64_t id);
  void destroyJointNow(std::uint64_t id);

  // Checks an outline; answers an empty text when it can be made, else the reason.
  std::string checkShape(const ShapeSpec& spec) const;
  // Records an error and writes it to the log.
  void fail(const std::string& message);

  b2Vec2 toMeters(Vec2 v) const { return b2Vec2(static_cast<float>(v.x * scale), static_cast<float>(v.y * scale)); }
  Vec2 toUnits(b2Vec2 v) const { return Vec2(v.x / scale, v.y / scale); }

  // Contact listener: routes each phase to the handlers of both fixtures.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
  // Destruction listener: forgets joints and fixtures that Box2D removes with their body.
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  void dispatch(ContactPhase phase, b2Contact* contact, const b2ContactImpulse* impulse);

  PhysicsWorld* owner;
  const Log* log;
  b2World world;
  double scale = 1.0;  // metres per design unit
  int velocityIterations = 8;
  int positionIterations = 3;
  int busy = 0;
  bool stepping = false;
  bool flushing = false;
  std::vector<std::function<void()>> queue;
  std::unordered_map<std::uint64_t, std::unique_ptr<BodyRec>> bodies;
  std::unordered_map<std::uint64_t, std::unique_ptr<FixtureRec>> fixtures;
  std::unordered_map<std::uint64_t, std::unique_ptr<JointRec>> joints;
  std::uint64_t nextId = 1;
  std::string lastError;
};

// Reaches the inside of a world from the handles.
struct Access {
  static WorldImpl* impl(PhysicsWorld& world);
};

}  // namespace engine::physics_detail
