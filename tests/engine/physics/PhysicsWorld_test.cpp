/*
 * Runs PhysicsWorld, which is built on Box2D, through real steps and checks bodies, fixtures,
 * joints and contact handlers in design units with y growing downwards. A typical test makes a
 * world, adds bodies and fixtures through handles, steps it, and reads back positions or the
 * contacts its handlers recorded. Handles do not keep what they name alive: they go invalid when
 * it is destroyed or its world ends. A change asked for between steps takes effect at once, while
 * one made inside a contact handler waits until the step is over.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"

namespace {

using engine::Body;
using engine::BodyType;
using engine::CollisionFilter;
using engine::Contact;
using engine::ContactPhase;
using engine::Fixture;
using engine::FixtureDef;
using engine::PhysicsWorld;
using engine::Vec2;

// Sixty steps make one simulated second; the step counts in the tests are chosen by this.
constexpr double kStep = 1.0 / 60.0;

// The game's world: 2 m/s^2 set at one unit per metre, then 256 units per metre.
std::shared_ptr<PhysicsWorld> gameWorld() {
  auto world = PhysicsWorld::create();
  world->setGravity({0.0, 2.0});
  // This has to come after setGravity. Gravity given at one unit per metre is kept as 2 m/s^2 and
  // so reads as 2 * 256 = 512 units per second squared from here on. In the other order, 2.0 would
  // mean 2 units per second squared and bodies would hardly fall.
  world->setUnitsToMeters(1.0 / 256.0);
  return world;
}

// Steps the world directly, with no action tree, so n / 60 seconds pass.
void steps(PhysicsWorld& world, int n) {
  for (int i = 0; i < n; ++i) world.step(kStep);
}

// A floor edge at y 50 and a ball of radius 5 (density 1) just above it, about to land.
struct BallOverFloor {
  // Tests unpack this struct with structured bindings, so the order of the members decides which
  // name gets which handle.
  Body floor;
  Fixture floorFix;
  Body ball;
  Fixture ballFix;
};

// The ball's lowest point starts at y 45, 5 units above the floor. In gameWorld it falls that far
// in about 0.14 s, between 8 and 9 steps, so a caller that runs 10 steps sees the contact begin.
BallOverFloor ballOverFloor(PhysicsWorld& world) {
  BallOverFloor s;
  s.floor = world.addBody(BodyType::Static);
  s.floorFix = s.floor.addEdge({-200, 50}, {200, 50});
  FixtureDef def;
  def.density = 1.0;
  s.ball = world.addBody(BodyType::Dynamic, {0, 40});
  s.ballFix = s.ball.addCircle({}, 5.0, def);
  return s;
}

// The closed box around the play field, its floor at y 280.
const std::vector<Vec2> kGroundLoop = {{-500, -1500}, {1500, -1500}, {1500, 280}, {-500, 280}, {-500, -1500}};

struct Winding {
  const char* name;
  std::vector<Vec2> points;
  // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
  // bytes of the struct.
  friend void PrintTo(const Winding& w, std::ostream* os) { *os << w.name; }
};

// Runs each of its tests once for every Winding listed in the instantiation below.
class GroundBoxTest : public ::testing::TestWithParam<Winding> {};

TEST_P(GroundBoxTest, BodiesInsideRestOnTheFloorAndMeetTheWalls) {
  auto world = gameWorld();
  Body ground = world->addBody(BodyType::Static);
  FixtureDef groundDef;
  groundDef.friction = 1.0;
  // An open chain collides on one side only, but a closed one has to hold bodies in whichever way
  // its points run, and with or without the first point repeated at the end.
  ASSERT_TRUE(ground.addChain(GetParam().points, true, groundDef).isValid()) << world->lastError();

  FixtureDef giftDef;
  giftDef.friction = 1.0;
  giftDef.restitution = 0.25;
  const double r = 9.6;
  Body circle = world->addBody(BodyType::Dynamic, {0.0, 0.0});
  circle.addCircle({}, r, giftDef);
  // No density has been set in giftDef at this point, so the circle is given its mass directly.
  circle.setMassData(8.0);

  Body box = world->addBody(BodyType::Dynamic, {200.0, 100.0});
  // Holds for the box and for the leftward circle, which are added after this line.
  giftDef.density = 0.1;
  box.addRect({-20, -20, 20, 20}, giftDef);

  Body leftward = world->addBody(BodyType::Dynamic, {-450.0, 200.0});
  leftward.addCircle({}, r, giftDef);
  // The circle's edge is about 40 units from the wall at x -500, so at 800 units per second it
  // hits after some 0.05 s, early in the run.
  leftward.setLinearVelocity({-800.0, 0.0});

  // Fifteen seconds, so that bounces and sliding have died down before the positions are read.
  steps(*world, 900);
  // Box2D keeps a skin of a few millimetres (about 2.5 units here) round polygons and edges.
  EXPECT_NEAR(circle.position().y, 280.0 - r - 1.5, 1.5);
  EXPECT_LT(circle.linearVelocity().length(), 1.0);
  // A box lying exactly on the floor would have its centre at y 260. The skin may hold it a little
  // higher, so anything from 254 to 260 passes.
  EXPECT_NEAR(box.position().y, 280.0 - 20.0 - 3.0, 3.0);
  EXPECT_GT(leftward.position().x, -500.0);
  EXPECT_LT(leftward.position().y, 280.0);
}

// At 3000 units per second a gift covers 50 units in one step, more than its own width of 19.2.
// Checking for overlap only at the end of a step could miss the thin wall altogether, so this
// needs collision along the path.
TEST_P(GroundBoxTest, FastBodiesStayInsideOnEverySide) {
  auto world = gameWorld();
  Body ground = world->addBody(BodyType::Static);
  ASSERT_TRUE(ground.addChain(GetParam().points, true).isValid()) << world->lastError();
  FixtureDef def;
  def.density = 0.1;
  def.restitution = 0.5;
  const Vec2 throws[] = {{3000, 0}, {-3000, 0}, {0, -3000}, {0, 3000}, {2500, -2500}, {-2500, 2500}};
  std::vector<Body> gifts;
  for (Vec2 v : throws) {
    Body gift = world->addBody(BodyType::Dynamic, {500.0, -600.0});
    gift.addCircle({}, 9.6, def);
    gift.setLinearVelocity(v);
    gifts.push_back(gift);
  }
  // Looks after every step instead of once at the end, so the message gives the first step at
  // which a gift was outside.
  for (int i = 0; i < 600; ++i) {
    world->step(kStep);
    for (std::size_t g = 0; g < gifts.size(); ++g) {
      const Vec2 p = gifts[g].position();
      ASSERT_TRUE(p.x > -500.0 && p.x < 1500.0 && p.y > -1500.0 && p.y < 280.0)
          << "gift " << g << " left the box at step " << i << ": " << p.x << ", " << p.y;
    }
  }
}

// The last argument turns each name into a test name suffix. GoogleTest takes only letters, digits
// and underscores there, so a new Winding must not have spaces in its name.
INSTANTIATE_TEST_SUITE_P(Windings, GroundBoxTest,
                         ::testing::Values(Winding{"AsTheGameGivesIt", kGroundLoop},
                                           Winding{"Reversed", {kGroundLoop.rbegin(), kGroundLoop.rend()}},
                                           Winding{"WithoutTheClosingPoint",
                                                   {kGroundLoop.begin(), kGroundLoop.end() - 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsWorldTest, AnOpenChainCollidesOnTheLeftOfItsDirection) {
  // Laid left to right it is a floor; laid the other way a falling ball passes through it.
  for (bool leftToRight : {true, false}) {
    auto world = gameWorld();
    Body floor = world->addBody(BodyType::Static);
    std::vector<Vec2> points = {{-200, 50}, {0, 50}, {200, 50}};
    // The braces build a separate vector from the reversed range before the assignment, so points
    // is not overwritten while it is being read.
    if (!leftToRight) points = {points.rbegin(), points.rend()};
    ASSERT_TRUE(floor.addChain(points, false).isValid()) << world->lastError();
    FixtureDef def;
    def.density = 1.0;
    Body ball = world->addBody(BodyType::Dynamic, {0, 40});
    ball.addCircle({}, 5.0, def);
    // Two seconds let the ball settle on a floor. With nothing to stop it, it falls about 512 * 2
    // * 2 / 2 = 1024 units, far past the y 60 checked below.
    steps(*world, 120);
    if (leftToRight) {
      EXPECT_NEAR(ball.position().y, 45.0 - 2.5, 1.0);  // resting on the edge's skin
    } else {
      EXPECT_GT(ball.position().y, 60.0);
    }
  }
}

TEST(PhysicsWorldTest, ExchangesDesignUnits) {
  auto world = gameWorld();
  // 2 m/s^2 at 256 units per metre, as the trajectory preview reads it.
  EXPECT_NEAR(world->gravity().y, 512.0, 1e-3);
  EXPECT_NEAR(world->unitsToMeters(), 1.0 / 256.0, 1e-12);

  Body gift = world->addBody(BodyType::Dynamic, {-230.0, 245.0});
  gift.addCircle({}, 9.6);
  gift.setMassData(8.0);
  EXPECT_DOUBLE_EQ(gift.mass(), 8.0);
  EXPECT_DOUBLE_EQ(gift.inertia(), 0.0);
  gift.applyLinearImpulse({1500.0, -2000.0});
  // The impulse is in mass times units per second, so it is divided by the mass alone: 1500 / 8 =
  // 187.5 and -2000 / 8 = -250.
  EXPECT_NEAR(gift.linearVelocity().x, 187.5, 1e-3);
  EXPECT_NEAR(gift.linearVelocity().y, -250.0, 1e-3);

  // Without gravity the velocity stays constant, so a single long step of 0.5 s moves the gift by
  // exactly half its velocity.
  world->setGravity({});
  world->step(0.5);
  EXPECT_NEAR(gift.position().x, -230.0 + 187.5 * 0.5, 0.05);
  EXPECT_NEAR(gift.position().y, 245.0 - 250.0 * 0.5, 0.05);

  gift.setPosition({10.0, 20.0});
  gift.setAngle(90.0);
  EXPECT_NEAR(gift.position().x, 10.0, 1e-3);
  EXPECT_NEAR(gift.angle(), 90.0, 1e-4);
}

TEST(PhysicsWorldTest, MassComesFromDensityAndARestingBodyWakesWhenMoved) {
  auto world = gameWorld();
  FixtureDef def;
  def.density = 0.1;
  Body box = world->addBody(BodyType::Dynamic, {0, 0});
  // A side of 256 units is one metre, so the mass in this test equals the density.
  Fixture f = box.addRect({-128, -128, 128, 128}, def);  // one square metre
  EXPECT_NEAR(box.mass(), 0.1, 1e-6);
  f.setDensity(0.4);
  EXPECT_NEAR(box.mass(), 0.1, 1e-6);  // until recomputed
  box.resetMassData();
  EXPECT_NEAR(box.mass(), 0.4, 1e-6);
  box.setMassData(8.0);
  EXPECT_NEAR(box.mass(), 8.0, 1e-9);

  // Asleep on a floor, then lifted: it falls again at once.
  Body floor = world->addBody(BodyType::Static);
  floor.addEdge({-1000, 200}, {1000, 200});
  steps(*world, 600);
  // The lift below shows nothing about waking unless the box really is asleep here.
  ASSERT_FALSE(box.isAwake());
  // Box2D leaves sleeping bodies out of the simulation, so the box would hang at y -300 if the
  // move did not wake it.
  box.setPosition({0, -300});
  steps(*world, 10);
  EXPECT_GT(box.position().y, -300.0);
}

// The game's records and their filters; the expected matrix is written out by hand.
TEST(PhysicsWorldTest, ShapesTouchOnlyWhenEachCategoryIsInTheOtherMask) {
  struct Kind {
    const char* tag;
    CollisionFilter filter;
    bool sensor;
  };
  // The filter holds the category first and the mask second. Item (4, mask 3) and ground (2, mask
  // 5) touch, since 4 is in 5 and 2 is in 3. HangTarget (4, mask 1) and ground do not: 4 is in 5,
  // but 2 is not in 1. One side agreeing is not enough.
  const std::vector<Kind> kinds = {
      {"gift", {1, 1 + 2 + 4 + 8, 0}, false}, {"ground", {2, 1 + 4, 0}, false}, {"hangTarget", {4, 1, 0}, true},
      {"item", {4, 1 + 2, 0}, false},         {"obstacle", {8, 1, 0}, false},   {"arrow", {4, 1 + 2, 0}, true},
  };
  // touches[i][j]: whether kind i and kind j touch.
  const bool touches[6][6] = {
      /* gift       */ {true, true, true, true, true, true},
      /* ground     */ {true, false, false, true, false, true},
      /* hangTarget */ {true, false, false, false, false, false},
      /* item       */ {true, true, false, false, false, false},
      /* obstacle   */ {true, false, false, false, false, false},
      /* arrow      */ {true, true, false, false, false, false},
  };
  // Goes through every ordered pair, so each combination is also tried with the two bodies created
  // the other way round. A new world for each pair keeps contacts from carrying over.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    for (std::size_t j = 0; j < kinds.size(); ++j) {
      auto world = PhysicsWorld::create();
      int begins = 0;
      auto make = [&](const Kind& k, Vec2 at) {
        // Dynamic bodies, so that only the filter decides.
        Body b = world->addBody(BodyType::Dynamic, at);
        FixtureDef def;
        def.density = 1.0;
        def.filter = k.filter;
        def.sensor = k.sensor;
        Fixture f = b.addCircle({}, 1.0, def);
        // Both fixtures carry this handler, so one touching pair can count twice. That is why the
        // check asks only whether begins is above zero.
        f.setContactHandler([&](ContactPhase, Fixture, Fixture, Contact&) { ++begins; }, engine::ContactBegin);
      };
      make(kinds[i], {0.0, 0.0});
      // Centres 0.5 apart with radius 1 overlap from the start, so a single step is enough to
      // report the contact.
      make(kinds[j], {0.5, 0.0});
      world->step(kStep);
      EXPECT_EQ(begins > 0, touches[i][j]) << kinds[i].tag << " with " << kinds[j].tag;
    }
  }
}

