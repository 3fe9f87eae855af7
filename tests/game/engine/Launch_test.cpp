#include <gtest/gtest.h>

#include <algorithm>

#include "GameWorld.h"

namespace gametest {
namespace {

using game::GAME_STATE_GIFT_MOVING;
using game::GAME_STATE_GIFT_READY;
using game::GAME_STATE_GIFT_STOP;

// A level whose first target (red) lies on the standard shot's path and whose second (red too)
// lies far from it, so one hit leaves the level open.
std::string onPath(int pathColour = 5, int otherColour = 5, bool hidden = false, int shootTimes = 5) {
  const engine::Vec2 p = pathPoint(kShot, 10);
  return levelJson({{pathColour, p.x, p.y}, {otherColour, 300, -200}}, shootTimes, 0, 0, hidden);
}

TEST(Launch, TheGiftLeavesWithMassEightAfterThePusher) {
  GameWorld w({onPath()});
  w.play(1);
  w.shoot();
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_MOVING);
  EXPECT_EQ(w.engine->getShootTimes(), 5) << "the launch counts only when the gift leaves";
  EXPECT_LE(w.untilLaunched(), 4);
  auto gift = w.engine->getLaunchers()->gift();
  ASSERT_TRUE(gift);
  EXPECT_EQ(w.engine->getShootTimes(), 4);
  EXPECT_NEAR(gift->body.mass(), 8.0, 1e-9);
  const engine::Vec2 v = gift->body.linearVelocity();
  EXPECT_NEAR(v.x, 187.5, 1.0);
  EXPECT_NEAR(v.y, -250.0, 10.0);
}

TEST(Launch, FillingATargetTimeline) {
  GameWorld w({onPath()});
  w.play(1);
  w.engine->getLaunchers()->giftId = 5;
  w.shoot();
  game::HangTarget& target = *w.tree().targetList[0];
  int frames = 0;
  while (!target.isHaveItem && frames < 120) {
    w.step();
    ++frames;
  }
  ASSERT_TRUE(target.isHaveItem) << "the shot never reached the target";
  // At the fill: sprite hidden, score 1, the launch over, no hung gift yet, sensor in place.
  EXPECT_FALSE(target.sprite->getVisible());
  EXPECT_EQ(w.engine->getScore(), 1);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
  EXPECT_TRUE(w.tree().itemList.empty());
  const engine::Vec2 place{target.originX, target.originY};
  EXPECT_NEAR(target.body.position().y, place.y, 1e-3);
  // 0.01 s: the hung gift is there.
  w.step();
  ASSERT_EQ(w.tree().itemList.size(), 1u);
  EXPECT_NEAR(w.tree().itemList[0]->body.position().x, place.x, 1e-3);
  // 0.1 s: the sensor is out of reach and the check has loaded the next colour.
  w.seconds(0.1);
  EXPECT_GT(target.body.position().y, 1000);
  EXPECT_EQ(w.engine->getLaunchers()->giftId, 5);
  EXPECT_EQ(w.tree().targetSignList.size(), 1u) << "the remaining red target is marked";
  EXPECT_FALSE(w.engine->getLaunchers()->gift()->body.isValid()) << "the gift went 1/60 s after the fill";
}

// Steps until the predicate holds, at most two seconds; answers whether it came.
template <class F>
bool until(GameWorld& w, F done) {
  for (int i = 0; i < 120; ++i) {
    if (done()) return true;
    w.step();
  }
  return done();
}

struct OutcomeCase {
  const char* name;
  int loaded;      // the cannon's colour
  int pathColour;  // the colour of the target on the path
  bool hidden;
  int score;  // after the gift has come to rest
  bool filled;
  bool uncovered;  // the target on the path shows its colour
};
// The case prints as its name in test listings.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class ContactOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(ContactOutcome, TargetOnThePath) {
  const OutcomeCase& c = GetParam();
  GameWorld w({onPath(c.pathColour, c.loaded, c.hidden)});
  w.play(1);
  w.engine->getLaunchers()->giftId = c.loaded;
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  w.seconds(2.5);
  game::HangTarget& target = *w.tree().targetList[0];
  EXPECT_EQ(w.engine->getScore(), c.score);
  EXPECT_EQ(target.isHaveItem, c.filled);
  EXPECT_EQ(!target.isHidden, c.uncovered);
  EXPECT_EQ(w.engine->getShootTimes(), 4);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY) << "the launch ended on the floor or at the target";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ContactOutcome,
                         ::testing::Values(OutcomeCase{"OwnColourFills", 5, 5, false, 1, true, true},
                                           OutcomeCase{"OtherColourLetsItPass", 3, 5, false, 0, false, true},
                                           OutcomeCase{"HiddenOtherColourIsUncovered", 3, 5, true, 0, false, true},
                                           OutcomeCase{"HiddenOwnColourFills", 5, 5, true, 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

int visible(const std::vector<std::shared_ptr<cv::Sprite>>& dots) {
  return static_cast<int>(std::count_if(dots.begin(), dots.end(), [](const auto& d) { return d->getVisible(); }));
}

TEST(Launch, DotsAreReusedAndTheFadedPathShowsFromTheSecondReload) {
  GameWorld w({levelJson({{5, 300, -200}, {5, 320, -150}})});
  w.play(1);
  game::Launchers& l = *w.engine->getLaunchers();
  EXPECT_EQ(visible(l.previousGuidePoints()), 0) << "no faded path before the first launch";
  const engine::Vec2 b = barrel();
  w.engine->onProcessTouchDown(b.x, b.y);
  w.engine->onProcessTouchMove(b.x + kShot.x, b.y + kShot.y);
  EXPECT_EQ(visible(l.guidePoints()), 50);
  // From level 21 on the same aim shows 5 dots; the sprites made before are kept, hidden.
  Set::level(*w.engine) = 21;
  w.engine->onProcessTouchMove(b.x + kShot.x, b.y + kShot.y);
  EXPECT_EQ(visible(l.guidePoints()), 5);
  EXPECT_EQ(l.guidePoints().size(), 50u);
  w.engine->onProcessTouchUp(b.x + kShot.x, b.y + kShot.y);
  EXPECT_EQ(visible(l.guidePoints()), 0);
  ASSERT_LE(w.untilLaunched(), 4);
  w.seconds(3);
  EXPECT_EQ(visible(l.previousGuidePoints()), 5) << "the last launch's path, faded";
  EXPECT_FLOAT_EQ(l.previousGuidePoints()[0]->getColor().a, 0.2f);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  EXPECT_EQ(visible(l.previousGuidePoints()), 0) << "it goes when the next gift leaves";
}

TEST(Launch, AMissEndsOnceAndTheGiftGoesASecondLater) {
  GameWorld w({levelJson({{5, 300, -200}})});
  w.play(1);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  auto gift = w.engine->getLaunchers()->gift();
  ASSERT_TRUE(until(w, [&] { return gift->isLaunchEnded; })) << "the gift never landed";
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
  EXPECT_FALSE(w.engine->getLaunchers()->isLooping()) << "the wind stops at the end of the launch";
  // Bounces and rolling add contacts; one check, one reload, no second end.
  const std::size_t timers = w.engine->pendingFlowTimers();
  EXPECT_EQ(timers, 1u);
  w.seconds(0.5);
  EXPECT_TRUE(gift->body.isValid());
  EXPECT_EQ(w.engine->pendingFlowTimers(), 0u);
  w.seconds(0.6);
  EXPECT_FALSE(gift->body.isValid());
  EXPECT_EQ(w.engine->getScore(), 0);
}

TEST(Launch, AFillFollowedByAFloorTouchEndsTheLaunchOnce) {
  // The target sits just above the floor, so the gift reaches the floor in the 1/60 s before it
  // is removed.
  const engine::Vec2 p = pathPoint(kShot, 10);
  GameWorld w({levelJson({{5, p.x, p.y}, {5, 300, -200}})});
  w.play(1);
  w.engine->getLaunchers()->giftId = 5;
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  auto gift = w.engine->getLaunchers()->gift();
  ASSERT_TRUE(until(w, [&] { return gift->isLaunchEnded; }));
  // A second end of the same launch, as a floor contact inside that 1/60 s would ask for.
  w.engine->fireMissTarget(gift, 1.0);
  EXPECT_EQ(w.engine->pendingFlowTimers(), 1u) << "one level-end check";
  w.seconds(0.2);
  EXPECT_EQ(w.engine->getScore(), 1);
  EXPECT_EQ(w.engine->getShootTimes(), 4);
}

TEST(Launch, KnockingAHungGiftCostsOneAndReopensItsTarget) {
  GameWorld w({onPath()});
  w.play(1);
  w.engine->getLaunchers()->giftId = 5;
  w.shoot();
  game::HangTarget& target = *w.tree().targetList[0];
  ASSERT_TRUE(until(w, [&] { return target.isHaveItem; }));
  w.seconds(0.2);
  ASSERT_EQ(w.tree().itemList.size(), 1u);
  auto item = w.tree().itemList[0];
  EXPECT_TRUE(w.tree().isStarLit() == false);
  // The next gift, of another colour, flies the same path into the hung gift.
  w.engine->getLaunchers()->giftId = 3;
  w.shoot();
  ASSERT_TRUE(until(w, [&] { return w.tree().itemList.empty(); })) << "the hung gift was never touched";
  // 0 s: one off, the target open and shown, the weld gone; its sensor comes back 0.1 s later.
  EXPECT_EQ(w.engine->getScore(), 0);
  EXPECT_FALSE(target.isHaveItem);
  EXPECT_TRUE(target.sprite->getVisible());
  EXPECT_FALSE(item->joint.isValid());
  EXPECT_GT(target.body.position().y, 1000);
  w.seconds(0.1);
  EXPECT_NEAR(target.body.position().y, target.originY, 1e-3);
  // The knocked gift falls, lands and is gone 3 s after it lands.
  ASSERT_TRUE(until(w, [&] { return item->isCollided; })) << "the knocked gift never landed";
  w.seconds(2.9);
  EXPECT_TRUE(item->body.isValid());
  w.seconds(0.2);
  EXPECT_FALSE(item->body.isValid());
  EXPECT_TRUE(item->isDeleted);
}

TEST(Launch, ARetryDuringFlightLeavesOneWindTick) {
  GameWorld w({levelJson({{5, 300, -200}}, 5, 3, 0)});
  w.play(1);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  auto first = w.engine->getLaunchers()->gift();
  w.step(3);
  w.engine->restartLevel();
  EXPECT_FALSE(first->body.isValid()) << "the gift in flight goes before the field is rebuilt";
  EXPECT_FALSE(w.engine->getLaunchers()->isLooping());
  w.seconds(0.5);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  auto gift = w.engine->getLaunchers()->gift();
  // Each tick adds the wind once: 3 units per second more every 1/60 s.
  const double before = gift->body.linearVelocity().x;
  w.step(6);
  const double gain = gift->body.linearVelocity().x - before;
  EXPECT_NEAR(gain, 6 * 3.0, 1.0);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// A parachute's sensor beside the gift, as the parachute module makes it.
std::shared_ptr<game::PhysicsRecord> parachuteAt(GameWorld& w, engine::Vec2 at) {
  auto arrow = std::make_shared<game::PhysicsRecord>(game::RecordTag::Arrow);
  arrow->body = w.engine->getPhysicsWorld()->addBody(engine::BodyType::Dynamic, at);
  engine::FixtureDef def;
  def.sensor = true;
  arrow->fixtures.push_back(arrow->body.addCircle({}, 20, def));
  arrow->body.setOwner(arrow);
  return arrow;
}

// The gift's contacts as the world reports them: a parachute stops the spin like any contact,
// and a snowman reached while the gift is still inside a parachute does not end the launch;
// once the parachute has gone the next snowman contact does.
TEST(Launch, ASnowmanInsideAParachuteDoesNotEndTheLaunch) {
  GameWorld w({levelJson({{5, 300, -200}}, 5, 0, 0, false, R"([{"type": 1, "id": 100, "x": 350, "y": 180}])")});
  w.play(1);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  auto gift = w.engine->getLaunchers()->gift();
  game::Launchers& l = *w.engine->getLaunchers();
  const engine::Fixture snowman = w.engine->getObstacles().at(0)->record()->fixtures.at(0);
  auto parachute = parachuteAt(w, gift->body.position());
  ASSERT_TRUE(gift->moveRotAnim->isRunning());
  l.onGiftCollide(engine::ContactPreSolve, gift, parachute->fixtures[0]);
  EXPECT_FALSE(gift->moveRotAnim->isRunning()) << "the spin stops at a parachute's contact";
  l.onGiftCollide(engine::ContactBegin, gift, parachute->fixtures[0]);
  l.onGiftCollide(engine::ContactBegin, gift, snowman);
  EXPECT_FALSE(gift->isLaunchEnded);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_MOVING);
  // The parachute goes; the end of its contact is never reported.
  parachute->body.destroy();
  l.onGiftCollide(engine::ContactEnd, gift, snowman);
  l.onGiftCollide(engine::ContactBegin, gift, snowman);
  EXPECT_TRUE(gift->isLaunchEnded);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
}

}  // namespace
}  // namespace gametest
