/*
 * Drives the engine through level starts, restarts, level ups and the return to the title menu,
 * and checks the score, level, launches, wind, loaded colour and state that follow. The flow tests
 * build a GameWorld over threeLevels, call the engine and advance time by hand with step or
 * seconds, where 30 steps make 0.5 s. What must hold at once is checked apart from what holds once
 * the timers have run. Further tests cover reading the level file, a rebuild while timers are due,
 * and the first-play tutorial, with TutorialRoles in place of its display.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "GameWorld.h"

namespace gametest {
namespace {

using namespace game;

// Three levels told apart by launches, wind and colours.
std::vector<std::string> threeLevels() {
  // The colour comes first in each target, then follow the launches and the wind: level 2 has
  // colours 2 and 3, 7 launches and wind (-2, 0.5). No colour, launch count or wind is shared
  // between levels, so each of them tells which level was loaded.
  return {levelJson({{5, 100, 0}, {5, 150, 50}}, 5, 1, 0), levelJson({{2, 100, 0}, {3, 150, 50}}, 7, -2, 0.5),
          levelJson({{6, 120, 20}}, 4, 0, -1)};
}

// One row of the table: a call on the engine, what must be true straight after it, and the state
// half a second later. Score, level, launches, wind and colour are compared before time moves, so
// a call that put off loading the level would fail.
struct FlowCase {
  const char* name;
  std::function<void(GameWorld&)> run;  // from level 2 in play with score 3 and a launch in flight state
  int score, level, launches;
  GameState stateAtOnce, stateLater;
  double windX, windY;
  std::set<int> colours;  // the loaded colour is one of these
};
// The case prints as its name in test listings.
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class LevelFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(LevelFlow, Table) {
  const FlowCase& c = GetParam();
  GameWorld w(threeLevels());
  w.play(2);
  // Each case expects a score of 0, so the reset shows only if the score was something else
  // before.
  Set::score(*w.engine) = 3;
  // Set by hand, so a case that still expects this state straight after its call shows that the
  // call left the change to a timer.
  Set::state(*w.engine) = GAME_STATE_GIFT_MOVING;
  c.run(w);
  EXPECT_EQ(w.engine->getScore(), c.score);
  EXPECT_EQ(w.engine->getLevel(), c.level);
  EXPECT_EQ(w.engine->getShootTimes(), c.launches);
  EXPECT_EQ(w.engine->getState(), c.stateAtOnce);
  EXPECT_EQ(w.engine->getWindForce(), (engine::Vec2{c.windX, c.windY}));
  // Level 2 has targets of two colours, so 2 or 3 may be loaded there; levels 1 and 3 leave one
  // choice.
  EXPECT_TRUE(c.colours.count(w.engine->getLaunchers()->giftId)) << "loaded " << w.engine->getLaunchers()->giftId;
  // 29 steps of 1/60 s come to about 0.483 s, and the single step further down completes 0.5 s. A
  // change that comes a step early or late fails.
  w.step(29);
  EXPECT_EQ(w.engine->getState(), c.stateAtOnce) << "the state holds until 0.5 s";
  w.step(1);
  EXPECT_EQ(w.engine->getState(), c.stateLater);
  EXPECT_EQ(w.engine->pendingFlowTimers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Flow, LevelFlow,
                         ::testing::Values(FlowCase{"NewGameAtLevelThree",
                                                    [](GameWorld& w) {
                                                      // startGame takes the number before the level
                                                      // wanted, and levelUp moves on to it: 2, then level
                                                      // 3. With startGame first the state is ready at
                                                      // once, while levelUp alone, in the next case, keeps
                                                      // the old state for 0.5 s.
                                                      w.engine->startGame(2);
                                                      w.engine->levelUp();
                                                    },
                                                    0,
                                                    3,
                                                    4,
                                                    GAME_STATE_GIFT_READY,
                                                    GAME_STATE_GIFT_READY,
                                                    0,
                                                    -1,
                                                    {6}},
                                           FlowCase{"LevelUp",
                                                    [](GameWorld& w) { w.engine->levelUp(); },
                                                    0,
                                                    3,
                                                    4,
                                                    GAME_STATE_GIFT_MOVING,
                                                    GAME_STATE_GIFT_READY,
                                                    0,
                                                    -1,
                                                    {6}},
                                           FlowCase{"RestartLevel",
                                                    [](GameWorld& w) { w.engine->restartLevel(); },
                                                    0,
                                                    2,
                                                    7,
                                                    GAME_STATE_GIFT_MOVING,
                                                    GAME_STATE_GIFT_READY,
                                                    -2,
                                                    0.5,
                                                    {2, 3}},
                                           FlowCase{"RestartGame",
                                                    [](GameWorld& w) { w.engine->restartGame(false); },
                                                    0,
                                                    1,
                                                    5,
                                                    GAME_STATE_GIFT_MOVING,
                                                    GAME_STATE_GIFT_READY,
                                                    1,
                                                    0,
                                                    {5}},
                                           FlowCase{"EndGame",
                                                    [](GameWorld& w) { w.engine->endGame(); },
                                                    0,
                                                    1,
                                                    5,
                                                    GAME_STATE_GIFT_MOVING,
                                                    GAME_STATE_INIT,
                                                    1,
                                                    0,
                                                    {5}}),
                         [](const auto& info) { return std::string(info.param.name); });

// No time is stepped here, so the level must be built, shown and ready for aiming within the two
// calls.
TEST(LevelFlowTest, StartingALevelShowsItAndAcceptsAimingAtOnce) {
  GameWorld w(threeLevels());
  EXPECT_EQ(w.engine->getState(), GAME_STATE_INIT);
  w.engine->startGame(1);
  w.engine->levelUp();
  EXPECT_EQ(w.engine->getState(), GAME_STATE_GIFT_READY);
  EXPECT_EQ(w.roles.lastLevel, 2);
  EXPECT_EQ(w.roles.lastShootTime, 7);
  EXPECT_EQ(w.roles.count("show"), 1);
}

// The level number keeps counting while the contents come from the last entry: level 9 has the 4
// launches and colour 6 of level 3.
TEST(LevelFlowTest, ALevelPastTheEndReplaysTheLast) {
  GameWorld w(threeLevels());
  w.play(9);
  EXPECT_EQ(w.engine->getLevel(), 9);
  EXPECT_EQ(w.engine->getShootTimes(), 4);
  EXPECT_EQ(w.engine->getLaunchers()->giftId, 6);
}

TEST(LevelFlowTest, TouchesOnTheTitleMenuAreIgnored) {
  GameWorld w(threeLevels());
  w.shoot();
  EXPECT_FALSE(w.engine->getIsHoldingDown());
  EXPECT_EQ(w.engine->getState(), GAME_STATE_INIT);
}

TEST(LevelFlowTest, GoingBackToTheMenuDuringFlightRemovesTheGiftAndCancelsTheLevel) {
  GameWorld w(threeLevels());
  w.play(2);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  // Taken before endGame, as the launchers need not hold the same gift afterwards.
  auto gift = w.engine->getLaunchers()->gift();
  w.engine->endGame();
  EXPECT_FALSE(gift->body.isValid());
  EXPECT_FALSE(w.engine->getLaunchers()->isLooping());
  // Gives a timer left over from level 2 the time to fire; it would show as a changed state or as
  // launches other than the 5 of level 1.
  w.seconds(3);
  EXPECT_EQ(w.engine->getState(), GAME_STATE_INIT);
  EXPECT_EQ(w.engine->getShootTimes(), 5);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// With an empty level list the engine reads its level file, first from the default place and then
// from an empty directory. A failed read is reported through levelError and leaves no trees.
TEST(LevelFileTest, InitReadsTheGamesLevelFileOrNamesWhatIsWrong) {
  GameWorld built({});
  EXPECT_TRUE(built.engine->levelError().empty()) << built.engine->levelError();
  EXPECT_EQ(built.engine->getDesignLevels().size(), 50u);
  EXPECT_FALSE(built.engine->getTrees().empty());

  testenv::TempDir empty;
  GameWorld missing({}, 1024, 768, empty.path());
  EXPECT_NE(missing.engine->levelError().find("design-levels.json"), std::string::npos) << missing.engine->levelError();
  EXPECT_TRUE(missing.engine->getTrees().empty());
  missing.play(1);  // an empty field does not break the level flow
  EXPECT_EQ(missing.engine->getState(), game::GAME_STATE_GIFT_READY);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

TEST(LevelFlowTest, ARebuildWhileTheFieldHasTimersDueLeavesNothingBehind) {
  GameWorld w(threeLevels());
  w.play(1);
  // The freshly built level is the measure: after the rebuild no body of the filled target or of
  // the launch may be left over.
  const std::size_t bodies = w.engine->getPhysicsWorld()->bodyCount();
  // A fill (hung gift due in 0.01 s, sensor move in 0.1 s) and a launch due to vanish in 1 s,
  // then the level is rebuilt before any of them comes.
  game::Xtree& tree = w.tree();
  tree.collideWithTarget(*tree.targetList[0], 0, 0);
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  w.engine->fireMissTarget(w.engine->getLaunchers()->gift(), 1.0);
  w.engine->restartLevel();
  // Longer than the longest of the three delays, 1 s, so a timer that outlived the rebuild would
  // act in this time.
  w.seconds(2);
  EXPECT_EQ(w.engine->getPhysicsWorld()->bodyCount(), bodies);
  EXPECT_EQ(w.engine->getRemainHangTargets(), 2);
  EXPECT_TRUE(w.tree().itemList.empty());
  // Destroying the engine with a launch in flight is just as clean.
  w.shoot();
  ASSERT_LE(w.untilLaunched(), 4);
  w.engine->destroy();
  w.seconds(2);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// Decides how long the tutorial lasts. The counter is compared before it drops, so with 2 steps
// tutorialStart answers true, true and then false.
struct TutorialRoles : RecordingRoles {
  int steps = 2;  // steps left to show
  // Empty until tutorialInit has run, so it tells whether the tutorial has started as well as
  // where it points.
  std::optional<game::TutorialPlaces> places;
  void tutorialInit(const game::TutorialPlaces& p) override { places = p; }
  bool tutorialStart() override { return steps-- > 0; }
  void tutorialDestroy() override { calls.push_back("tutorialDestroy"); }
};

TEST(LevelFlowTest, TheFirstPlayTutorialTakesTheTouchesUntilItIsDone) {
  GameWorld w(threeLevels());
  TutorialRoles roles;
  w.engine->setRoles(roles.all());
  w.state.setIsShowedTutorial(false);
  w.play(1);
  ASSERT_TRUE(w.engine->getIsShowingTutorial());
  EXPECT_TRUE(w.engine->processAndroidBackButton()) << "the back key is swallowed";
  EXPECT_FALSE(roles.places) << "the tutorial starts 1 s after the level";
  w.shoot();
  EXPECT_EQ(w.engine->getState(), game::GAME_STATE_GIFT_READY) << "a touch before it starts does nothing";
  EXPECT_EQ(roles.steps, 2);
  w.seconds(0.6);
  ASSERT_TRUE(roles.places);
  EXPECT_EQ(roles.places->cannon, barrel());
  ASSERT_TRUE(roles.places->target) << "it points at the first marked target";
  w.shoot();
  EXPECT_FALSE(w.engine->getIsHoldingDown()) << "touches advance the tutorial, they do not aim";
  w.shoot();
  EXPECT_FALSE(w.engine->getIsShowingTutorial());
  EXPECT_EQ(roles.count("tutorialDestroy"), 1);
  // Read back from the stored game data and not from w.state, so finishing the tutorial has to
  // save the flag too.
  EXPECT_TRUE(w.gameData.loadState().value_or(vnk::GameState{}).isShowedTutorial());
  w.shoot();
  EXPECT_EQ(w.engine->getState(), game::GAME_STATE_GIFT_MOVING);
  // The roles were declared after the world and are destroyed before it, so the engine must let go
  // of them first.
  w.engine->setRoles({});
}

}  // namespace
}  // namespace gametest