// Holds ids and a copied normal, so the records can be compared after the contact itself has
// ended.
struct Seen {
  ContactPhase phase;
  std::uint64_t self;
  std::uint64_t other;
  Vec2 normal;
};

TEST(PhysicsWorldTest, HandlersGetTheirOwnFixtureFirstInEveryPhase) {
  auto world = gameWorld();
  Body floor = world->addBody(BodyType::Static);
  Fixture floorFix = floor.addEdge({-100, 50}, {100, 50});
  Body ball = world->addBody(BodyType::Dynamic, {0, 40});
  FixtureDef def;
  def.density = 1.0;
  Fixture ballFix = ball.addCircle({}, 5.0, def);

  std::vector<Seen> ballSeen, floorSeen;
  // No phases are named here, which asks for all of them; the floor's handler below names two.
  ballFix.setContactHandler([&](ContactPhase p, Fixture self, Fixture other, Contact& c) {
    ballSeen.push_back({p, self.id(), other.id(), c.normal()});
  });
  floorFix.setContactHandler(
      [&](ContactPhase p, Fixture self, Fixture other, Contact&) {
        floorSeen.push_back({p, self.id(), other.id(), {}});
      },
      engine::ContactBegin | engine::ContactEnd);

  steps(*world, 30);
  ball.setPosition({0, -300});  // lifted clear: the contact ends on the next step
  steps(*world, 2);

  // Phases are bit flags. Combining them shows that each one came at least once without fixing how
  // often those between begin and end repeat.
  unsigned ballPhases = 0;
  for (const Seen& s : ballSeen) {
    ballPhases |= s.phase;
    EXPECT_EQ(s.self, ballFix.id());
    EXPECT_EQ(s.other, floorFix.id());
    // From the ball towards the floor below it (y grows downwards).
    if (s.phase == engine::ContactBegin) {
      EXPECT_NEAR(s.normal.y, 1.0, 1e-3);
    }
  }
  EXPECT_EQ(ballPhases, unsigned{engine::ContactAllPhases});
  ASSERT_EQ(floorSeen.size(), 2u);  // only the phases it asked for
  EXPECT_EQ(floorSeen[0].phase, engine::ContactBegin);
  EXPECT_EQ(floorSeen[1].phase, engine::ContactEnd);
  EXPECT_EQ(floorSeen[0].self, floorFix.id());
  EXPECT_EQ(floorSeen[0].other, ballFix.id());
}

