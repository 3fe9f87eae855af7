/*
 * Serves fixture handles from two places: the world's record, which holds the settings and the
 * contact handler, and the Box2D parts built from it. Getters read the record; setters write it
 * first and then pass the value to the parts through change(), now or after the step. So a getter
 * shows a new value at once, even while Box2D still waits for it.
 */
#include "engine/physics/Fixture.h"

#include <cmath>

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Handles.h"

namespace engine {

using physics_detail::FixtureRec;
using physics_detail::WorldImpl;
using Scope = physics_detail::HandleScope<FixtureRec>;

namespace {

// Runs a change on every Box2D part of a fixture, now or after the step.
template <class F>
void change(Scope& s, std::uint64_t id, bool structural, F f) {
  // One fixture may stand for several Box2D parts; an empty list means that they have not been
  // made yet. The closure looks the record up again by id, since it may be gone when the change
  // runs.
  WorldImpl* w = s.w;
  w->run(structural, s.rec->parts.empty(), [w, id, f] {
    if (FixtureRec* r = w->findFixture(id)) {
      for (b2Fixture* part : r->parts) f(*part);
    }
  });
}

}  // namespace

bool Fixture::isValid() const { return static_cast<bool>(Scope(world_, id_)); }

Body Fixture::body() const {
  Scope s(world_, id_);
  return s ? Body(world_, s.rec->body) : Body();
}

ShapeType Fixture::shapeType() const {
  Scope s(world_, id_);
  return s ? s.rec->shape.type : ShapeType::Circle;
}

double Fixture::density() const {
  Scope s(world_, id_);
  return s ? s.rec->def.density : 0.0;
}

void Fixture::setDensity(double density) {
  Scope s(world_, id_);
  if (!s) return;
  // The negated comparison also turns away NaN; a refused density leaves the old one in place.
  if (!(density >= 0.0) || !std::isfinite(density)) {
    s.w->fail("the density must be 0 or more");
    return;
  }
  s.rec->def.density = density;
  change(s, id_, false, [density](b2Fixture& f) { f.SetDensity(static_cast<float>(density)); });
}

double Fixture::friction() const {
  Scope s(world_, id_);
  return s ? s.rec->def.friction : 0.0;
}

void Fixture::setFriction(double friction) {
  Scope s(world_, id_);
  if (!s) return;
  s.rec->def.friction = friction;
  // Box2D mixes friction into a contact when the contact is created, so existing contacts keep
  // their value.
  change(s, id_, false, [friction](b2Fixture& f) { f.SetFriction(static_cast<float>(friction)); });
}

double Fixture::restitution() const {
  Scope s(world_, id_);
  return s ? s.rec->def.restitution : 0.0;
}

void Fixture::setRestitution(double restitution) {
  Scope s(world_, id_);
  if (!s) return;
  s.rec->def.restitution = restitution;
  change(s, id_, false, [restitution](b2Fixture& f) { f.SetRestitution(static_cast<float>(restitution)); });
}

bool Fixture::isSensor() const {
  Scope s(world_, id_);
  return s && s.rec->def.sensor;
}

void Fixture::setSensor(bool sensor) {
  Scope s(world_, id_);
  if (!s) return;
  s.rec->def.sensor = sensor;
  change(s, id_, true, [sensor](b2Fixture& f) { f.SetSensor(sensor); });
}

CollisionFilter Fixture::filter() const {
  Scope s(world_, id_);
  return s ? s.rec->def.filter : CollisionFilter{};
}

void Fixture::setFilter(CollisionFilter filter) {
  Scope s(world_, id_);
  if (!s) return;
  s.rec->def.filter = filter;
  // Box2D marks the fixture's existing contacts to be filtered again, so pairs now excluded come
  // apart.
  change(s, id_, true, [filter](b2Fixture& f) {
    b2Filter bf;
    bf.categoryBits = filter.category;
    bf.maskBits = filter.mask;
    bf.groupIndex = filter.group;
    f.SetFilterData(bf);
  });
}

void Fixture::setContactHandler(ContactHandler handler, unsigned phases) {
  Scope s(world_, id_);
  if (!s) return;
  if (handler) {
    // Shared ownership keeps the function alive for whoever holds a copy of the pointer, even if
    // it is replaced or removed meanwhile.
    s.rec->handler = std::make_shared<const ContactHandler>(std::move(handler));
    // Bits outside the known phases are dropped.
    s.rec->phases = phases & ContactAllPhases;
  } else {
    s.rec->handler.reset();
    s.rec->phases = 0;
  }
}

void Fixture::destroy() {
  Scope s(world_, id_);
  if (!s) return;
  WorldImpl* w = s.w;
  const std::uint64_t id = id_;
  // The id is copied so that the closure does not depend on this handle, which may be a temporary.
  w->run(true, false, [w, id] { w->destroyFixtureNow(id); });
}

}  // namespace engine
