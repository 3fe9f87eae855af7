// The short windows between the engine's states: whatever a player does in them, a level ends
// once, launches left never fall below 0, one gift flies at a time, a new level starts with
// nothing held and the title menu is never left with a tutorial behind it.
#include <gtest/gtest.h>

#include "GameWorld.h"

namespace gametest {
namespace {

using namespace game;

// One target on the path of kShot: a launch fills it and clears the level.
std::string clearedByOneShot(int shootTimes) {
  const engine::Vec2 p = pathPoint(kShot, 10);
  return levelJson({{5, p.x, p.y}}, shootTimes);
}

// One target out of reach: a launch misses.
std::string missedByEveryShot(int shootTimes) { return levelJson({{5, 300, -200}}, shootTimes); }

// Fires kShot and steps until its launch has ended (hit or miss); false when it never ends.
bool landOneShot(GameWorld& w) {
  w.engine->getLaunchers()->giftId = 5;
  w.shoot();
  if (w.engine->getState() != GAME_STATE_GIFT_MOVING) return false;
  for (int i = 0; i < 600 && w.engine->getState() == GAME_STATE_GIFT_MOVING; ++i) w.step();
  return w.engine->getState() == GAME_STATE_GIFT_READY;
}

struct LevelEndCase {
  const char* name;
  std::string level;
  GameState ends;  // the state the level ends in
  int score;       // the score it ends with
  int launchesLeft;
};
void PrintTo(const LevelEndCase& c, std::ostream* os) { *os << c.name; }

const LevelEndCase kLevelEnds[] = {
    {"Cleared", clearedByOneShot(5), GAME_STATE_LEVEL_UP, 1 + 2 * 4, 4},
    {"Lost", missedByEveryShot(1), GAME_STATE_GAMEOVER, 0, 0},
};

// The 0.1 s between the end of the last launch and the level-end check, frame by frame.
class LevelEndWindow : public ::testing::TestWithParam<std::tuple<LevelEndCase, int>> {};

TEST_P(LevelEndWindow, AShotInItFiresNothingAndTheLevelEndsOnce) {
  const auto& [c, frame] = GetParam();
  GameWorld w({c.level, c.level});
  w.play(1);
  ASSERT_TRUE(landOneShot(w));
  w.step(frame);
  w.shoot();
  EXPECT_FALSE(w.engine->getIsHoldingDown());
  w.seconds(4);
  EXPECT_EQ(w.engine->getState(), c.ends);
  EXPECT_EQ(w.engine->getScore(), c.score);
  EXPECT_EQ(w.engine->getShootTimes(), c.launchesLeft);
  EXPECT_EQ(w.roles.cleared.size() + w.roles.gameOvers.size(), 1u) << "one dialog";
  EXPECT_EQ(w.roles.submitted.size(), c.ends == GAME_STATE_LEVEL_UP ? 1u : 0u);
  EXPECT_EQ(w.engine->getAudit().score(1), c.ends == GAME_STATE_LEVEL_UP ? c.score : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, LevelEndWindow,
                         ::testing::Combine(::testing::ValuesIn(kLevelEnds), ::testing::Range(0, 7)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "AtFrame" +
                                  std::to_string(std::get<1>(info.param));
                         });

// The half second between a rebuild of the level and the cannon handed over: a gift fired in
// it is the only one in the air until it lands.
class StateChangeWindow : public ::testing::TestWithParam<int> {};

TEST_P(StateChangeWindow, AGiftFiredInItStaysTheOnlyOneInFlight) {
  GameWorld w({missedByEveryShot(5)});
  w.play(1);
  w.engine->restartLevel();
  w.step(GetParam());
  w.engine->getLaunchers()->giftId = 5;
  w.shoot();
  ASSERT_EQ(w.engine->getState(), GAME_STATE_GIFT_MOVING);
  w.seconds(0.55);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_MOVING) << "the gift is still in the air";
  w.shoot();
  w.seconds(0.2);
  EXPECT_EQ(w.engine->getShootTimes(), 4) << "a second gift left while the first flew";
}

INSTANTIATE_TEST_SUITE_P(Frames, StateChangeWindow, ::testing::Values(0, 1, 15, 29));

// A hold taken on one level is gone when the next one starts.
TEST(FlowWindows, TheNextLevelStartsWithNothingHeld) {
  GameWorld w({missedByEveryShot(5), missedByEveryShot(5)});
  w.play(1);
  const engine::Vec2 b = barrel();
  w.engine->onProcessTouchDown(b.x, b.y);
  ASSERT_TRUE(w.engine->getIsHoldingDown());
  w.engine->levelUp();
  EXPECT_FALSE(w.engine->getIsHoldingDown());
  w.seconds(0.6);
  w.engine->onProcessTouchUp(b.x + 300, b.y - 300);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
  EXPECT_EQ(w.engine->getShootTimes(), 5);
}

// Back to the title menu while the first-play tutorial is due or showing: it goes with the game,
// is not recorded as seen, and nothing of it comes later.
class TutorialWindow : public ::testing::TestWithParam<double> {};

TEST_P(TutorialWindow, TheMenuTakesTheTutorialDown) {
  GameWorld w({missedByEveryShot(5)});
  w.state.setIsShowedTutorial(false);
  w.engine->startGame(0);
  w.engine->levelUp();
  const double at = GetParam();
  w.seconds(at);
  const bool started = w.engine->getIsTutorialStarted();
  w.engine->endGame();
  w.roles.showingMenu = true;
  EXPECT_FALSE(w.engine->getIsShowingTutorial());
  w.seconds(2);
  EXPECT_EQ(w.roles.count("tutorialInit"), started ? 1 : 0);
  EXPECT_EQ(w.roles.count("tutorialDestroy"), started ? 1 : 0);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_INIT);
  EXPECT_FALSE(w.engine->processAndroidBackButton()) << "the back key on the title menu is the platform's";
  EXPECT_FALSE(w.state.isShowedTutorial());
  // The next start from the grid runs it again.
  w.engine->startGame(0);
  w.engine->levelUp();
  w.seconds(1.1);
  EXPECT_TRUE(w.engine->getIsTutorialStarted());
}

INSTANTIATE_TEST_SUITE_P(Moments, TutorialWindow, ::testing::Values(0.0, 0.5, 0.98, 1.5),
                         [](const auto& info) { return "At" + std::to_string(int(info.param * 100)) + "cs"; });

// The release on the cannon after the pause dialog's Menu, before the title-menu state: the
// title menu is up, so the field takes no hold.
TEST(FlowWindows, NoShotBehindTheTitleMenu) {
  GameWorld w({missedByEveryShot(5)});
  w.play(1);
  w.engine->endGame();
  w.roles.showingMenu = true;
  w.shoot();
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
  w.seconds(0.5);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_INIT);
  EXPECT_EQ(w.engine->getLaunchers()->gift(), nullptr);
}