// Box2D asserts when it is changed while it steps; these changes are made from inside a
// begin-contact handler and must run right after the step instead.
TEST(PhysicsWorldTest, ChangesAskedForInsideACallbackRunAfterTheStep) {
  auto world = gameWorld();
  auto [floor, floorFix, ball, ballFix] = ballOverFloor(*world);
  FixtureDef def;
  def.density = 1.0;
  Body mover = world->addBody(BodyType::Dynamic, {-100, -100});
  mover.addCircle({}, 5.0, def);
  // Kinematic, so gravity leaves it in place and the weld can hang the box from it.
  Body anchor = world->addBody(BodyType::Kinematic, {100, -100});
  Body hung = world->addBody(BodyType::Dynamic, {100, -100});
  hung.addRect({-5, -5, 5, 5}, def);
  engine::Joint weld = world->addWeldJoint(anchor, hung, {0, 0});
  ASSERT_EQ(world->jointCount(), 1u);

  int floorEnds = 0;
  Body made;
  bool sawPending = false;
  floorFix.setContactHandler(
      [&](ContactPhase phase, Fixture, Fixture other, Contact&) {
        if (phase == engine::ContactEnd) {
          ++floorEnds;
          return;
        }
        // The body made further down is valid from the moment it is asked for, so it also serves
        // as the mark that the first contact was handled.
        if (made.isValid()) return;  // act on the first contact only
        Body b = other.body();
        // Destroyed twice on purpose: the body is still valid after the first call, and the second
        // must not remove it again when the waiting changes run.
        b.destroy();
        b.destroy();
        weld.destroy();
        mover.setPosition({-150, -20});
        made = world->addBody(BodyType::Dynamic, {30, -30});
        // The circle, the velocity and the weld all refer to a body whose own creation is still
        // waiting, so the changes have to run in the order they were asked for.
        made.addCircle({}, 4.0, def);
        made.setLinearVelocity({10, 0});
        Body pin = world->addBody(BodyType::Kinematic, {30, -30});
        world->addWeldJoint(pin, made, {30, -30});
        mover.fixtures()[0].setFilter({1, 0, 0});
        // The ball is still valid although its destruction was asked for above, because nothing is
        // removed until the step ends.
        sawPending = b.isValid() && world->pendingChanges() > 0 && world->isStepping();
      },
      engine::ContactBegin | engine::ContactEnd);

  const std::size_t before = world->bodyCount();
  // In 20 steps a free body falls about 30 units. The mover, put at y -20, and the hung box, from
  // y -100, therefore stay clear of the floor at 50, and the ball is the body that sets off the
  // handler.
  steps(*world, 20);
  EXPECT_TRUE(sawPending);
  EXPECT_FALSE(ball.isValid());
  EXPECT_FALSE(weld.isValid());
  EXPECT_EQ(world->jointCount(), 1u);  // the new weld
  EXPECT_EQ(mover.fixtures()[0].filter().mask, 0);
  EXPECT_EQ(world->pendingChanges(), 0u);
  ASSERT_TRUE(made.isValid());
  EXPECT_EQ(made.fixtures().size(), 1u);
  EXPECT_NEAR(made.position().x, 30.0, 0.5);  // held by its pin
  EXPECT_LT(mover.position().x, -140.0);
  EXPECT_GT(hung.position().y, -100.0);       // free of its weld, it falls
  EXPECT_EQ(world->bodyCount(), before + 1);  // one gone, two made
  // The end of the destroyed ball's contact reached nobody.
  EXPECT_EQ(floorEnds, 0);
}

