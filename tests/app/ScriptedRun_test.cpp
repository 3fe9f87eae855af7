/*
 * Checks scripted runs of the headless game: how many frames a run gets, how a system signal stops
 * it, what state the title menu reports, and that one launch replays identically. The game tests
 * build a GameRun, advance it by frames and read the outcome through playerStateOf.
 */
#include "app/ScriptedRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>

#include "app/GameSceneSteps.h"
#include "app/Startup.h"
#include "engine/platform/Files.h"
#include "support/TestEnv.h"
#include "GameRun.h"

namespace {

using apptest::GameRun;

TEST(ScriptedRun, FrameCountFollowsTheScriptUnlessGiven) {
  // Frames count from 0, so reaching the script's last event at frame 40 takes 41 frames, and the
  // fixed tail follows.
  const auto script = app::TouchScript::parse("3 down 1 1\n40 up 1 1\n", "s.txt").value();
  EXPECT_EQ(app::ScriptedRun::frameCount(std::nullopt, &script), 40 + 1 + app::ScriptedRun::kFramesAfterScript);
  // A given count wins even when it ends before the script does: 10 frames never reach the release
  // at frame 40.
  EXPECT_EQ(app::ScriptedRun::frameCount(10, &script), 10);
  EXPECT_EQ(app::ScriptedRun::frameCount(std::nullopt, nullptr), 1);
  // The latest frame a script may name still gives its count without overflow.
  const auto last = app::TouchScript::parse(std::to_string(app::TouchScript::kLastFrameAllowed) + " back\n", "s.txt");
  ASSERT_TRUE(last) << last.error();
  // The expected sum starts as a 64-bit value, so adding to the largest allowed frame cannot
  // overflow a narrower type here.
  EXPECT_EQ(app::ScriptedRun::frameCount(std::nullopt, &*last),
            std::int64_t{app::TouchScript::kLastFrameAllowed} + 1 + app::ScriptedRun::kFramesAfterScript);
}

TEST(ScriptedRun, AQuitFromTheSystemEndsTheRun) {
  // The game is built before any signal is raised, since the default action of SIGTERM or SIGINT
  // would end the test process.
  GameRun run(480, 320, 0);
  // SDL turns SIGTERM and SIGINT into a quit; the run stops at the next frame's start.
  for (const int signal : {SIGTERM, SIGINT}) {
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_EQ(app::ScriptedRun::run(run.ctx().engine, 1000, nullptr, run.clock), 0) << signal;
    // The full 3 frames show that the quit was used up by the run before and does not stop later
    // ones.
    EXPECT_EQ(app::ScriptedRun::run(run.ctx().engine, 3, nullptr, run.clock), 3) << signal;
  }
}

TEST(ScriptedRun, TitleMenuShowsOverLevelOneWithNoDialog) {
  GameRun run;
  const app::PlayerState s = app::playerStateOf(run.ctx());
  EXPECT_EQ(s.scenes, (std::vector<std::string>{"scripts/game-scene"}));
  EXPECT_FALSE(s.dialog);
  EXPECT_TRUE(s.menuShowing);
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.gameState, 0);
  EXPECT_EQ(s.progress.size(), run.ctx().gameEngine->getDesignLevels().size());
  // Level 1's targets stand on its tree under the title menu, all open.
  EXPECT_GT(s.targetsTotal, 0);
  EXPECT_EQ(s.targetsFilled, 0);
}

TEST(ScriptedRun, ScriptedLaunchUsesOneLaunchAndReplaysByteForByte) {
  std::string states[2], shots[2];
  for (int i = 0; i < 2; ++i) {
    GameRun run;
    run.ctx().state.setIsShowedTutorial(true);  // the first-play tutorial is not under test
    run.ctx().hud->hideMenu();                  // what Play does before the level choice
    run.ctx().GameHandler->newGame(1);
    run.frames(60);
    ASSERT_EQ(run.ctx().gameEngine->getState(), game::GAME_STATE_GIFT_READY);
    const int before = app::playerStateOf(run.ctx()).launchesLeft;
    ASSERT_GT(before, 0);
    const app::TouchScript script = run.aimScript();
    run.frames(app::ScriptedRun::frameCount(std::nullopt, &script), &script);
    const app::PlayerState after = app::playerStateOf(run.ctx());
    EXPECT_EQ(after.launchesLeft, before - 1);
    EXPECT_FALSE(after.menuShowing);
    states[i] = after.toJson();
    const engine::Result<> shot = run.ctx().engine.screenshot(run.documents / "shot.png");
    ASSERT_TRUE(shot) << shot.error();
    // An unreadable file becomes an empty string, and two of those would compare equal, hence the
    // check below that the first shot is not empty.
    shots[i] = engine::Files::readAll(run.documents / "shot.png").value_or("");
  }
  EXPECT_EQ(states[0], states[1]);
  EXPECT_FALSE(shots[0].empty());
  // A plain boolean keeps a failure from printing both images' bytes.
  EXPECT_TRUE(shots[0] == shots[1]) << "the two runs drew different frames";
}

}  // namespace
