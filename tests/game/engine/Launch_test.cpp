#include <gtest/gtest.h>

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
  EXPECT_EQ(w.engine->state, GAME_STATE_GIFT_MOVING);
  EXPECT_EQ(w.engine->shootTimes, 5) << "the launch counts only when the gift leaves";
  EXPECT_LE(w.untilLaunched(), 4);
  auto gift = w.engine->launchers->gift();
  ASSERT_TRUE(gift);
  EXPECT_EQ(w.engine->shootTimes, 4);
  EXPECT_NEAR(gift->body.mass(), 8.0, 1e-9);
  const engine::Vec2 v = gift->body.linearVelocity();
  EXPECT_NEAR(v.x, 187.5, 1.0);
  EXPECT_NEAR(v.y, -250.0, 10.0);
}

TEST(Launch, FillingATargetTimeline) {
  GameWorld w({onPath()});
  w.play(1);
  w.engine->launchers->giftId = 5;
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
  EXPECT_EQ(w.engine->score, 1);
  EXPECT_EQ(w.engine->state, GAME_STATE_GIFT_READY);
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
  EXPECT_EQ(w.engine->launchers->giftId, 5);
  EXPECT_EQ(w.tree().targetSignList.size(), 1u) << "the remaining red target is marked";
  EXPECT_FALSE(w.engine->launchers->gift()->body.isValid()) << "the gift went 1/60 s after the fill";
}

}  // namespace
}  // namespace gametest