TEST(PhysicsWorldTest, DestroyingABodyClearsItsOwnerAndItsContactsReachNobody) {
  struct Record : engine::PhysicsOwner {
    std::string tag = "gift";
  };
  auto world = gameWorld();
  auto record = std::make_shared<Record>();
  auto [floor, floorFix, ball, ballFix] = ballOverFloor(*world);
  ball.setOwner(record);
  ASSERT_EQ(ball.ownerAs<Record>(), record);

  std::vector<ContactPhase> phases;
  auto note = [&](ContactPhase p, Fixture, Fixture, Contact&) { phases.push_back(p); };
  floorFix.setContactHandler(note);
  ballFix.setContactHandler(note);
  steps(*world, 10);
  // Without a contact in progress, the silence checked after the destroy would prove nothing.
  ASSERT_FALSE(phases.empty());
  phases.clear();

  ball.destroy();  // outside a step: at once
  EXPECT_TRUE(phases.empty());
  EXPECT_FALSE(ball.isValid());
  EXPECT_FALSE(ballFix.isValid());
  EXPECT_EQ(ball.owner(), nullptr);
  // The test's own pointer is the only one left, so a destroyed body does not keep its record
  // alive.
  EXPECT_EQ(record.use_count(), 1);
  // Dead handles are harmless.
  ball.destroy();
  ball.setLinearVelocity({1, 1});
  ballFix.setFilter({});
  EXPECT_EQ(ball.position(), Vec2());
  EXPECT_FALSE(ballFix.body().isValid());
  steps(*world, 5);
  EXPECT_TRUE(phases.empty());
}

