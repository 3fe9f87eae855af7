/*
 * Wraps each platform fixture in a PhysicsFixture, keeps the wrappers in creation order and turns
 * platform contacts into collision events. Every shape method ends in adopt, which applies the
 * default parameters before a caller's own can follow. Contacts come back through the handler set
 * by attachHandler, which finds the bodies through their platform owner and the wrappers through
 * wrapperOf, so it needs the owner that PhysicsWorld::addBody sets. Listeners run inside that
 * handler.
 */
#include "cv/physics/PhysicsBody.h"

#include <algorithm>

#include "cv/display/DisplayObject.h"
#include "engine/physics/Contact.h"

namespace cv {

// Built once, on first use. The mask and group stay absent, so adopting a fixture leaves those two
// at the platform's values.
const PhysicsFixtureParams& PhysicsBody::DEFAULT_FIXTURE_PARAMS() {
  static const PhysicsFixtureParams params = [] {
    PhysicsFixtureParams p;
    p.density = 1;
    p.friction = 0.3;
    p.restitution = 0;
    p.filter = PhysicsFixtureParams::Filter{std::uint16_t{1}, std::nullopt, std::nullopt};
    return p;
  }();
  return params;
}

const char* PhysicsBody::phaseName(engine::ContactPhase phase) {
  switch (phase) {
    case engine::ContactBegin: return PHASE_BEGIN;
    case engine::ContactEnd: return PHASE_END;
    case engine::ContactPostSolve: return PHASE_POST_SOLVE;
    default: return PHASE_PRE_SOLVE;
  }
}

// Wrappers are shared and may outlive the body; clearing the back pointer keeps a later destroy()
// on one from calling into a dead body.
PhysicsBody::~PhysicsBody() {
  for (auto& f : fixtures_) f->body_ = nullptr;
}

// An invalid platform fixture gives null and leaves the list unchanged. The defaults go in first,
// so a later copyParams with only friction 0.5 keeps density 1.
std::shared_ptr<PhysicsFixture> PhysicsBody::adopt(engine::Fixture fixture) {
  if (!fixture.isValid()) return nullptr;
  auto wrapped = std::make_shared<PhysicsFixture>(fixture, this);
  wrapped->copyParams(DEFAULT_FIXTURE_PARAMS());
  fixtures_.push_back(wrapped);
  return wrapped;
}

void PhysicsBody::forget(const PhysicsFixture* fixture) {
  std::erase_if(fixtures_, [fixture](const auto& f) { return f.get() == fixture; });
}

std::shared_ptr<PhysicsFixture> PhysicsBody::addCircle(double x, double y, double radius) {
  return adopt(body_.addCircle({x, y}, radius));
}

std::shared_ptr<PhysicsFixture> PhysicsBody::addRect(double xMin, double yMin, double xMax, double yMax) {
  return adopt(body_.addRect({xMin, yMin, xMax, yMax}));
}

std::shared_ptr<PhysicsFixture> PhysicsBody::addPolygon(const std::vector<engine::Vec2>& verts) {
  return adopt(body_.addPolygon(verts));
}

std::vector<std::shared_ptr<PhysicsFixture>> PhysicsBody::addEdges(const std::vector<engine::Vec2>& verts) {
  std::vector<std::shared_ptr<PhysicsFixture>> out;
  for (engine::Fixture f : body_.addEdges(verts)) {
    if (auto w = adopt(f)) out.push_back(w);
  }
  return out;
}

std::vector<std::shared_ptr<PhysicsFixture>> PhysicsBody::addPhysicsData(const std::vector<PhysicsShape>& shapes) {
  std::vector<std::shared_ptr<PhysicsFixture>> out;
  for (const PhysicsShape& s : shapes) {
    std::shared_ptr<PhysicsFixture> f;
    const auto* name = std::get_if<std::string>(&s.shape);
    // The radius is tested first, so a shape that has one becomes a circle whatever its shape
    // field says. A "circle" without a radius matches no branch and is skipped.
    if (s.radius) {
      engine::Vec2 c = s.center.value_or(engine::Vec2{});
      f = addCircle(c.x, c.y, *s.radius);
    } else if (name && *name == "rectangle") {
      f = addRect(s.xMin.value_or(0), s.yMin.value_or(0), s.xMax.value_or(0), s.yMax.value_or(0));
    } else if (const auto* points = std::get_if<std::vector<engine::Vec2>>(&s.shape)) {
      f = addPolygon(*points);
    }
    if (!f) continue;
    f->copyParams(s.params);
    out.push_back(f);
  }
  return out;
}

std::shared_ptr<PhysicsFixture> PhysicsBody::getFixtureAt(std::size_t i) const {
  // With three fixtures, 1 gives fixtures_[0], and both 0 and 4 give null.
  return i >= 1 && i <= fixtures_.size() ? fixtures_[i - 1] : nullptr;
}

std::shared_ptr<PhysicsFixture> PhysicsBody::findFixtureByName(const std::string& name) const {
  for (const auto& f : fixtures_) {
    if (f->getName() == name) return f;
  }
  return nullptr;
}

std::vector<std::shared_ptr<PhysicsFixture>> PhysicsBody::findFixturesByName(const std::string& name) const {
  std::vector<std::shared_ptr<PhysicsFixture>> out;
  for (const auto& f : fixtures_) {
    if (f->getName() == name) out.push_back(f);
  }
  return out;
}

std::shared_ptr<PhysicsFixture> PhysicsBody::wrapperOf(const engine::Fixture& fixture) const {
  for (const auto& f : fixtures_) {
    if (f->fixture() == fixture) return f;
  }
  return nullptr;
}

void PhysicsBody::addPos(double dx, double dy) {
  engine::Vec2 p = getPos();
  setPos(p.x + dx, p.y + dy);
}

bool PhysicsBody::addEventListener(const std::string& type, EventCallback callback, EventSource source,
                                   double priority) {
  bool added = EventDispatcher::addEventListener(type, std::move(callback), std::move(source), priority);
  if (type == Event::COLLISION) {
    // Runs whatever the dispatcher answered, so adding a listener again covers fixtures made
    // since.
    for (auto& f : fixtures_) attachHandler(*f);
  }
  return added;
}

void PhysicsBody::attachHandler(PhysicsFixture& fixture) {
  fixture.reportsCollisions_ = true;
  fixture.fixture().setContactHandler(
      [](engine::ContactPhase phase, engine::Fixture self, engine::Fixture other, engine::Contact& contact) {
        auto selfBody = self.body().ownerAs<PhysicsBody>();
        auto otherBody = other.body().ownerAs<PhysicsBody>();
        std::shared_ptr<PhysicsFixture> a = selfBody ? selfBody->wrapperOf(self) : nullptr;
        std::shared_ptr<PhysicsFixture> b = otherBody ? otherBody->wrapperOf(other) : nullptr;
        // Without a wrapper for its own fixture the handler reports nothing; a missing b still
        // goes out, as an empty fixtureB.
        if (!a) return;
        // When both fixtures report, the platform calls both handlers: one of them speaks for the
        // pair, so each body hears each phase once.
        if (b && b->reportsCollisions() && other.id() < self.id()) return;
        bool aListens = selfBody->hasEventListener(Event::COLLISION);
        bool bListens = otherBody && otherBody->hasEventListener(Event::COLLISION);
        if (!aListens && !bListens) return;
        Event e(Event::COLLISION);
        // fixtureA belongs to the body whose handler spoke, so the other body receives its own
        // fixture as fixtureB.
        Collision c{phase, a, b, &contact};
        auto keepA = selfBody;
        auto keepB = otherBody;
        if (aListens) selfBody->dispatchEvent(e, c);
        if (bListens) otherBody->dispatchEvent(e, c);
      });
}

void PhysicsBody::syncProp() {
  if (!prop_) return;
  engine::Vec2 p = getPos();
  prop_->setLoc(p.x, p.y);
  prop_->setRot(body_.angle());
}

}  // namespace cv
