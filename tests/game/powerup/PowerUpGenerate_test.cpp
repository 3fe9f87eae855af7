#include "game/powerup/PowerUpGenerate.h"

#include <gtest/gtest.h>

#include "cv/display/TextLabel.h"
#include "engine/gfx/Layer.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/engine/GameStates.h"
#include "game/engine/GameWorld.h"
#include "game/field/Launchers.h"

namespace {

using gametest::GameWorld;
using gametest::kShot;
using gametest::levelJson;
using gametest::pathPoint;

// Parachutes over a real engine, its world and its wind.
struct ParachuteWorld : GameWorld {
  explicit ParachuteWorld(double windX = 0, const std::string& level = {})
      : GameWorld({level.empty() ? levelJson({{1, 0, 0}}, 5, windX) : level}) {
    powerUp = std::make_unique<game::PowerUpGenerate>(
        game::PowerUpGenerate::Services{engine->fieldServices(), [this] { return engine->getWindForce(); },
                                        [this](int n, double x, double y) { engine->addBonusShootTime(n, x, y); }});
    powerUp->init(engine->getLayer(), engine->getPhysicsWorld());
    engine->setWindVelocity(windX, 0);
  }
  ~ParachuteWorld() { powerUp.reset(); }
  std::unique_ptr<game::PowerUpGenerate> powerUp;
};

struct DriftCase {
  const char* name;
  double windX;
  double vx;  // design units per second on 1024x768
};
// The case prints as its name in test listings.
void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.name; }

class ParachuteDrift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(ParachuteDrift, DriftsByTheWindsSignAndFallsSteadily) {
  ParachuteWorld w(GetParam().windX);
  w.powerUp->createPowerUpArrows(1, 100, -400, 15);
  ASSERT_EQ(w.powerUp->powerUpArrowList().size(), 1u);
  const auto arrow = w.powerUp->powerUpArrowList().front();
  w.powerUp->loop();
  w.step(30);
  const engine::Vec2 v = arrow->body.linearVelocity();
  EXPECT_NEAR(v.x, GetParam().vx, 1e-6);
  EXPECT_NEAR(v.y, 70, 0.1);
  EXPECT_TRUE(w.powerUp->isLooping());
  w.powerUp->stopLoop();
  EXPECT_FALSE(w.powerUp->isLooping());
}