TEST(PhysicsWorldTest, AHandlerThatThrowsLeavesTheWorldUsable) {
  auto world = gameWorld();
  auto [floor, floorFix, ball, ballFix] = ballOverFloor(*world);
  FixtureDef def;
  def.density = 1.0;
  // The exception must not travel through Box2D's step, which is not written to be left halfway.
  // It is caught around the handler and its text kept as the last error.
  floorFix.setContactHandler([](ContactPhase, Fixture, Fixture, Contact&) { throw std::runtime_error("boom"); },
                             engine::ContactBegin);
  steps(*world, 10);
  EXPECT_EQ(world->lastError(), "a contact handler failed: boom");
  // Were this still true, the changes below would be put off as if made inside a handler instead
  // of running at once.
  EXPECT_FALSE(world->isStepping());
  // Still open to changes and still stepping.
  ball.destroy();
  EXPECT_FALSE(ball.isValid());
  Body next = world->addBody(BodyType::Dynamic, {0, 0});
  next.addCircle({}, 5.0, def);
  steps(*world, 5);
  EXPECT_GT(next.position().y, 0.0);
}

TEST(PhysicsWorldTest, HandlesOutliveTheirWorld) {
  auto world = gameWorld();
  Body b = world->addBody(BodyType::Dynamic, {1, 2});
  Fixture f = b.addCircle({}, 3.0);
  Body anchor = world->addBody(BodyType::Kinematic);
  engine::Joint j = world->addWeldJoint(anchor, b, {});
  EXPECT_TRUE(b.isValid() && f.isValid() && j.isValid());
  // Releases the world while handles to a body, a fixture and a joint remain. They must report
  // themselves invalid and ignore destroy instead of reaching into freed memory.
  world.reset();
  EXPECT_FALSE(b.isValid());
  EXPECT_FALSE(f.isValid());
  EXPECT_FALSE(j.isValid());
  b.destroy();
  f.destroy();
  j.destroy();
  EXPECT_EQ(b.world(), nullptr);
}

