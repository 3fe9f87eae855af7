/*
 * Runs a Box2D world behind records that are looked up by id, and lets structural changes in only
 * when Box2D can take them. Such a change goes through run(), which executes it at once in an idle
 * world or queues it; flush() drains the queue when the outermost BusyScope closes. Box2D objects
 * point back to their records through user data, and dispatch() follows that link from a contact
 * to the handlers of both fixtures. Destruction clears the link before the record goes. The
 * operations queued here capture ids, not record pointers, and look the record up again when they
 * run.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsStepAction.h"
#include "engine/physics/detail/Units.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {
namespace physics_detail {

namespace {

// Rounds of the queue that one flush runs before it leaves the rest for the next step, so that
// handlers that keep asking for changes cannot hang the loop.
constexpr int kMaxFlushRounds = 64;

template <class Map>
auto* findIn(const Map& map, std::uint64_t id) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : it->second.get();
}

void eraseId(std::vector<std::uint64_t>& ids, std::uint64_t id) {
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// Yields null once the link has been cleared, which dispatch() relies on to skip a fixture that is
// going away.
FixtureRec* recOf(b2Fixture* f) { return reinterpret_cast<FixtureRec*>(f->GetUserData().pointer); }

// Twice the signed area of a polygon.
double twiceArea(const std::vector<b2Vec2>& pts) {
  double a = 0.0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const b2Vec2& p = pts[i];
    const b2Vec2& q = pts[(i + 1) % pts.size()];
    // Widened to double before multiplying, so that the difference of two close products keeps its
    // precision. For (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1 and 0, so the sum is 2; the
    // opposite order gives -2.
    a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return a;
}

// The convex hull of points (gift wrapping, as Box2D computes it), after merging points closer
// than Box2D's weld distance.
std::vector<b2Vec2> hullOf(const std::vector<b2Vec2>& in) {
  std::vector<b2Vec2> ps;
  const float weld = 0.5f * b2_linearSlop;
  for (const b2Vec2& v : in) {
    bool unique =
        std::none_of(ps.begin(), ps.end(), [&](const b2Vec2& p) { return b2DistanceSquared(v, p) < weld * weld; });
    if (unique) ps.push_back(v);
  }
  // Too few distinct points give an empty hull, which checkShape() reports as a polygon without
  // area.
  if (ps.size() < 3) return {};
  std::size_t i0 = 0;
  for (std::size_t i = 1; i < ps.size(); ++i) {
    // The rightmost point, the lower y winning a tie, is certain to lie on the hull, so the walk
    // can start and end there.
    if (ps[i].x > ps[i0].x || (ps[i].x == ps[i0].x && ps[i].y < ps[i0].y)) i0 = i;
  }
  std::vector<b2Vec2> hull;
  std::size_t ih = i0;
  // The bound ends the walk even if rounding keeps it from coming back to its starting point.
  for (std::size_t guard = 0; guard <= ps.size(); ++guard) {
    hull.push_back(ps[ih]);
    std::size_t ie = 0;
    for (std::size_t j = 1; j < ps.size(); ++j) {
      if (ie == ih) {
        ie = j;
        continue;
      }
      b2Vec2 r = ps[ie] - ps[ih];
      b2Vec2 v = ps[j] - ps[ih];
      float c = b2Cross(r, v);
      // A negative cross product puts j to the right of the ray towards the present candidate, so
      // j lies further out. On a straight line the farther point wins, which drops the points in
      // between.
      if (c < 0.0f || (c == 0.0f && v.LengthSquared() > r.LengthSquared())) ie = j;
    }
    ih = ie;
    if (ie == i0) break;
  }
  return hull;
}

}  // namespace

WorldImpl::WorldImpl(PhysicsWorld* o, const Log* l) : owner(o), log(l), world(b2Vec2(0.0f, 0.0f)) {
  world.SetContactListener(this);
  world.SetDestructionListener(this);
}

WorldImpl::~WorldImpl() {
  // The world goes without reporting anything more.
  world.SetContactListener(nullptr);
  world.SetDestructionListener(nullptr);
}

WorldImpl::BusyScope::~BusyScope() {
  // Inner scopes only lower the count. It is already 0 when flush() starts, and flush() raises it
  // again for its own duration.
  if (--w_.busy == 0) w_.flush();
}

void WorldImpl::run(bool structural, bool pending, std::function<void()> op) {
  // A pending change is queued even in an idle world, so that it lands behind the creation it
  // waits for. A change that is neither pending nor structural runs directly, even inside a step.
  if (pending || (structural && busy > 0)) {
    queue.push_back(std::move(op));
    if (busy == 0) flush();
    return;
  }
  if (structural) {
    // Box2D may report contacts while op runs, for instance when it removes a touching fixture.
    // The scope makes structural changes asked for by those handlers wait until op has finished.
    BusyScope scope(*this);
    op();
  } else {
    op();
  }
}

void WorldImpl::flush() {
  // A nested call returns at once; the loop already running picks up whatever was queued.
  if (flushing) return;
  flushing = true;
  // Keeps the world busy while operations run, so a structural change that one of them asks for
  // joins the queue instead of running in the middle of it.
  ++busy;
  for (int round = 0; round < kMaxFlushRounds && !queue.empty(); ++round) {
    std::vector<std::function<void()>> ops;
    // Operations may append to the queue while they run, which would upset a loop over it. With A
    // and B queued and A adding C, this round runs A and B, and the next runs C.
    ops.swap(queue);
    for (auto& op : ops) op();
  }
  --busy;
  flushing = false;
}

BodyRec* WorldImpl::findBody(std::uint64_t id) const { return findIn(bodies, id); }
FixtureRec* WorldImpl::findFixture(std::uint64_t id) const { return findIn(fixtures, id); }
JointRec* WorldImpl::findJoint(std::uint64_t id) const { return findIn(joints, id); }

void WorldImpl::makeBody(BodyRec& rec) {
  b2BodyDef def;
  def.type = toB2(rec.type);
  def.position = toMeters(rec.position);
  def.angle = rad(rec.angle);
  // The record's address stays valid when the map grows, because the map holds records by
  // unique_ptr.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
  rec.body = world.CreateBody(&def);
}

void WorldImpl::makeFixture(FixtureRec& rec) {
  BodyRec* body = findBody(rec.body);
  // The body may have been destroyed, or may not be made yet; the fixture record then stays
  // without parts.
  if (!body || !body->body) return;
  b2FixtureDef fd;
  fd.density = static_cast<float>(rec.def.density);
  fd.friction = static_cast<float>(rec.def.friction);
  fd.restitution = static_cast<float>(rec.def.restitution);
  fd.isSensor = rec.def.sensor;
  fd.filter.categoryBits = rec.def.filter.category;
  fd.filter.maskBits = rec.def.filter.mask;
  fd.filter.groupIndex = rec.def.filter.group;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
  const ShapeSpec& s = rec.shape;
  std::vector<b2Vec2> pts;
  for (Vec2 p : s.points) pts.push_back(toMeters(p));
  auto add = [&](const b2Shape& shape) {
    fd.shape = &shape;
    // CreateFixture copies the shape, so the local shape objects in the cases below may go out of
    // scope afterwards.
    rec.parts.push_back(body->body->CreateFixture(&fd));
  };
  switch (s.type) {
    case ShapeType::Circle: {
      b2CircleShape c;
      c.m_p = toMeters(s.center);
      c.m_radius = static_cast<float>(s.radius * scale);
      add(c);
      break;
    }
    case ShapeType::Polygon: {
      b2PolygonShape p;
      p.Set(pts.data(), static_cast<int32>(pts.size()));
      add(p);
      break;
    }
    case ShapeType::Edge: {
      b2EdgeShape e;
      e.SetTwoSided(pts[0], pts[1]);
      add(e);
      break;
    }
    case ShapeType::Chain: {
      // Box2D's chains collide on one side only: the right of their direction in its y-up frame,
      // which in our y-down units is the left of the direction as seen on screen. A closed chain
      // is a wall round the field, so it is wound (whatever order it was given in) with that
      // side facing inwards and holds every body inside; an open one is laid as given.
      b2ChainShape c;
      const int32 n = static_cast<int32>(pts.size());
      if (s.closed) {
        double twiceArea = 0.0;
        for (int32 i = 0; i < n; ++i) {
          const b2Vec2& p = pts[i];
          const b2Vec2& q = pts[(i + 1) % n];
          twiceArea += double(p.x) * q.y - double(q.x) * p.y;
        }
        // A positive sum means counter-clockwise in y-up axes, where the right-hand side faces
        // outwards. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and is therefore reversed; a
        // clockwise one is kept.
        if (twiceArea > 0.0) std::reverse(pts.begin(), pts.end());
        c.CreateLoop(pts.data(), n);
      } else {
        // The two extra points continue the end segments in a straight line, as neighbours for
        // smooth collision at the ends. A chain from (0,0) to (1,0) gets (-1,0) and (2,0).
        c.CreateChain(pts.data(), n, pts[0] + (pts[0] - pts[1]), pts[n - 1] + (pts[n - 1] - pts[n - 2]));
      }
      add(c);
      break;
    }
  }
}

void WorldImpl::makeJoint(JointRec& rec) {
  BodyRec* a = findBody(rec.bodyA);
  BodyRec* b = findBody(rec.bodyB);
  if (!a || !b || !a->body || !b->body) {
    // One of the bodies went before the joint could be made.
    const std::uint64_t id = rec.id;
    if (a) eraseId(a->joints, id);
    if (b) eraseId(b->joints, id);
    // This destroys the record that rec refers to, so the id was copied beforehand and rec must
    // not be used after it.
    joints.erase(id);
    return;
  }
  b2WeldJointDef jd;
  // Initialize takes the relative placement from the bodies as they stand now, so a weld asked for
  // during a step fixes the placement found when the queue runs.
  jd.Initialize(a->body, b->body, toMeters(rec.anchor));
  jd.stiffness = static_cast<float>(rec.stiffness);
  jd.damping = static_cast<float>(rec.damping);
  jd.userData.pointer = reinterpret_cast<uintptr_t>(&rec);
  rec.joint = world.CreateJoint(&jd);
}

void WorldImpl::destroyBodyNow(std::uint64_t id) {
  BodyRec* rec = findBody(id);
  if (!rec) return;
  rec->owner.reset();
  if (rec->body) {
    // Cleared first: the end of every contact that Box2D reports while it removes the body
    // reaches no handler.
    rec->body->GetUserData().pointer = 0;
    for (b2Fixture* f = rec->body->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
    // Box2D destroys the body's fixtures and joints along with it, so from here on only their
    // records are left to drop.
    world.DestroyBody(rec->body);
    rec->body = nullptr;
  }
  for (std::uint64_t fid : rec->fixtures) fixtures.erase(fid);
  // The body at the other end must forget the joint too. A joint still waiting to be made is
  // dropped as well, and its queued operation then finds no record.
  for (std::uint64_t jid : std::vector<std::uint64_t>(rec->joints)) {
    if (JointRec* j = findJoint(jid)) {
      std::uint64_t otherId = j->bodyA == id ? j->bodyB : j->bodyA;
      if (BodyRec* other = findBody(otherId)) eraseId(other->joints, jid);
      joints.erase(jid);
    }
  }
  bodies.erase(id);
}

void WorldImpl::destroyFixtureNow(std::uint64_t id) {
  FixtureRec* rec = findFixture(id);
  if (!rec) return;
  BodyRec* body = findBody(rec->body);
  for (b2Fixture* part : rec->parts) {
    // Cleared before the part is destroyed, because Box2D reports the end of its touching contacts
    // during that call.
    part->GetUserData().pointer = 0;
    if (body && body->body) body->body->DestroyFixture(part);
  }
  if (body) eraseId(body->fixtures, id);
  fixtures.erase(id);
}

void WorldImpl::destroyJointNow(std::uint64_t id) {
  JointRec* rec = findJoint(id);
  if (!rec) return;
  // A joint still waiting to be made has nothing in Box2D; removing its record is enough to turn
  // the queued creation into a no-op.
  if (rec->joint) {
    rec->joint->GetUserData().pointer = 0;
    world.DestroyJoint(rec->joint);
  }
  if (BodyRec* a = findBody(rec->bodyA)) eraseId(a->joints, id);
  if (BodyRec* b = findBody(rec->bodyB)) eraseId(b->joints, id);
  joints.erase(id);
}

std::string WorldImpl::checkShape(const ShapeSpec& s) const {
  auto finite = [](Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
  if (!std::all_of(s.points.begin(), s.points.end(), finite) || !finite(s.center))
    return "a point is not a finite number";
  // Box2D's tolerance is in metres, while the outline is in design units. With a tolerance of
  // 0.005 m and a scale of 0.01, lengths up to 0.5 units are refused.
  const double slop = b2_linearSlop / scale;  // design units
  switch (s.type) {
    case ShapeType::Circle:
      // The negated comparison refuses NaN along with zero and negative radii; infinity needs the
      // second test.
      if (!(s.radius > 0.0) || !std::isfinite(s.radius)) return "the radius must be above 0";
      return {};
    case ShapeType::Polygon: {
      if (s.points.size() < 3 || s.points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) {
        return "a polygon needs 3 to " + std::to_string(b2_maxPolygonVertices) + " points";
      }
      std::vector<b2Vec2> pts;
      for (Vec2 p : s.points) pts.push_back(toMeters(p));
      // The hull is judged rather than the given points, since Box2D builds the polygon from its
      // hull. Three points on one line pass the count above but fail here.
      std::vector<b2Vec2> hull = hullOf(pts);
      if (hull.size() < 3 || std::fabs(twiceArea(hull)) <= 2.0 * b2_epsilon) return "the polygon has no area";
      return {};
    }
    case ShapeType::Edge:
      if ((s.points[1] - s.points[0]).length() <= slop) return "the edge is too short";
      return {};
    case ShapeType::Chain: {
      const std::size_t need = s.closed ? 3 : 2;
      if (s.points.size() < need) return s.closed ? "a closed chain needs 3 points" : "a chain needs 2 points";
      for (std::size_t i = 1; i < s.points.size(); ++i) {
        if ((s.points[i] - s.points[i - 1]).length() <= slop) return "two consecutive chain points coincide";
      }
      // The loop above does not cover the segment that closes the chain from its last point to its
      // first.
      if (s.closed && (s.points.front() - s.points.back()).length() <= slop)
        return "two consecutive chain points coincide";
      return {};
    }
  }
  return {};
}

void WorldImpl::fail(const std::string& message) {
  lastError = message;
  if (log) log->error("Physics", message);
}

void WorldImpl::dispatch(ContactPhase phase, b2Contact* contact, const b2ContactImpulse* impulse) {
  FixtureRec* a = recOf(contact->GetFixtureA());
  FixtureRec* b = recOf(contact->GetFixtureB());
  // A fixture whose link is cleared is being destroyed: its contacts reach nobody.
  if (!a || !b) return;
  // Copies, so that a handler that replaces itself (or the other one) runs to its end.
  auto ha = (a->phases & phase) ? a->handler : nullptr;
  auto hb = (b->phases & phase) ? b->handler : nullptr;
  const std::uint64_t ida = a->id;
  const std::uint64_t idb = b->id;
  std::weak_ptr<PhysicsWorld> self = owner->weak_from_this();
  // A handler that throws must not unwind through Box2D, which would stay locked for good.
  auto call = [&](const ContactHandler& h, std::uint64_t own, std::uint64_t other, bool flipped) {
    Contact c(contact, impulse, scale, flipped);
    try {
      h(phase, Fixture(self, own), Fixture(self, other), c);
    } catch (const std::exception& e) {
      fail(std::string("a contact handler failed: ") + e.what());
    } catch (...) {
      fail("a contact handler failed");
    }
  };
  // Fixture A's handler goes first. The second call swaps the ids and passes true for flipped, so
  // each handler receives its own fixture before the other. An exception in the first call does
  // not keep the second from running.
  if (ha && *ha) call(*ha, ida, idb, false);
  if (hb && *hb) call(*hb, idb, ida, true);
}

void WorldImpl::BeginContact(b2Contact* contact) { dispatch(ContactBegin, contact, nullptr); }
void WorldImpl::EndContact(b2Contact* contact) { dispatch(ContactEnd, contact, nullptr); }
void WorldImpl::PreSolve(b2Contact* contact, const b2Manifold*) { dispatch(ContactPreSolve, contact, nullptr); }
// Only this phase carries an impulse; the other three pass null.
void WorldImpl::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  dispatch(ContactPostSolve, contact, impulse);
}

void WorldImpl::SayGoodbye(b2Joint* joint) {
  // A joint that Box2D removes with one of its bodies; its record goes with the body's records.
  joint->GetUserData().pointer = 0;
}

void WorldImpl::SayGoodbye(b2Fixture* fixture) { fixture->GetUserData().pointer = 0; }

WorldImpl* Access::impl(PhysicsWorld& world) { return world.impl_.get(); }

}  // namespace physics_detail

using physics_detail::BodyRec;
using physics_detail::FixtureRec;
using physics_detail::JointRec;
using physics_detail::WorldImpl;

PhysicsWorld::PhysicsWorld(const Log* log) : impl_(std::make_unique<WorldImpl>(this, log)) {}

PhysicsWorld::~PhysicsWorld() = default;

std::shared_ptr<PhysicsWorld> PhysicsWorld::create(const Log* log) {
  return std::shared_ptr<PhysicsWorld>(new PhysicsWorld(log));
}

void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(impl_->toMeters(g)); }

Vec2 PhysicsWorld::gravity() const { return impl_->toUnits(impl_->world.GetGravity()); }

void PhysicsWorld::setUnitsToMeters(double metersPerUnit) {
  // Written as a negation so that NaN is refused too. A refused value leaves the old scale in
  // force.
  if (!(metersPerUnit > 0.0) || !std::isfinite(metersPerUnit)) {
    impl_->fail("the scale must be a positive number of metres per unit");
    return;
  }
  impl_->scale = metersPerUnit;
}

double PhysicsWorld::unitsToMeters() const { return impl_->scale; }

void PhysicsWorld::setIterations(int velocityIterations, int positionIterations) {
  // Values below 1 are raised to 1, so setIterations(0, -2) gives one iteration of each kind.
  impl_->velocityIterations = std::max(1, velocityIterations);
  impl_->positionIterations = std::max(1, positionIterations);
}

Body PhysicsWorld::addBody(BodyType type, Vec2 position, double angleDegrees) {
  WorldImpl& w = *impl_;
  auto rec = std::make_unique<BodyRec>();
  const std::uint64_t id = w.nextId++;
  rec->id = id;
  rec->type = type;
  rec->position = position;
  rec->angle = angleDegrees;
  // The record is stored before the body is made, so the returned handle resolves and bodyCount()
  // includes it even when creation has to wait for the end of a step.
  w.bodies.emplace(id, std::move(rec));
  w.run(true, false, [&w, id] {
    if (BodyRec* r = w.findBody(id)) w.makeBody(*r);
  });
  return Body(weak_from_this(), id);
}

Joint PhysicsWorld::addWeldJoint(Body a, Body b, Vec2 anchor, WeldJointDef def) {
  WorldImpl& w = *impl_;
  // A handle from another world, or from one that is gone, gives null here; ids alone would not
  // tell worlds apart, as every world counts from 1.
  BodyRec* ra = a.world_.lock().get() == this ? w.findBody(a.id()) : nullptr;
  BodyRec* rb = b.world_.lock().get() == this ? w.findBody(b.id()) : nullptr;
  if (!ra || !rb || ra == rb) {
    w.fail("a weld joint needs two different live bodies of this world");
    return {};
  }
  auto rec = std::make_unique<JointRec>();
  const std::uint64_t id = w.nextId++;
  rec->id = id;
  rec->bodyA = ra->id;
  rec->bodyB = rb->id;
  rec->anchor = anchor;
  rec->stiffness = def.stiffness;
  rec->damping = def.damping;
  // Both bodies list the joint, so whichever is destroyed first can find it and drop its record.
  ra->joints.push_back(id);
  rb->joints.push_back(id);
  // A body without its Box2D counterpart has its creation queued earlier, so the joint must queue
  // behind it.
  const bool pending = !ra->body || !rb->body;
  w.joints.emplace(id, std::move(rec));
  w.run(true, pending, [&w, id] {
    if (JointRec* r = w.findJoint(id)) w.makeJoint(*r);
  });
  return Joint(weak_from_this(), id);
}

void PhysicsWorld::start(ActionTree& tree) {
  if (isRunning()) return;
  // The action refers to the world weakly, and stepper_ refers to the action weakly, so neither
  // keeps the other alive.
  auto action = PhysicsStepAction::create(weak_from_this());
  tree.start(action);
  stepper_ = action;
}

void PhysicsWorld::stop() { stopAction(stepper_); }

bool PhysicsWorld::isRunning() const { return isActionRunning(stepper_); }

void PhysicsWorld::step(double dt) {
  WorldImpl& w = *impl_;
  // A nonzero busy count refuses calls from contact handlers and from queued operations alike. The
  // negated test ignores a dt that is zero, negative or NaN.
  if (w.busy > 0 || !(dt > 0.0)) return;
  // Kept alive to the end of the step, even when a handler drops the last outside reference.
  std::shared_ptr<PhysicsWorld> keep = shared_from_this();
  {
    WorldImpl::BusyScope scope(w);
    w.stepping = true;
    w.world.Step(static_cast<float>(dt), w.velocityIterations, w.positionIterations);
    // Reset before the scope closes, so isStepping() is already false while the queued changes
    // run, though the world still counts as busy.
    w.stepping = false;
  }
}

bool PhysicsWorld::isStepping() const { return impl_->stepping; }
std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::size_t PhysicsWorld::jointCount() const { return impl_->joints.size(); }
std::size_t PhysicsWorld::pendingChanges() const { return impl_->queue.size(); }
const std::string& PhysicsWorld::lastError() const { return impl_->lastError; }

}  // namespace engine
