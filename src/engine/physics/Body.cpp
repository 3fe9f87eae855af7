/*
 * Turns calls on a body handle into reads and changes of a Box2D body, converting design units to
 * metres and degrees to radians on the way. A method resolves its world and id through a Scope
 * first, and answers neutrally or does nothing when no record is found. Reads ask the Box2D body
 * if it exists, otherwise the record or a neutral value. Changes travel as closures through
 * change() to the world's run, which applies them now or after the step. The methods that add
 * fixtures fill a ShapeSpec and meet in addShape, which checks and registers it.
 */
#include "engine/physics/Body.h"

#include <cmath>

#include "engine/physics/Fixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Handles.h"
#include "engine/physics/detail/Units.h"

namespace engine {

using physics_detail::BodyRec;
using physics_detail::FixtureRec;
using physics_detail::ShapeSpec;
using physics_detail::WorldImpl;
using Scope = physics_detail::HandleScope<BodyRec>;
using physics_detail::kDegPerRad;
using physics_detail::rad;
using physics_detail::toB2;

namespace {

// Moves a body; a moved body wakes, so that a sleeping one does not hang where it was put.
void teleport(b2Body& b, const b2Vec2& position, float angle) {
  b.SetTransform(position, angle);
  // SetTransform leaves the sleep state as it was, hence the separate wake.
  if (b.GetType() != b2_staticBody) b.SetAwake(true);
}

// Runs a change on the Box2D body of a record, now or after the step.
template <class F>
void change(Scope& s, std::uint64_t id, bool structural, F f) {
  // The closure may run after this call has returned, so it keeps the world pointer, the id and a
  // copy of f, never the scope or the record. The second argument tells run that the Box2D body
  // has not been made yet.
  WorldImpl* w = s.w;
  w->run(structural, s.rec->body == nullptr, [w, id, f] {
    BodyRec* r = w->findBody(id);
    // The body is looked up again by id; if it is gone by now, the change is dropped silently.
    if (r && r->body) f(*w, *r->body);
  });
}

// Adds a checked outline to a body; an outline that cannot be made adds nothing.
Fixture addShape(Scope& s, const std::weak_ptr<PhysicsWorld>& world, ShapeSpec spec, const FixtureDef& def,
                 Fixture (*makeHandle)(const std::weak_ptr<PhysicsWorld>&, std::uint64_t));

}  // namespace

bool Body::isValid() const { return static_cast<bool>(Scope(world_, id_)); }

BodyType Body::type() const {
  Scope s(world_, id_);
  // Answers from the record, so a new type shows at once even while the Box2D change is still
  // waiting.
  return s ? s.rec->type : BodyType::Static;
}

void Body::setType(BodyType type) {
  Scope s(world_, id_);
  if (!s) return;
  s.rec->type = type;
  // Box2D recomputes the mass from the fixtures when the type changes, so values given to
  // setMassData must be set again afterwards.
  change(s, id_, true, [type](WorldImpl&, b2Body& b) { b.SetType(toB2(type)); });
}

Vec2 Body::position() const {
  Scope s(world_, id_);
  if (!s) return {};
  // A waiting setPosition writes nothing to the record, so it shows here only once it has run.
  return s.rec->body ? s.w->toUnits(s.rec->body->GetPosition()) : s.rec->position;
}

void Body::setPosition(Vec2 p) {
  Scope s(world_, id_);
  if (!s) return;
  // The angle is read inside the closure: the one kept is the body's angle when the move happens,
  // not when it was asked for.
  change(s, id_, true, [p](WorldImpl& w, b2Body& b) { teleport(b, w.toMeters(p), b.GetAngle()); });
}

double Body::angle() const {
  Scope s(world_, id_);
  if (!s) return 0.0;
  // Box2D answers in radians, while the record already holds degrees. The angle is not wrapped:
  // two full turns read as 720.
  return s.rec->body ? s.rec->body->GetAngle() * kDegPerRad : s.rec->angle;
}

void Body::setAngle(double degrees) {
  Scope s(world_, id_);
  if (!s) return;
  change(s, id_, true, [degrees](WorldImpl&, b2Body& b) { teleport(b, b.GetPosition(), rad(degrees)); });
}

void Body::setTransform(Vec2 p, double degrees) {
  Scope s(world_, id_);
  if (!s) return;
  // Both parts go into one SetTransform, so the broad phase never sees a half-moved pose.
  change(s, id_, true, [p, degrees](WorldImpl& w, b2Body& b) { teleport(b, w.toMeters(p), rad(degrees)); });
}

Vec2 Body::worldCenter() const {
  Scope s(world_, id_);
  if (!s) return {};
  // Without a Box2D body there is no centre of mass to ask for, so the origin stands in for it.
  return s.rec->body ? s.w->toUnits(s.rec->body->GetWorldCenter()) : s.rec->position;
}

Vec2 Body::linearVelocity() const {
  Scope s(world_, id_);
  // Reads zero until the Box2D body exists, even if a velocity is already waiting to be set.
  if (!s || !s.rec->body) return {};
  return s.w->toUnits(s.rec->body->GetLinearVelocity());
}

void Body::setLinearVelocity(Vec2 v) {
  Scope s(world_, id_);
  if (!s) return;
  change(s, id_, false, [v](WorldImpl& w, b2Body& b) { b.SetLinearVelocity(w.toMeters(v)); });
}

double Body::angularVelocity() const {
  Scope s(world_, id_);
  if (!s || !s.rec->body) return 0.0;
  return s.rec->body->GetAngularVelocity() * kDegPerRad;
}

void Body::setAngularVelocity(double degreesPerSecond) {
  Scope s(world_, id_);
  if (!s) return;
  change(s, id_, false, [degreesPerSecond](WorldImpl&, b2Body& b) { b.SetAngularVelocity(rad(degreesPerSecond)); });
}

void Body::applyLinearImpulse(Vec2 impulse) {
  Scope s(world_, id_);
  if (!s) return;
  // The final true wakes a sleeping body; Box2D would otherwise ignore the impulse. Bodies that
  // are not dynamic ignore it in either case.
  change(s, id_, false,
         [impulse](WorldImpl& w, b2Body& b) { b.ApplyLinearImpulseToCenter(w.toMeters(impulse), true); });
}

void Body::applyLinearImpulse(Vec2 impulse, Vec2 point) {
  Scope s(world_, id_);
  if (!s) return;
  change(s, id_, false, [impulse, point](WorldImpl& w, b2Body& b) {
    // An impulse whose line misses the centre of mass changes the spin as well as the velocity.
    b.ApplyLinearImpulse(w.toMeters(impulse), w.toMeters(point), true);
  });
}

void Body::applyForce(Vec2 force) {
  Scope s(world_, id_);
  if (!s) return;
  // Forces applied before the same step add up, unlike setLinearVelocity, where the last call
  // wins.
  change(s, id_, false, [force](WorldImpl& w, b2Body& b) { b.ApplyForceToCenter(w.toMeters(force), true); });
}

void Body::applyForce(Vec2 force, Vec2 point) {
  Scope s(world_, id_);
  if (!s) return;
  change(s, id_, false,
         [force, point](WorldImpl& w, b2Body& b) { b.ApplyForce(w.toMeters(force), w.toMeters(point), true); });
}

double Body::mass() const {
  Scope s(world_, id_);
  if (!s || !s.rec->body) return 0.0;
  return s.rec->body->GetMass();
}

double Body::inertia() const {
  Scope s(world_, id_);
  if (!s || !s.rec->body) return 0.0;
  const b2Body& b = *s.rec->body;
  const double aboutOrigin = b.GetInertia();
  // Box2D gives the inertia about the body's origin, so the parallel axis term is taken off: 1.5
  // kg m² with a mass of 2 kg centred 0.5 m away gives 1.5 - 2 * 0.25 = 1.0.
  const double aboutCenter = aboutOrigin - b.GetMass() * b.GetLocalCenter().LengthSquared();
  // The scale is in metres per design unit and counts twice, as inertia goes with length squared:
  // 1.0 kg m² at a scale of 0.01 gives 10000.
  return aboutCenter / (s.w->scale * s.w->scale);
}

void Body::setMassData(double mass, double inertia, Vec2 localCenter) {
  Scope s(world_, id_);
  if (!s) return;
  // The comparisons are negated so that NaN fails them too. Bad values are reported here, at the
  // call, before anything is queued.
  if (!(mass > 0.0) || !std::isfinite(mass) || !(inertia >= 0.0) || !std::isfinite(inertia)) {
    s.w->fail("a body's mass must be above 0 and its inertia 0 or more");
    return;
  }
  change(s, id_, true, [mass, inertia, localCenter](WorldImpl& w, b2Body& b) {
    b2MassData md;
    md.mass = static_cast<float>(mass);
    md.center = w.toMeters(localCenter);
    // The reverse of inertia(): 400 at a scale of 0.1 becomes 4.0 kg m² about the centre; with a
    // mass of 2 kg centred 5 units (0.5 m) from the origin, md.I is 4.0 + 2 * 0.25 = 4.5.
    const double iCenter = inertia * w.scale * w.scale;
    // Box2D wants the inertia about the body's origin; a vanishing one means "does not turn".
    md.I = iCenter > 1e-12 ? static_cast<float>(iCenter + mass * md.center.LengthSquared()) : 0.0f;
    b.SetMassData(&md);
  });
}

void Body::resetMassData() {
  Scope s(world_, id_);
  if (!s) return;
  // Call this after Fixture::setDensity to bring the mass up to date; it also replaces whatever
  // setMassData put in.
  change(s, id_, true, [](WorldImpl&, b2Body& b) { b.ResetMassData(); });
}

void Body::setLinearDamping(double damping) {
  Scope s(world_, id_);
  if (!s) return;
  change(s, id_, false, [damping](WorldImpl&, b2Body& b) { b.SetLinearDamping(static_cast<float>(damping)); });
}

void Body::setAngularDamping(double damping) {
  Scope s(world_, id_);
  if (!s) return;
  change(s, id_, false, [damping](WorldImpl&, b2Body& b) { b.SetAngularDamping(static_cast<float>(damping)); });
}

void Body::setFixedRotation(bool fixed) {
  Scope s(world_, id_);
  if (!s) return;
  // When the flag changes, Box2D stops the spin and recomputes the mass from the fixtures, so a
  // mass set by hand is lost.
  change(s, id_, true, [fixed](WorldImpl&, b2Body& b) { b.SetFixedRotation(fixed); });
}

void Body::setBullet(bool bullet) {
  Scope s(world_, id_);
  if (!s) return;
  change(s, id_, false, [bullet](WorldImpl&, b2Body& b) { b.SetBullet(bullet); });
}

void Body::setGravityScale(double scale) {
  Scope s(world_, id_);
  if (!s) return;
  change(s, id_, false, [scale](WorldImpl&, b2Body& b) { b.SetGravityScale(static_cast<float>(scale)); });
}

void Body::setAwake(bool awake) {
  Scope s(world_, id_);
  if (!s) return;
  // Putting a body to sleep also zeroes its velocities and pending forces in Box2D.
  change(s, id_, false, [awake](WorldImpl&, b2Body& b) { b.SetAwake(awake); });
}

bool Body::isAwake() const {
  Scope s(world_, id_);
  return s && s.rec->body && s.rec->body->IsAwake();
}

void Body::setEnabled(bool enabled) {
  Scope s(world_, id_);
  if (!s) return;
  // Box2D creates or removes the body's broad-phase proxies here, and its contacts go when it is
  // disabled, so this cannot happen inside a step.
  change(s, id_, true, [enabled](WorldImpl&, b2Body& b) { b.SetEnabled(enabled); });
}

bool Body::isEnabled() const {
  Scope s(world_, id_);
  if (!s) return false;
  // A body still waiting to be made counts as enabled.
  return !s.rec->body || s.rec->body->IsEnabled();
}

namespace {

Fixture addShape(Scope& s, const std::weak_ptr<PhysicsWorld>& world, ShapeSpec spec, const FixtureDef& def,
                 Fixture (*makeHandle)(const std::weak_ptr<PhysicsWorld>&, std::uint64_t)) {
  // The scope is tested here, so the callers may fill in their spec without looking at it.
  if (!s) return {};
  WorldImpl* w = s.w;
  std::string why = w->checkShape(spec);
  // An empty reason means the shape passed; the density is looked at only then, so the first
  // problem found is the one logged.
  if (why.empty() && (!(def.density >= 0.0) || !std::isfinite(def.density))) why = "the density must be 0 or more";
  if (!why.empty()) {
    w->fail("cannot add a fixture: " + why);
    return {};
  }
  auto rec = std::make_unique<FixtureRec>();
  const std::uint64_t id = w->nextId++;
  rec->id = id;
  rec->body = s.rec->id;
  rec->shape = std::move(spec);
  rec->def = def;
  s.rec->fixtures.push_back(id);
  // The record must be registered before run is called, because the closure finds it by id and may
  // run at once. This also makes the returned handle valid while the Box2D fixture is still
  // waiting to be made.
  w->fixtures.emplace(id, std::move(rec));
  w->run(true, s.rec->body == nullptr, [w, id] {
    if (FixtureRec* r = w->findFixture(id)) w->makeFixture(*r);
  });
  return makeHandle(world, id);
}

}  // namespace

Fixture Body::addCircle(Vec2 center, double radius, const FixtureDef& def) {
  Scope s(world_, id_);
  ShapeSpec spec;
  spec.type = ShapeType::Circle;
  spec.center = center;
  spec.radius = radius;
  return addShape(s, world_, std::move(spec), def, &Body::fixtureHandle);
}

Fixture Body::addRect(Rect rect, const FixtureDef& def) {
  const Rect r = rect.normalized();
  // The corners go round the outline in order: a rectangle from (0, 0) to (4, 2) gives (0, 0), (4,
  // 0), (4, 2), (0, 2).
  const Vec2 corners[] = {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
  return addPolygon(corners, def);
}

Fixture Body::addPolygon(std::span<const Vec2> vertices, const FixtureDef& def) {
  Scope s(world_, id_);
  ShapeSpec spec;
  spec.type = ShapeType::Polygon;
  spec.points.assign(vertices.begin(), vertices.end());
  return addShape(s, world_, std::move(spec), def, &Body::fixtureHandle);
}

Fixture Body::addEdge(Vec2 a, Vec2 b, const FixtureDef& def) {
  Scope s(world_, id_);
  ShapeSpec spec;
  spec.type = ShapeType::Edge;
  spec.points = {a, b};
  return addShape(s, world_, std::move(spec), def, &Body::fixtureHandle);
}

std::vector<Fixture> Body::addEdges(std::span<const Vec2> vertices, const FixtureDef& def) {
  std::vector<Fixture> out;
  // Four points give three segments; none or one gives an empty result. A rejected segment is left
  // out, so positions in the result need not match those of the points.
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    Fixture f = addEdge(vertices[i - 1], vertices[i], def);
    if (f.isValid()) out.push_back(f);
  }
  return out;
}

Fixture Body::addChain(std::span<const Vec2> vertices, bool closed, const FixtureDef& def) {
  Scope s(world_, id_);
  ShapeSpec spec;
  spec.type = ShapeType::Chain;
  spec.closed = closed;
  spec.points.assign(vertices.begin(), vertices.end());
  // A closed outline may be given with its first point repeated at the end; the loop joins the
  // last point to the first by itself.
  if (closed && s && spec.points.size() > 3 &&
      (spec.points.back() - spec.points.front()).length() <= b2_linearSlop / s.w->scale) {
    // More than three points are required so that at least three remain. The slop is in metres and
    // is divided by the scale to compare design units: 0.005 m at 0.01 metres per unit allows a
    // gap of 0.5 units.
    spec.points.pop_back();
  }
  return addShape(s, world_, std::move(spec), def, &Body::fixtureHandle);
}

std::vector<Fixture> Body::fixtures() const {
  Scope s(world_, id_);
  std::vector<Fixture> out;
  if (!s) return out;
  for (std::uint64_t fid : s.rec->fixtures) out.push_back(fixtureHandle(world_, fid));
  return out;
}

void Body::setOwner(std::weak_ptr<PhysicsOwner> owner) {
  Scope s(world_, id_);
  // A body already marked by destroy() takes no new owner while it waits to be removed.
  if (s && !s.rec->dying) s.rec->owner = std::move(owner);
}

std::shared_ptr<PhysicsOwner> Body::owner() const {
  Scope s(world_, id_);
  return s ? s.rec->owner.lock() : nullptr;
}

void Body::destroy() {
  Scope s(world_, id_);
  if (!s || s.rec->dying) return;
  // The mark is set at once, so a second call during the same step queues no second removal.
  s.rec->dying = true;
  WorldImpl* w = s.w;
  const std::uint64_t id = id_;
  w->run(true, false, [w, id] { w->destroyBodyNow(id); });
}

// Fixture's constructor is private and open to Body as a friend; addShape, a free function,
// reaches it through a pointer to this one.
Fixture Body::fixtureHandle(const std::weak_ptr<PhysicsWorld>& world, std::uint64_t id) { return Fixture(world, id); }

}  // namespace engine