INSTANTIATE_TEST_SUITE_P(Winds, ParachuteDrift,
                         ::testing::Values(DriftCase{"NoWindDriftsLeft", 0, -20}, DriftCase{"LeftWind", -3, -20},
                                           DriftCase{"RightWind", 0.5, 20}, DriftCase{"StrongRightWind", 4, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Parachute, GroundTouchTakesItAwayAndGivesNothing) {
  ParachuteWorld w;
  const int before = w.engine->getShootTimes();
  w.powerUp->createPowerUpArrows(1, 0, 200, 15);
  w.powerUp->loop();
  const std::size_t bodies = w.engine->getPhysicsWorld()->bodyCount();
  for (int i = 0; i < 60 * 10 && !w.powerUp->powerUpArrowList().empty(); ++i) w.step(1);
  EXPECT_TRUE(w.powerUp->powerUpArrowList().empty());
  EXPECT_EQ(w.engine->getShootTimes(), before);
  EXPECT_EQ(w.engine->getPhysicsWorld()->bodyCount(), bodies - 1);
}

TEST(Parachute, GiftTouchGivesTwoOrThreeLaunchesOnceEvenWhenTwoGiftsTouchInOneStep) {
  ParachuteWorld w;
  const int before = w.engine->getShootTimes();
  w.powerUp->createPowerUpArrows(1, 0, -200, 15);
  const auto arrow = w.powerUp->powerUpArrowList().front();
  // Two launched gifts touching it: the world reports one begin contact each.
  auto gift = std::make_shared<game::GiftRecord>();
  gift->body = w.engine->getPhysicsWorld()->addBody(engine::BodyType::Dynamic, {500, -500});
  gift->fixtures.push_back(gift->body.addCircle({}, 10));
  gift->body.setOwner(gift);
  w.powerUp->onPowerUpCollide(engine::ContactBegin, *arrow, gift->fixtures[0]);
  w.powerUp->onPowerUpCollide(engine::ContactEnd, *arrow, gift->fixtures[0]);
  w.powerUp->onPowerUpCollide(engine::ContactBegin, *arrow, gift->fixtures[0]);
  const int gained = w.engine->getShootTimes() - before;
  EXPECT_TRUE(gained == 2 || gained == 3) << gained;
  EXPECT_TRUE(w.powerUp->powerUpArrowList().empty());
  EXPECT_FALSE(arrow->body.isValid());
  EXPECT_EQ(arrow->sprite, nullptr);
}

TEST(Parachute, ALaunchedGiftFliesThroughAndEarnsTheBonus) {
  ParachuteWorld w;
  w.play(1);
  const int before = w.engine->getShootTimes();
  // A parachute on the path the gift takes a few frames after it leaves.
  w.shoot();
  w.untilLaunched();
  const engine::Vec2 at = w.engine->getLaunchers()->gift()->body.position();
  const engine::Vec2 v = w.engine->getLaunchers()->gift()->body.linearVelocity();
  w.powerUp->createPowerUpArrows(1, at.x + v.x * 0.1, at.y + v.y * 0.1, 15);
  w.powerUp->powerUpArrowList().front()->body.setPosition({at.x + v.x * 0.1, at.y + v.y * 0.1});
  w.step(20);
  EXPECT_TRUE(w.powerUp->powerUpArrowList().empty());
  // The bonus is the world's draw of 2 or 3; the world's generator starts from its fixed seed and
  // the level's start and the shot take the same draws before it every run, so it is always 2.
  const int gained = w.engine->getShootTimes() - (before - 1);
  EXPECT_EQ(gained, 2);
  // One "+n" rises over the field, the engine's.
  int labels = 0;
  for (const auto& prop : w.engine->getLayer()->engineLayer()->props())
    if (auto label = std::dynamic_pointer_cast<cv::TextLabel>(prop);
        label && label->getText() == "+" + std::to_string(gained))
      ++labels;
  EXPECT_EQ(labels, 1);
}

// A gift that collects a parachute on its way still fills the target of its colour it reaches
// next, whichever of the two contact handlers the world calls first (the parachute's is first
// when its body is the older one).
class ParachuteOnThePath : public ::testing::TestWithParam<bool> {};

TEST_P(ParachuteOnThePath, TheGiftStillFillsTheTargetBehindIt) {
  const bool madeBeforeTheLaunch = GetParam();
  const engine::Vec2 target = pathPoint(kShot, 12);
  ParachuteWorld w(0, levelJson({{5, target.x, target.y}, {5, 300, -200}}));
  w.play(1);
  w.engine->getLaunchers()->giftId = 5;
  const engine::Vec2 on = pathPoint(kShot, 6);
  if (madeBeforeTheLaunch) w.powerUp->createPowerUpArrows(1, on.x, on.y, 15);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  if (!madeBeforeTheLaunch) w.powerUp->createPowerUpArrows(1, on.x, on.y, 15);
  ASSERT_EQ(w.powerUp->powerUpArrowList().size(), 1u);
  const int before = w.engine->getShootTimes();
  // It falls faster than the gift comes, so it is put back in the gift's way just before.
  const auto gift = w.engine->getLaunchers()->gift();
  const auto& arrows = w.powerUp->powerUpArrowList();
  for (int i = 0; i < 60 && !arrows.empty() && (gift->body.position() - on).length() > 30; ++i) w.step();
  if (!arrows.empty()) arrows.front()->body.setPosition(on);
  w.seconds(2);
  EXPECT_TRUE(w.powerUp->powerUpArrowList().empty()) << "the gift missed the parachute";
  EXPECT_GE(w.engine->getShootTimes() - before, 2) << "the parachute gave no launches";
  EXPECT_TRUE(w.tree().targetList[0]->isHaveItem);
  EXPECT_EQ(w.engine->getScore(), 1);
}

INSTANTIATE_TEST_SUITE_P(Order, ParachuteOnThePath, ::testing::Values(true, false), [](const auto& info) {
  return std::string(info.param ? "MadeBeforeTheGift" : "MadeAfterTheGift");
});

}  // namespace
