#pragma once
// A framework physics world: the platform world with default gravity and unit scale, bodies
// made by type name, and bodies built around display objects, which follow them.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cv/event/EventDispatcher.h"
#include "engine/core/Result.h"
#include "cv/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
class Action;
class ActionTree;
class Log;
}  // namespace engine

namespace cv {

class DisplayObject;

class PhysicsWorld : public EventDispatcher {
public:
  struct Params {
    std::optional<engine::Vec2> gravity;
    std::optional<double> unitsToMeters;
  };
  // Gravity (0, 10) towards growing y (down the screen) and 0.06 metres per world unit.
  static Params DEFAULT_PARAMS() { return {engine::Vec2{0, 10}, 0.06}; }
  // The body types by name: "dynamic", "static", "kinematic".
  static const std::map<std::string, engine::BodyType>& BODY_TYPES();
  // The body type of a name of BODY_TYPES, or none.
  static std::optional<engine::BodyType> bodyType(const std::string& name);

  // A new world with the parameters (only those present change the platform's defaults).
  explicit PhysicsWorld(const Params& params = DEFAULT_PARAMS(), const engine::Log* log = nullptr);
  ~PhysicsWorld() override;

  // Sets the unit scale, then the gravity (in world units at that scale), each when present.
  void copyParams(const Params& params);

  std::shared_ptr<PhysicsBody> addBody(engine::BodyType type = engine::BodyType::Dynamic);
  // A body of a named type. A text that names no type of BODY_TYPES is no type value of the
  // platform world either (the other overload takes those): no body is made, and the answer is
  // an error naming the text.
  engine::Result<std::shared_ptr<PhysicsBody>> addBody(const std::string& typeName);
  // A body with one rectangle fixture from (0, 0) to (width, height) taking the parameters,
  // placed at (left, top), its mass recomputed.
  std::shared_ptr<PhysicsBody> createRect(double left, double top, double width, double height,
                                          const PhysicsFixtureParams& params = {},
                                          engine::BodyType type = engine::BodyType::Dynamic);
  // A body around the prop: the shapes (one rectangle over the prop's size when none) centred
  // on the body's origin, where the prop's centre is put; the prop then follows the body.
  std::shared_ptr<PhysicsBody> createBodyFromProp(const std::shared_ptr<DisplayObject>& prop, engine::BodyType type,
                                                  std::vector<PhysicsShape> shapes = {});

  // Steps the world by dt and moves every prop after its body.
  void step(double dt);
  // Steps once per simulation step with actions under the tree's current root.
  void start(engine::ActionTree& tree);
  void stop();

  engine::PhysicsWorld& world() { return *world_; }
  const std::shared_ptr<engine::PhysicsWorld>& worldPtr() const { return world_; }

private:
  void syncProps();

  std::shared_ptr<engine::PhysicsWorld> world_;
  std::vector<std::weak_ptr<PhysicsBody>> bodies_;
  std::weak_ptr<engine::Action> syncer_;
};

}  // namespace cv
