/*
 * Exercises the wrappers around the physics engine: worlds, bodies, fixtures and collision events.
 * The collision tests drop a box on a floor, record what the listeners are told while the world is
 * stepped, and then compare the records by body, phase and fixture. The others check default
 * parameters, how fixtures are named and found, and how a body carries a display object.
 */
#include <gtest/gtest.h>

#include "../FrameworkFixture.h"
#include "cv/core/Assert.h"
#include "cv/physics/PhysicsWorld.h"

namespace {

using cv::PhysicsBody;
using cv::PhysicsWorld;

// One received collision event. The fixture pointers are kept for identity comparison and own
// nothing.
struct Heard {
  std::string body;
  engine::ContactPhase phase;
  const cv::PhysicsFixture* a;
  const cv::PhysicsFixture* b;
};

// Builds a listener that appends to the given list under the given name. The list is captured by
// reference and must exist whenever the world steps; the name is copied. The cast throws if the
// event carries any other type than a collision.
cv::EventCallback recorder(std::vector<Heard>& heard, std::string who) {
  return cv::EventCallback(std::function<void(cv::Event&)>([&heard, who](cv::Event& e) {
    const auto& c = std::any_cast<const PhysicsBody::Collision&>(e.data);
    heard.push_back({who, c.phase, c.fixtureA.get(), c.fixtureB.get()});
  }));
}

// A dynamic box falling onto a static floor.
struct Drop {
  // Must stay the first member, since the initialisers of both bodies call it.
  PhysicsWorld world{PhysicsWorld::Params{engine::Vec2{0, 200}, std::nullopt}};
  std::shared_ptr<PhysicsBody> box = world.addBody("dynamic").value();
  std::shared_ptr<PhysicsBody> floor = world.addBody("static").value();
  Drop() {
    box->addRect(-5, -5, 5, 5);
    // Mass comes from the fixtures, so it is computed after the rectangle was added.
    box->body().resetMassData();
    // The box's lower edge is at 5 and the floor's top at 20. Under gravity 200 a fall of 15 takes
    // about 0.39 s, some 23 of the 120 steps, which leaves plenty of steps of resting contact.
    floor->addRect(-100, 20, 100, 30);
  }
  void run(int steps = 120) {
    for (int i = 0; i < steps; ++i) world.step(1.0 / 60.0);
  }
};

std::size_t count(const std::vector<Heard>& heard, const std::string& who, engine::ContactPhase phase) {
  return static_cast<std::size_t>(
      std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.body == who && h.phase == phase; }));
}

TEST(PhysicsWrappers, DefaultsAndEmptyParams) {
  // A world made without parameters has its own defaults, while an empty parameter object does not
  // fall back to them: it gives scale 1 and no gravity.
  PhysicsWorld world;
  EXPECT_DOUBLE_EQ(world.world().unitsToMeters(), 0.06);
  EXPECT_NEAR(world.world().gravity().y, 10, 1e-5);
  PhysicsWorld bare(PhysicsWorld::Params{});
  EXPECT_DOUBLE_EQ(bare.world().unitsToMeters(), 1.0);
  EXPECT_DOUBLE_EQ(bare.world().gravity().y, 0.0);
  for (const auto& [name, type] : PhysicsWorld::BODY_TYPES()) {
    auto body = world.addBody(name);
    ASSERT_TRUE(body) << name;
    EXPECT_EQ((*body)->body().type(), type) << name;
  }
  // A name the table does not hold goes on to the world, which makes no body and says why.
  auto floating = world.addBody("floating");
  ASSERT_FALSE(floating);
  EXPECT_NE(floating.error().find("\"floating\""), std::string::npos) << floating.error();
}

TEST(PhysicsWrappers, OneListeningBodyHearsEveryPhaseOnceWithBothFixtures) {
  Drop d;
  std::vector<Heard> heard;
  d.box->addEventListener(cv::Event::COLLISION, recorder(heard, "box"));
  d.run();
  // The box touches down once and stays in contact, so there is one begin, while the solve phases
  // repeat.
  EXPECT_EQ(count(heard, "box", engine::ContactBegin), 1u);
  EXPECT_GT(count(heard, "box", engine::ContactPreSolve), 0u);
  EXPECT_GT(count(heard, "box", engine::ContactPostSolve), 0u);
  EXPECT_EQ(count(heard, "floor", engine::ContactBegin), 0u);
  ASSERT_FALSE(heard.empty());
  // Fixture indices start at 1. The listening box comes first in the record, the floor second.
  EXPECT_EQ(heard[0].a, d.box->getFixtureAt(1).get());
  EXPECT_EQ(heard[0].b, d.floor->getFixtureAt(1).get());
}

