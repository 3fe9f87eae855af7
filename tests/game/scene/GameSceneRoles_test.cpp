#include "game/scene/GameSceneRoles.h"

#include <gtest/gtest.h>

#include "cv/display/TextLabel.h"
#include "game/flow/FlowWorld.h"

namespace {

// The level-end dialogs are asked for with their kind and the engine's actions, the opened
// scene is remembered, and a refusal answers false and remembers none.
TEST(GameSceneRoles, LevelEndDialogsCarryTheEngineActionsAndAreRemembered) {
  flowtest::FlowWorld w;
  w.initLayers();
  game::GameSceneRoles roles(w.hud, *w.handler, w.dialogs, w.scenes);

  int retries = 0;
  game::LevelClearedRequest cleared;
  cleared.score = 42;
  cleared.stars = 3;
  cleared.isEndGame = true;
  cleared.actions.retryFunc = [&retries] { ++retries; };
  ASSERT_TRUE(roles.openLevelClearedDialog(cleared));
  const game::DialogRequest& r = w.dialogs.requests.back();
  EXPECT_EQ(r.dialogId, game::DialogId::levelup);
  EXPECT_EQ(r.animation, "popIn");
  EXPECT_EQ(r.score, 42);
  EXPECT_EQ(r.stars, 3);
  EXPECT_TRUE(r.isEndGame);
  r.retryFunc();
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(w.scenes.openDialogId(), "levelup");

  w.dialogs.refuse = true;
  EXPECT_FALSE(roles.openGameOverDialog(game::GameOverRequest{}));
  EXPECT_EQ(w.dialogs.requests.back().dialogId, game::DialogId::gameOver);
  EXPECT_EQ(w.scenes.openDialogId(), "");

  roles.updateScoreText(7);
  roles.pauseGame();
  EXPECT_EQ(w.hud.bar().scoreText->getText(), "7");
  EXPECT_TRUE(w.handler->isEnginePaused());
}

}  // namespace
