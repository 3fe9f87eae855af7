/*
 * Fills a player state by hand, writes it to a temporary file and compares the parsed JSON with a
 * literal, so values are checked rather than the file's raw text.
 */
#include "app/PlayerState.h"

#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "support/TestEnv.h"

namespace {

TEST(PlayerState, WritesEveryFieldAsOneJsonObject) {
  app::PlayerState s;
  s.scenes = {"scripts/game-scene", "scripts/dialog"};
  s.dialog = "pauseGame";
  s.menuShowing = false;
  s.gameState = 2;
  s.level = 3;
  s.score = 7;
  s.launchesLeft = 4;
  s.targetsFilled = 1;
  s.targetsTotal = 5;
  s.windX = 1.5;
  s.windY = -0.5;
  s.progress = {3, 2, 0};
  testenv::TempDir dir;
  ASSERT_TRUE(s.write(dir / "state.json"));
  const auto parsed = engine::loadJsonFile(dir / "state.json");
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_EQ(*parsed, engine::Json::parse(R"({"scenes": ["scripts/game-scene", "scripts/dialog"],
      "dialog": "pauseGame", "menuShowing": false, "gameState": 2, "level": 3, "score": 7,
      "launchesLeft": 4, "targetsFilled": 1, "targetsTotal": 5, "wind": [1.5, -0.5], "progress": [3, 2, 0]})"));

  // Once reset, the dialog must read back as null, not as an empty string or the earlier
  // pauseGame.
  s.dialog.reset();
  EXPECT_TRUE(engine::Json::parse(s.toJson())["dialog"].is_null());
}

}  // namespace