TEST(PhysicsWrappers, BothListeningBodiesHearOneRecordPerPhase) {
  Drop d;
  std::vector<Heard> heard;
  d.box->addEventListener(cv::Event::COLLISION, recorder(heard, "box"));
  d.floor->addEventListener(cv::Event::COLLISION, recorder(heard, "floor"));
  d.run();
  EXPECT_EQ(count(heard, "box", engine::ContactBegin), 1u);
  EXPECT_EQ(count(heard, "floor", engine::ContactBegin), 1u);
  EXPECT_EQ(count(heard, "box", engine::ContactPreSolve), count(heard, "floor", engine::ContactPreSolve));
  // The two listeners are called one after the other for each record, so entries 0 and 1, 2 and 3
  // and so on belong together. The bound i + 1 keeps the second index inside the list.
  for (std::size_t i = 0; i + 1 < heard.size(); i += 2) {
    EXPECT_EQ(heard[i].a, heard[i + 1].a);  // the same record reached both
    EXPECT_EQ(heard[i].phase, heard[i + 1].phase);
  }
}

TEST(PhysicsWrappers, AFixtureAddedAfterTheListenerReportsNothingUntilListenedAgain) {
  Drop d;
  std::vector<Heard> heard;
  auto early = d.box->getFixtureAt(1);
  d.box->addEventListener(cv::Event::COLLISION, recorder(heard, "box"));
  // Reporting is switched on for the fixtures a body has at the moment a listener is added. This
  // one comes later and stays silent until the next listener is added.
  auto late = d.box->addRect(-5, 5, 5, 15);
  late->setName("late");
  EXPECT_TRUE(early->reportsCollisions());
  EXPECT_FALSE(late->reportsCollisions());
  d.box->addEventListener(cv::Event::COLLISION, recorder(heard, "again"));
  EXPECT_TRUE(late->reportsCollisions());
}

TEST(PhysicsWrappers, FixtureParametersNamesAndLookups) {
  PhysicsWorld world;
  auto body = world.addBody();
  cv::PhysicsShape circle;
  circle.radius = 4;
  circle.params.name = "wheel";
  // A fixture's name wins over this id. The rectangle below has no name, so its id is used and
  // both fixtures end up as "wheel".
  circle.params.pe_fixture_id = "ignored";
  circle.params.restitution = 0;
  cv::PhysicsShape rect;
  rect.shape = std::string("rectangle");
  rect.xMax = 10;
  rect.yMax = 2;
  rect.params.pe_fixture_id = "wheel";
  rect.params.restitution = 0.5;
  // The third filter value is left unset; category and mask are applied without it.
  rect.params.filter = cv::PhysicsFixtureParams::Filter{std::uint16_t{4}, std::uint16_t{2}, std::nullopt};
  cv::PhysicsShape odd;  // neither radius nor a shape: adds nothing
  auto added = body->addPhysicsData({circle, rect, odd});
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(body->getFixtures().size(), 2u);
  EXPECT_EQ(added[0]->getName(), "wheel");
  EXPECT_DOUBLE_EQ(added[0]->fixture().density(), 1.0);
  EXPECT_NEAR(added[0]->fixture().friction(), 0.3, 1e-6);
  EXPECT_EQ(added[1]->fixture().filter().category, 4);
  EXPECT_EQ(added[1]->fixture().filter().mask, 2);
  EXPECT_NEAR(added[1]->fixture().restitution(), 0.5, 1e-6);
  // With two fixtures of the same name, the single lookup gives the one added first.
  EXPECT_EQ(body->findFixtureByName("wheel"), added[0]);
  EXPECT_EQ(body->findFixturesByName("wheel").size(), 2u);
  EXPECT_TRUE(body->findFixturesByName("none").empty());
  added[0]->destroy();
  EXPECT_EQ(body->getFixtures().size(), 1u);
  // Destroying a fixture closes the gap: the second one moves to index 1, so indices must not be
  // kept across a removal.
  EXPECT_EQ(body->getFixtureAt(1), added[1]);

  body->setPos(3, 4);
  // Changes x alone, so (3, 4) becomes (7, 4), and the relative move then gives (8, 5). The
  // tolerance allows for rounding in the conversion to engine units.
  body->setX(7);
  body->addPos(1, 1);
  EXPECT_NEAR(body->getX(), 8, 1e-5);
  EXPECT_NEAR(body->getY(), 5, 1e-5);
}

TEST(PhysicsWrappers, BodyFromPropCoversThePropAndCarriesIt) {
  cvtest::TestFramework t;
  auto prop = cvtest::box(*t.fw, 40, 20, 100, 50);
  PhysicsWorld world;
  auto body = world.createBodyFromProp(prop, engine::BodyType::Dynamic);
  ASSERT_EQ(body->getFixtures().size(), 1u);
  EXPECT_NEAR(body->getPos().x, 100, 1e-4);
  EXPECT_NEAR(body->getPos().y, 50, 1e-4);
  // The body can fall right away: unlike in the drop setup, no separate call for the mass is
  // needed.
  EXPECT_GT(body->body().mass(), 0);
  EXPECT_EQ(body->prop(), prop);
  world.step(0.5);
  EXPECT_GT(prop->getLoc().y, 50);  // the prop fell with its body
  // The display object takes exactly the body's position, with no tolerance for drift between
  // them.
  EXPECT_DOUBLE_EQ(prop->getLoc().y, body->getY());

  auto rect = world.createRect(10, 20, 30, 40, {}, engine::BodyType::Static);
  EXPECT_NEAR(rect->getPos().x, 10, 1e-5);
  EXPECT_EQ(rect->body().type(), engine::BodyType::Static);
}

}  // namespace