TEST(PhysicsWorldTest, AWeldHoldsABodyUntilItIsRemoved) {
  auto world = gameWorld();
  Body anchor = world->addBody(BodyType::Kinematic, {100, -50});
  FixtureDef def;
  def.density = 0.1;
  Body hung = world->addBody(BodyType::Dynamic, {100, -50});
  hung.addRect({-18, -18, 18, 18}, def);
  // The anchor point at the world origin, away from both bodies: the weld still holds.
  engine::Joint weld = world->addWeldJoint(anchor, hung, {0, 0});
  steps(*world, 60);
  EXPECT_NEAR(hung.position().x, 100.0, 0.5);
  EXPECT_NEAR(hung.position().y, -50.0, 0.5);
  weld.destroy();
  EXPECT_FALSE(weld.isValid());
  // One second of free fall is about 256 units, from y -50 to about 206, well past the 100 checked
  // next. The same second under the weld moved the box by less than half a unit.
  steps(*world, 60);
  EXPECT_GT(hung.position().y, 100.0);

  // A joint goes with either of its bodies.
  engine::Joint again = world->addWeldJoint(anchor, hung, hung.position());
  anchor.destroy();
  EXPECT_FALSE(again.isValid());
  EXPECT_EQ(world->jointCount(), 0u);
  // A joint needs two different bodies; asking for one from a body to itself gives an invalid
  // handle.
  EXPECT_FALSE(world->addWeldJoint(hung, hung, {}).isValid());
}

