#include <gtest/gtest.h>

#include "GameWorld.h"

namespace gametest {
namespace {

using namespace game;

std::string oneTargetOnPath(int shootTimes = 5) {
  const engine::Vec2 p = pathPoint(kShot, 10);
  return levelJson({{5, p.x, p.y}}, shootTimes);
}

// Fills the one target of the level with one launch; answers when the fill came.
void clearWithOneLaunch(GameWorld& w) {
  w.engine->getLaunchers()->giftId = 5;
  w.shoot();
  for (int i = 0; i < 120 && w.engine->getRemainHangTargets() > 0; ++i) w.step();
  ASSERT_EQ(w.engine->getRemainHangTargets(), 0);
}

TEST(LevelEnd, ClearingScoresStoresAndOpensTheDialogLater) {
  GameWorld w({oneTargetOnPath(), oneTargetOnPath()});
  w.play(1);
  clearWithOneLaunch(w);
  EXPECT_EQ(w.engine->getScore(), 1);
  w.step(5);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY) << "the check comes 0.1 s after the launch";
  w.step(1);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_LEVEL_UP);
  EXPECT_EQ(w.engine->getScore(), 1 + 2 * 4);
  EXPECT_EQ(w.engine->getAudit().stars(1), 3);
  EXPECT_EQ(w.engine->getAudit().score(1), 9);
  EXPECT_EQ(w.gameData.loadAudit().value_or(vnk::Audit{}).score(1), 9) << "saved at once";
  EXPECT_EQ(w.roles.submitted, std::vector<int>{3});
  EXPECT_TRUE(w.roles.cleared.empty());
  w.seconds(0.25);
  ASSERT_EQ(w.roles.cleared.size(), 1u);
  EXPECT_EQ(w.roles.cleared[0].score, 9);
  EXPECT_EQ(w.roles.cleared[0].stars, 3);
  EXPECT_FALSE(w.roles.cleared[0].isEndGame);
  // Next level: 0.3 s, then 1 s, then the level is built; aiming 0.5 s later.
  w.roles.cleared[0].actions.nextLevelFunc();
  w.seconds(1.2);
  EXPECT_EQ(w.engine->getLevel(), 1);
  w.seconds(0.2);
  EXPECT_EQ(w.engine->getLevel(), 2);
  w.seconds(0.5);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
}

TEST(LevelEnd, BonusLaunchesCountAsLeft) {
  GameWorld w({oneTargetOnPath()});
  w.play(1);
  w.engine->addBonusShootTime(3, 100, -300);
  EXPECT_EQ(w.roles.lastShootTime, 8);
  clearWithOneLaunch(w);
  w.seconds(0.5);
  ASSERT_EQ(w.roles.cleared.size(), 1u);
  EXPECT_EQ(w.roles.cleared[0].score, 1 + 2 * 7);
  EXPECT_EQ(w.roles.cleared[0].stars, 3) << "launches used fall below 0";
}

TEST(LevelEnd, TheLastLevelAsksForTheEndOfTheGame) {
  std::vector<std::string> levels(kLastLevel, oneTargetOnPath());
  GameWorld w(levels);
  w.play(kLastLevel);
  clearWithOneLaunch(w);
  w.seconds(0.5);
  ASSERT_EQ(w.roles.cleared.size(), 1u);
  EXPECT_TRUE(w.roles.cleared[0].isEndGame);
}

TEST(LevelEnd, RunningOutOfLaunchesEndsTheGameAndRetryRestarts) {
  GameWorld w({levelJson({{5, 300, -200}}, 1)});
  w.play(1);
  w.shoot();
  w.seconds(3);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GAMEOVER);
  ASSERT_EQ(w.roles.gameOvers.size(), 1u);
  EXPECT_FALSE(w.roles.gameOvers[0].actions.nextLevelFunc);
  w.roles.gameOvers[0].actions.retryFunc();
  w.seconds(1.4);
  EXPECT_EQ(w.engine->getShootTimes(), 1);
  w.seconds(0.5);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
}

TEST(LevelEnd, TheMenuActionLeavesTheStateAndEndGameCancelsWhatIsDue) {
  GameWorld w({oneTargetOnPath()});
  w.play(1);
  clearWithOneLaunch(w);
  w.seconds(0.1);
  ASSERT_EQ(w.engine->getState(), GAME_STATE_LEVEL_UP);
  // Back to the menu before the dialog is due: nothing of the left level runs afterwards.
  w.engine->endGame();
  w.seconds(2);
  EXPECT_TRUE(w.roles.cleared.empty());
  EXPECT_EQ(w.engine->getState(), GAME_STATE_INIT);
}