// The pause dialog's retry waits a second; leaving for the menu meanwhile calls it off.
TEST(FlowWindows, ThePauseRetryIsCalledOffByTheMenu) {
  GameWorld w({missedByEveryShot(5)});
  w.play(1);
  ASSERT_TRUE(landOneShot(w));
  w.engine->restartLevelAfter(1.0);
  EXPECT_FALSE(w.engine->isLevelEndCheckPending()) << "what the level had pending is called off";
  w.shoot();
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY) << "the cannon holds no gift to fire";
  w.seconds(0.5);
  w.engine->endGame();
  w.seconds(2);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_INIT);
  EXPECT_EQ(w.engine->getShootTimes(), 5);
}

// A level dialog's action acts only while the level is still in the state it ended in.
TEST(FlowWindows, ALevelDialogsActionsActOnlyOnTheirLevel) {
  GameWorld w({clearedByOneShot(5), clearedByOneShot(5), clearedByOneShot(5)});
  w.play(1);
  ASSERT_TRUE(landOneShot(w));
  w.seconds(0.5);
  ASSERT_EQ(w.roles.cleared.size(), 1u);
  const LevelEndActions actions = w.roles.cleared[0].actions;
  actions.nextLevelFunc();
  w.seconds(1.4);
  ASSERT_EQ(w.engine->getLevel(), 2);
  // Called again (a stale copy), the actions change nothing.
  actions.nextLevelFunc();
  actions.retryFunc();
  actions.menuFunc();
  w.seconds(2);
  EXPECT_EQ(w.engine->getLevel(), 2);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
  EXPECT_EQ(w.roles.count("createHUD"), 1) << "only init built the title menu";
}

// A parachute that is due comes over whatever play field is then up.
TEST(FlowWindows, AParachuteDueComesOverTheNextLevel) {
  GameWorld w({missedByEveryShot(5), missedByEveryShot(5)});
  w.play(1);
  for (int i = 0; i < 60; ++i) w.engine->onGiftFired();
  w.engine->levelUp();
  w.seconds(3.1);
  EXPECT_GT(w.roles.count("createPowerUpArrows"), 0);
}

// The operations nothing calls.
TEST(FlowWindows, ARandomWindStaysInItsSteps) {
  GameWorld w({missedByEveryShot(5)});
  for (int i = 0; i < 200; ++i) {
    w.engine->generateRandomWindVelocity();
    const double x = w.engine->getWindVelocityX() * 10, y = w.engine->getWindVelocityY() * 5;
    ASSERT_LE(std::abs(x), 40.0 + 1e-9);
    ASSERT_LE(std::abs(y), 5.0 + 1e-9);
    ASSERT_NEAR(x, std::round(x), 1e-9);
    ASSERT_NEAR(y, std::round(y), 1e-9);
  }
}

TEST(FlowWindows, AStoppedPhysicsBoardHoldsTheGiftStill) {
  GameWorld w({missedByEveryShot(5)});
  w.play(1);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  w.engine->stopPhysicsBoard();
  const engine::Vec2 at = w.engine->getLaunchers()->gift()->body.position();
  w.seconds(0.5);
  EXPECT_EQ(w.engine->getLaunchers()->gift()->body.position(), at);
}

TEST(FlowWindows, ADoubleTapAwayFromTheCannonDoesNothing) {
  GameWorld w({missedByEveryShot(5)});
  w.play(1);
  const engine::Vec2 b = barrel();
  w.engine->onProcessTouchDown(b.x + 400, b.y - 300, 2);
  w.engine->onProcessTouchUp(b.x + 400, b.y - 300);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
  EXPECT_FALSE(w.engine->getIsHoldingDown());
  EXPECT_EQ(w.engine->getShootTimes(), 5);
}

TEST(FlowWindows, BackToTheMenuShowsLevelOnesLaunches) {
  GameWorld w({missedByEveryShot(7), missedByEveryShot(3)});
  w.play(2);
  ASSERT_EQ(w.roles.lastShootTime, 3);
  w.engine->endGame();
  EXPECT_EQ(w.roles.lastShootTime, 7);
}

}  // namespace
}  // namespace gametest