TEST(PhysicsWorldTest, InvalidOutlinesAddNothingAndSayWhy) {
  // Declared before the world that is given its address: locals are destroyed in reverse order, so
  // the log outlives the world.
  engine::Log log;
  std::vector<std::string> lines;
  log.setSink([&](std::string_view line) { lines.emplace_back(line); });
  auto world = PhysicsWorld::create(&log);
  Body b = world->addBody(BodyType::Dynamic);
  const double nan = std::nan("");
  const std::vector<Vec2> two = {{0, 0}, {1, 0}};
  const std::vector<Vec2> line = {{0, 0}, {1, 0}, {2, 0}};
  // A convex outline with one point more than the eight Box2D allows in a polygon by default, so
  // its size is the reason for refusal.
  const std::vector<Vec2> nine = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 3}, {0, 2}, {-1, 1}};
  const std::vector<Vec2> dup = {{0, 0}, {10, 0}, {10, 0}, {10, 10}};
  const std::vector<Vec2> bad = {{0, 0}, {nan, 0}, {1, 1}};
  struct Case {
    const char* what;
    Fixture fixture;
  };
  // Filling this table makes the calls. A braced list is evaluated in order, so the first log line
  // belongs to the first case, and each refusal writes one line.
  const Case cases[] = {
      {"polygon of two points", b.addPolygon(two)},
      {"collinear polygon", b.addPolygon(line)},
      {"polygon of nine points", b.addPolygon(nine)},
      {"not a number", b.addPolygon(bad)},
      {"zero radius", b.addCircle({}, 0.0)},
      {"empty rectangle", b.addRect({0, 0, 0, 5})},
      {"zero-length edge", b.addEdge({1, 1}, {1, 1})},
      {"chain of one point", b.addChain(std::span(two).first(1), false)},
      {"chain with a repeated point", b.addChain(dup, false)},
      {"closed chain of two points", b.addChain(two, true)},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.fixture.isValid()) << c.what;
  EXPECT_TRUE(b.fixtures().empty());
  EXPECT_EQ(lines.size(), std::size(cases));
  ASSERT_FALSE(lines.empty());
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(lines[0].rfind("[error]\tPhysics\tcannot add a fixture: ", 0), 0u) << lines[0];
  // The same world still takes a good outline.
  const std::vector<Vec2> tri = {{0, 0}, {10, 0}, {0, 10}};
  EXPECT_TRUE(b.addPolygon(tri).isValid());
}

TEST(PhysicsWorldTest, SteppedByAnActionThatAPauseFreezes) {
  engine::ActionTree tree;
  auto world = gameWorld();
  Body b = world->addBody(BodyType::Dynamic, {0, 0});
  b.addCircle({}, 5.0);
  b.setMassData(1.0);
  world->start(tree);
  world->start(tree);  // harmless while running
  EXPECT_TRUE(world->isRunning());
  for (int i = 0; i < 3; ++i) tree.step(kStep);
  const double moved = b.position().y;
  EXPECT_GT(moved, 0.0);

  // Swapping the root takes the world's action out of the tree, so stepping the tree no longer
  // steps the world. Restoring the saved root lets the fall go on from where it stood.
  auto saved = tree.swapRoot();  // the game's pause
  for (int i = 0; i < 30; ++i) tree.step(kStep);
  EXPECT_DOUBLE_EQ(b.position().y, moved);
  tree.restore(saved);
  tree.step(kStep);
  EXPECT_GT(b.position().y, moved);

  // The tree itself keeps running after this, so the body stands still because the world's action
  // has ended, not because of a pause.
  world->stop();
  EXPECT_FALSE(world->isRunning());
  const double stopped = b.position().y;
  tree.step(kStep);
  EXPECT_DOUBLE_EQ(b.position().y, stopped);
}

}  // namespace
