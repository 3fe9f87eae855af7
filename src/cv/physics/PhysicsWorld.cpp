/*
 * Makes bodies in a platform world and moves the display objects tied to them after their bodies.
 * The addBody overload taking a type links a platform body to its PhysicsBody, the other makers
 * build on it, and syncProps visits the bodies still alive through weak references. Stepping is
 * either by hand with step or driven by an action tree through start, where a coroutine does the
 * syncing until stop.
 */
#include "cv/physics/PhysicsWorld.h"

#include <algorithm>

#include "cv/core/Assert.h"
#include "cv/display/DisplayObject.h"
#include "engine/action/ActionTree.h"
#include "engine/action/Coroutine.h"

namespace cv {

const std::map<std::string, engine::BodyType>& PhysicsWorld::BODY_TYPES() {
  static const std::map<std::string, engine::BodyType> types{{"dynamic", engine::BodyType::Dynamic},
                                                             {"static", engine::BodyType::Static},
                                                             {"kinematic", engine::BodyType::Kinematic}};
  return types;
}

std::optional<engine::BodyType> PhysicsWorld::bodyType(const std::string& name) {
  auto it = BODY_TYPES().find(name);
  if (it == BODY_TYPES().end()) return std::nullopt;
  return it->second;
}

PhysicsWorld::PhysicsWorld(const Params& params, const engine::Log* log) : world_(engine::PhysicsWorld::create(log)) {
  copyParams(params);
}

// The syncing coroutine captures this, so it has to be stopped before the world goes.
PhysicsWorld::~PhysicsWorld() { stop(); }

void PhysicsWorld::copyParams(const Params& params) {
  if (params.unitsToMeters) world_->setUnitsToMeters(*params.unitsToMeters);
  if (params.gravity) world_->setGravity(*params.gravity);
}

std::shared_ptr<PhysicsBody> PhysicsWorld::addBody(engine::BodyType type) {
  auto body = std::make_shared<PhysicsBody>(world_->addBody(type));
  // Contact handlers get from a platform fixture back to this PhysicsBody through the owner.
  body->body().setOwner(body);
  // Each add drops entries whose body is gone; the list itself keeps no body alive.
  std::erase_if(bodies_, [](const auto& b) { return b.expired(); });
  bodies_.push_back(body);
  return body;
}

engine::Result<std::shared_ptr<PhysicsBody>> PhysicsWorld::addBody(const std::string& typeName) {
  auto type = bodyType(typeName);
  if (!type) return engine::fail("the physics world has no body type \"" + typeName + "\"");
  return addBody(*type);
}

std::shared_ptr<PhysicsBody> PhysicsWorld::createRect(double left, double top, double width, double height,
                                                      const PhysicsFixtureParams& params, engine::BodyType type) {
  auto body = addBody(type);
  if (auto f = body->addRect(0, 0, width, height)) f->copyParams(params);
  body->setPos(left, top);
  // Comes after copyParams so that the mass follows the density given there.
  body->body().resetMassData();
  return body;
}

std::shared_ptr<PhysicsBody> PhysicsWorld::createBodyFromProp(const std::shared_ptr<DisplayObject>& prop,
                                                              engine::BodyType type, std::vector<PhysicsShape> shapes) {
  require(prop != nullptr, "createBodyFromProp needs a prop");
  // An empty list becomes one default shape, which the loop turns into a rectangle.
  if (shapes.empty()) shapes.emplace_back();
  auto body = addBody(type);
  double w = prop->getWidth(), h = prop->getHeight();
  for (PhysicsShape& s : shapes) {
    // A shape with only a radius is also named a rectangle here, but addPhysicsData tests the
    // radius first and still makes a circle.
    if (std::holds_alternative<std::monostate>(s.shape)) s.shape = std::string("rectangle");
    const auto* name = std::get_if<std::string>(&s.shape);
    if (name && *name == "rectangle") {
      // Only missing bounds are filled: a 40 by 20 prop gives (-20, -10) to (20, 10).
      s.xMin = s.xMin.value_or(-w / 2);
      s.yMin = s.yMin.value_or(-h / 2);
      s.xMax = s.xMax.value_or(w / 2);
      s.yMax = s.yMax.value_or(h / 2);
    } else if (name && *name == "circle") {
      // Half the width alone sets a missing radius, 20 for that same prop.
      s.radius = s.radius.value_or(w / 2);
      s.center = s.center.value_or(engine::Vec2{});
    }
  }
  (void)body->addPhysicsData(shapes);
  engine::Vec2 at = prop->getLoc();
  body->setPos(at.x, at.y);
  body->setProp(prop);
  body->body().resetMassData();
  body->syncProp();
  return body;
}

void PhysicsWorld::syncProps() {
  for (const auto& weak : bodies_) {
    if (auto b = weak.lock()) b->syncProp();
  }
}

void PhysicsWorld::step(double dt) {
  world_->step(dt);
  syncProps();
}

void PhysicsWorld::start(engine::ActionTree& tree) {
  world_->start(tree);
  // A repeated start while the coroutine is active adds no second one.
  if (auto running = syncer_.lock(); running && running->isActive()) return;
  auto syncer = engine::Coroutine::create([this] {
    syncProps();
    return false;
  });
  syncer->attach(tree.root());
  syncer_ = syncer;
}

void PhysicsWorld::stop() {
  world_->stop();
  if (auto s = syncer_.lock()) s->stop();
}

}  // namespace cv
