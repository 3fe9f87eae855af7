#pragma once
// A body of a framework physics world: the platform body with its fixtures in a list (each made
// with the default fixture parameters), position access one coordinate at a time, an optional
// display object that follows it, and contacts turned into "collision" events.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cv/event/EventDispatcher.h"
#include "cv/physics/PhysicsFixture.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsOwner.h"

namespace engine {
class Contact;
}

namespace cv {

class DisplayObject;

// A shape to add: a circle (radius, centre), a rectangle (shape "rectangle" and bounds), a
// polygon (shape as its points); "circle" as the shape takes its radius from a prop's size.
struct PhysicsShape {
  std::optional<double> radius;
  std::optional<engine::Vec2> center;
  std::variant<std::monostate, std::string, std::vector<engine::Vec2>> shape;
  std::optional<double> xMin, yMin, xMax, yMax;
  PhysicsFixtureParams params;
};

class PhysicsBody : public EventDispatcher,
                    public engine::PhysicsOwner,
                    public std::enable_shared_from_this<PhysicsBody> {
public:
  static constexpr const char* PHASE_BEGIN = "begin";
  static constexpr const char* PHASE_END = "end";
  static constexpr const char* PHASE_POST_SOLVE = "postSolve";
  static constexpr const char* PHASE_PRE_SOLVE = "preSolve";

  // What a "collision" event carries; one record goes to both bodies.
  struct Collision {
    engine::ContactPhase phase = engine::ContactBegin;
    std::shared_ptr<PhysicsFixture> fixtureA;
    std::shared_ptr<PhysicsFixture> fixtureB;
    // The platform contact, valid only during the dispatch.
    engine::Contact* arbiter = nullptr;
  };

  // Applied to every fixture the body adds: density 1, friction 0.3, restitution 0, category 1.
  static const PhysicsFixtureParams& DEFAULT_FIXTURE_PARAMS();
  // The name of a phase: PHASE_BEGIN, PHASE_END, PHASE_POST_SOLVE or PHASE_PRE_SOLVE.
  static const char* phaseName(engine::ContactPhase phase);

  explicit PhysicsBody(engine::Body body) : body_(body) {}
  ~PhysicsBody() override;

  std::shared_ptr<PhysicsFixture> addCircle(double x, double y, double radius);
  std::shared_ptr<PhysicsFixture> addRect(double xMin, double yMin, double xMax, double yMax);
  std::shared_ptr<PhysicsFixture> addPolygon(const std::vector<engine::Vec2>& verts);
  // One segment fixture per pair of neighbouring points; answers them all.
  std::vector<std::shared_ptr<PhysicsFixture>> addEdges(const std::vector<engine::Vec2>& verts);
  // A fixture per description of a known form, each taking the description's parameters.
  std::vector<std::shared_ptr<PhysicsFixture>> addPhysicsData(const std::vector<PhysicsShape>& shapes);

  const std::vector<std::shared_ptr<PhysicsFixture>>& getFixtures() const { return fixtures_; }
  // The fixture at a position (from 1), or none.
  std::shared_ptr<PhysicsFixture> getFixtureAt(std::size_t i) const;
  std::shared_ptr<PhysicsFixture> findFixtureByName(const std::string& name) const;
  std::vector<std::shared_ptr<PhysicsFixture>> findFixturesByName(const std::string& name) const;
  // The list entry of a platform fixture, or none.
  std::shared_ptr<PhysicsFixture> wrapperOf(const engine::Fixture& fixture) const;

  engine::Vec2 getPos() const { return body_.position(); }
  void setPos(double x, double y) { body_.setPosition({x, y}); }
  void addPos(double dx, double dy);
  double getX() const { return getPos().x; }
  double getY() const { return getPos().y; }
  void setX(double x) { setPos(x, getY()); }
  void setY(double y) { setPos(getX(), y); }
  void setAngle(double degrees) { body_.setAngle(degrees); }

  // The dispatcher's operation; for "collision" every fixture the body has now also reports
  // its contacts (fixtures added later do not, until a collision listener is added again).
  bool addEventListener(const std::string& type, EventCallback callback, EventSource source = {},
                        double priority = Event::PRIORITY_DEFAULT);

  // The display object that follows the body, or none.
  const std::shared_ptr<DisplayObject>& prop() const { return prop_; }
  void setProp(std::shared_ptr<DisplayObject> prop) { prop_ = std::move(prop); }
  // Puts the prop at the body's position and angle.
  void syncProp();

  engine::Body& body() { return body_; }
  const engine::Body& body() const { return body_; }

private:
  friend class PhysicsFixture;
  std::shared_ptr<PhysicsFixture> adopt(engine::Fixture fixture);
  void forget(const PhysicsFixture* fixture);
  void attachHandler(PhysicsFixture& fixture);

  engine::Body body_;
  std::vector<std::shared_ptr<PhysicsFixture>> fixtures_;
  std::shared_ptr<DisplayObject> prop_;
};

}  // namespace cv