TEST(LevelEnd, TheCheckDoesNothingOnceTheLevelHasEnded) {
  GameWorld w({oneTargetOnPath()});
  w.play(1);
  clearWithOneLaunch(w);
  w.seconds(0.5);
  const int score = w.engine->getScore();
  w.engine->checkLevelUp();
  EXPECT_EQ(w.engine->getScore(), score) << "no second bonus";
  EXPECT_EQ(w.roles.submitted.size(), 1u);
}

TEST(LevelEnd, StarsCountFilledTargetsNotTheGiftsHangingNow) {
  GameWorld w({levelJson({{5, 100, 0}, {5, 150, 50}}, 5)});
  w.play(1);
  Xtree& tree = w.tree();
  tree.collideWithTarget(*tree.targetList[0], 0, 0);
  tree.collideWithTarget(*tree.targetList[1], 0, 0);
  w.step(2);
  ASSERT_EQ(tree.itemList.size(), 2u);
  // One hung gift touched the floor and was removed; its target stays filled.
  tree.deleteHangItem(*tree.itemList[0]);
  tree.deleteHangItem(*tree.itemList[0]);
  EXPECT_EQ(w.engine->getTotalHangTargets(), 0);
  Set::shootTimes(*w.engine) = 2;  // three launches used for two targets
  EXPECT_EQ(w.engine->getRankingStars(), 3);
}

TEST(LevelEnd, RemovalsAreIdempotent) {
  GameWorld w({levelJson({{5, 100, 0}, {5, 150, 50}}, 5)});
  w.play(1);
  Xtree& tree = w.tree();
  tree.collideWithTarget(*tree.targetList[0], 0, 0);
  w.step(2);
  ASSERT_EQ(tree.itemList.size(), 1u);
  const std::size_t bodies = w.engine->getPhysicsWorld()->bodyCount();
  auto item = tree.itemList[0];
  tree.deleteHangItem(*item);
  tree.deleteHangItem(*item);
  EXPECT_EQ(w.engine->getPhysicsWorld()->bodyCount(), bodies - 2) << "the gift and its anchor, once";
  // A knock of a gift already removed breaks no second weld and reopens its target once.
  tree.collideWithItem(*item, 0, 0);
  EXPECT_EQ(w.engine->getRemainHangTargets(), 2);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  auto gift = w.engine->getLaunchers()->gift();
  w.engine->getLaunchers()->deleteGift(gift);
  w.engine->getLaunchers()->deleteGift(gift, {}, 1.0);
  w.engine->getLaunchers()->destroyLoadedGift();
  EXPECT_FALSE(gift->body.isValid());
  w.seconds(1.5);
}

TEST(LevelEnd, BestResultsAreKeptApart) {
  struct Play {
    int stars, score;
  };
  struct Case {
    const char* name;
    std::vector<Play> plays;
    int stars, score;
  };
  const Case cases[] = {
      {"a lower replay keeps both", {{3, 9}, {2, 5}}, 3, 9},
      {"fewer stars but more points keeps the new score", {{3, 9}, {1, 12}}, 3, 12},
      {"a negative first clear is stored", {{1, -2}}, 1, -2},
      {"a better replay takes both", {{1, 3}, {3, 11}}, 3, 11},
  };
  for (const Case& c : cases) {
    GameWorld w({oneTargetOnPath()});
    for (const Play& p : c.plays) w.engine->saveAuditData(p.stars, p.score);
    const vnk::Audit saved = w.gameData.loadAudit().value_or(vnk::Audit{});
    EXPECT_EQ(saved.stars(1), c.stars) << c.name;
    EXPECT_EQ(saved.score(1), c.score) << c.name;
  }
}

TEST(LevelEnd, TheLeaderboardTotalSkipsALevelWithoutStars) {
  GameWorld w({oneTargetOnPath()});
  Set::audit(*w.engine).recordLevelResult(1, 3, 9);
  Set::audit(*w.engine).recordLevelResult(2, 2, 4);
  // Level 3's entry is made empty beside level 4's: it adds nothing, and the count goes on.
  Set::audit(*w.engine).recordLevelResult(4, 3, 9);
  ASSERT_EQ(w.engine->getAudit().levelCount(), 4);
  EXPECT_EQ(w.engine->leaderboardTotal(), 8);
}

}  // namespace
}  // namespace gametest
