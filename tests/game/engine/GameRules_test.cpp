#include <gtest/gtest.h>

#include <map>

#include "GameWorld.h"

namespace gametest {
namespace {

using namespace game;

TEST(GameRules, WindAngleAndStrength) {
  struct Case {
    double x, y, strength, angle;
  };
  GameWorld w({levelJson({{5, 300, -200}})});
  for (const Case& c : {Case{3, -1.5, 3.35, -26.565}, Case{-2, 0, 2, 180}, Case{0, 0, 0, 0}, Case{0, 2.5, 2.5, 90}}) {
    w.engine->setWindVelocity(c.x, c.y);
    EXPECT_NEAR(w.engine->getWindStrength(), c.strength, 1e-9) << c.x << ", " << c.y;
    EXPECT_NEAR(w.engine->getWindAngle(), c.angle, 1e-3) << c.x << ", " << c.y;
  }
}

TEST(GameRules, AimAndPowerFromTheFinger) {
  struct Case {
    const char* name;
    double fx, fy;  // finger offset from the barrel
    double angle, power, ix, iy;
  };
  const Case cases[] = {
      {"left and below", -60, 80, -143.13, 5000, 1500, -2000},
      {"above and left clamps to straight right", -60, -80, -90, 5000, 2500, 0},
      {"below and right clamps to straight up", 60, 80, -180, 5000, 0, -2500},
      {"very short drag takes the least power", -5, 5, -135, 200, 70.71, -70.71},
      {"a long drag takes the most power", -300, 300, -135, 12000, 4242.64, -4242.64},
  };
  const engine::Vec2 b = barrel();
  for (const Case& c : cases) {
    const LaunchAim aim = launchAim(b, {b.x + c.fx, b.y + c.fy}, 200, 12000);
    EXPECT_NEAR(aim.angle, c.angle, 0.01) << c.name;
    EXPECT_NEAR(aim.power, c.power, 1e-6) << c.name;
    EXPECT_NEAR(aim.impulse.x, c.ix, 0.01) << c.name;
    EXPECT_NEAR(aim.impulse.y, c.iy, 0.01) << c.name;
  }
}

TEST(GameRules, TheHoldSquareEdgeDoesNotTakeHold) {
  GameWorld w({levelJson({{5, 300, -200}})});
  const engine::Vec2 b = w.engine->getLaunchers()->getCannonBarPos();
  EXPECT_EQ(b, barrel());
  const Launchers& l = *w.engine->getLaunchers();
  EXPECT_TRUE(l.isTouchOnLauchers(b.x + 99.9, b.y - 99.9));
  EXPECT_FALSE(l.isTouchOnLauchers(b.x + 100, b.y));
  EXPECT_FALSE(l.isTouchOnLauchers(b.x, b.y - 100));
  EXPECT_FALSE(l.isTouchOnLauchers(b.x - 100, b.y + 100));
}

TEST(GameRules, TrajectoryDotsPerLevel) {
  GameWorld w({levelJson({{5, 300, -200}})});
  for (auto [level, dots] : std::map<int, int>{{1, 50}, {3, 50}, {4, 48}, {20, 16}, {21, 5}, {50, 5}}) {
    Set::level(*w.engine) = level;
    EXPECT_EQ(w.engine->getTrajectoryPointNumber(), dots) << "level " << level;
  }
}

TEST(GameRules, StarsFromLaunchesUsed) {
  struct Case {
    int total, left, targets, stars;
  };
  // Five targets: 6 launches used or fewer give 3 stars, 7 or 8 give 2, 9 or more 1; bonus
  // launches can make the launches used negative, which still gives 3.
  for (const Case& c : {Case{10, 5, 5, 3}, Case{10, 4, 5, 3}, Case{10, 3, 5, 2}, Case{10, 2, 5, 2}, Case{10, 1, 5, 1},
                        Case{10, 0, 5, 1}, Case{5, 8, 2, 3}, Case{3, 0, 1, 2}}) {
    EXPECT_EQ(getNumberStar(c.total, c.left, c.targets), c.stars) << c.total << " " << c.left << " " << c.targets;
  }
}

TEST(GameRules, BackKey) {
  struct Case {
    const char* name;
    GameState state;
    bool tutorial, menu;
    bool handled, pauses;
  };
  const Case cases[] = {
      {"title menu leaves it to the platform", GAME_STATE_INIT, false, true, false, false},
      {"play opens the pause dialog", GAME_STATE_GIFT_READY, false, false, true, true},
      {"flight opens the pause dialog", GAME_STATE_GIFT_MOVING, false, false, true, true},
      {"tutorial swallows it", GAME_STATE_GIFT_READY, true, false, true, false},
      {"cleared level swallows it", GAME_STATE_LEVEL_UP, false, false, true, false},
      {"menu after a cleared level swallows it", GAME_STATE_LEVEL_UP, false, true, true, false},
      {"menu after a lost level swallows it", GAME_STATE_GAMEOVER, false, true, true, false},
  };
  for (const Case& c : cases) {
    GameWorld w({levelJson({{5, 300, -200}})});
    Set::state(*w.engine) = c.state;
    Set::isShowingTutorial(*w.engine) = c.tutorial;
    w.roles.showingMenu = c.menu;
    EXPECT_EQ(w.engine->processAndroidBackButton(), c.handled) << c.name;
    EXPECT_EQ(w.roles.count("pauseGame"), c.pauses ? 1 : 0) << c.name;
  }
}

// Each tree with open targets is equally likely, whatever its number of open targets; within
// a tree a colour is as likely as its share of the tree's targets.
TEST(GameRules, TheColourDrawPicksATreeFirst) {
  const std::string level =
      R"({"windX": 0, "windY": 0, "shootTimes": 5, "hiddenhint": 0, "bgItems": [], "obstacles": [], "trees": [)"
      R"({"type": 1, "x": 0, "y": 100, "priority": 1, "gifts": [{"giftvalue": 5, "x": 0, "y": 60}]},)"
      R"({"type": 2, "x": 300, "y": 100, "priority": 2, "gifts": [{"giftvalue": 1, "x": 280, "y": 60},)"
      R"({"giftvalue": 1, "x": 300, "y": 90}, {"giftvalue": 2, "x": 320, "y": 120}]}]})";
  GameWorld w({level});
  std::map<int, int> seen;
  const int draws = 3000;
  for (int i = 0; i < draws; ++i) {
    const std::optional<int> colour = w.engine->getItemIdFromXTree();
    ASSERT_TRUE(colour);
    ++seen[*colour];
    w.engine->deleteHangTargetSigns();
  }
  EXPECT_NEAR(seen[5] / double(draws), 1.0 / 2, 0.04);
  EXPECT_NEAR(seen[1] / double(draws), 1.0 / 3, 0.04);
  EXPECT_NEAR(seen[2] / double(draws), 1.0 / 6, 0.04);
  // The drawn colour's open targets are marked, on every tree.
  w.engine->createHangTargetSigns(1);
  EXPECT_EQ(w.tree(1).targetSignList.size(), 2u);
  EXPECT_TRUE(w.tree(0).targetSignList.empty());
}

// Which pairs of records touch, from the filters of the real fixtures.
TEST(GameRules, CollisionMatrix) {
  const engine::Vec2 p = pathPoint(kShot, 10);
  GameWorld w(
      {levelJson({{5, p.x, p.y}, {5, 300, -200}}, 5, 0, 0, false, R"([{"type": 1, "id": 100, "x": 350, "y": 180}])")});
  w.play(1);
  w.engine->getLaunchers()->giftId = 5;
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  const auto gift = w.engine->getLaunchers()->gift();
  for (int i = 0; i < 120 && w.tree().itemList.empty(); ++i) w.step();
  ASSERT_FALSE(w.tree().itemList.empty());
  std::map<std::string, engine::CollisionFilter> f = {
      {"ground", w.engine->getGround()->fixtures.at(0).filter()},
      {"gift", gift->fixtures.at(0).filter()},
      {"hangTarget", w.tree().targetList.at(1)->fixtures.at(0).filter()},
      {"item", w.tree().itemList.at(0)->fixtures.at(0).filter()},
      {"obstacle", w.engine->getObstacles().at(0)->record()->fixtures.at(0).filter()},
  };
  EXPECT_TRUE(w.tree().targetList.at(1)->fixtures.at(0).isSensor());
  const std::set<std::pair<std::string, std::string>> touching = {{"gift", "gift"},       {"gift", "ground"},
                                                                  {"gift", "hangTarget"}, {"gift", "item"},
                                                                  {"gift", "obstacle"},   {"ground", "item"}};
  for (const auto& [a, fa] : f) {
    for (const auto& [b, fb] : f) {
      const bool touches = (fa.category & fb.mask) != 0 && (fb.category & fa.mask) != 0;
      const bool expected = touching.count({a, b}) || touching.count({b, a});
      EXPECT_EQ(touches, expected) << a << " / " << b;
    }
  }
}

}  // namespace
}  // namespace gametest
