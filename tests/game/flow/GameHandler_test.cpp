/*
 * Checks how the game handler turns pause, retry, menu, new game and posting into calls on its
 * services, and how it places the game layer for each screen size. FlowWorld supplies recorders
 * for the engine, the dialogs and the social poster, so a test calls the handler and compares what
 * was recorded, in order. Tests that touch the layers, the HUD or the pause run initLayers first.
 * Dialog buttons are pressed by calling the functions stored in the recorded request, and time
 * passes only when a test steps it.
 */
#include "game/flow/GameHandler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "engine/gfx/Layer.h"
#include "game/flow/FlowWorld.h"
#include "engine/core/Assert.h"
#include "vnk/ui/TouchConversion.h"

namespace {

using flowtest::FlowWorld;

struct PlacementCase {
  const char* name;
  int width, height;
  double scale, adjustX, adjustY;
};
// The case prints as its name in test listings.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public ::testing::TestWithParam<PlacementCase> {};

// The game layer is drawn so that a game-layer point p shows where the control layer shows
// scale * p + adjust, and a touch converted back lands on p.
TEST_P(Placement, GameLayerShowsScaledAndShiftedAndTouchesConvertBack) {
  const PlacementCase& c = GetParam();
  FlowWorld w(c.width, c.height);
  w.initLayers();
  const game::GameLayerPlacement& p = w.handler->placement();
  EXPECT_DOUBLE_EQ(p.scale, c.scale);
  EXPECT_DOUBLE_EQ(p.adjustX, c.adjustX);
  EXPECT_DOUBLE_EQ(p.adjustY, c.adjustY);

  // A point off the centre shows a wrong scale as well as a wrong shift. At 1280x800 it must
  // appear at the control-layer point (1.3 * -300 - 20, 1.3 * 150 - 50) = (-410, 145).
  const engine::Vec2 barrel{-300, 150};
  const engine::Vec2 onGame = w.gameLayer->engineLayer()->worldToWindow(barrel);
  const engine::Vec2 onControl =
      w.controlLayer->engineLayer()->worldToWindow({c.scale * barrel.x + c.adjustX, c.scale * barrel.y + c.adjustY});
  EXPECT_NEAR(onGame.x, onControl.x, 1e-6);
  EXPECT_NEAR(onGame.y, onControl.y, 1e-6);

  const vnk::LayerShift shift{p.adjustX, p.adjustY};
  EXPECT_NEAR(vnk::convertTouchPosX(w.vnk, onGame.x, w.gameLayer.get(), shift), barrel.x, 1e-6);
  EXPECT_NEAR(vnk::convertTouchPosY(w.vnk, onGame.y, w.gameLayer.get(), shift), barrel.y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(ViewClasses, Placement,
                         ::testing::Values(PlacementCase{"w1280x800", 1280, 800, 1.3, -20, -50},
                                           PlacementCase{"w1280x720", 1280, 720, 1.3, -30, -90},
                                           PlacementCase{"w1024x768", 1024, 768, 1, 0, 0},
                                           PlacementCase{"w2048x1536", 2048, 1536, 1, 0, 0},
                                           PlacementCase{"w1136x640", 1136, 640, 1.1, 0, 0},
                                           PlacementCase{"w960x640", 960, 640, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's centre is (0, 0) on the control layer, so undoing the placement gives (0 + 30) /
// 1.3 = 23.08 and (0 + 90) / 1.3 = 69.23 in game-layer units.
TEST(GameHandler, CentreOfA1280x720ScreenReachesTheEngineShiftedBack) {
  FlowWorld w(1280, 720);
  w.initLayers();
  const auto& p = w.handler->placement();
  const vnk::LayerShift shift{p.adjustX, p.adjustY};
  EXPECT_NEAR(vnk::convertTouchPosX(w.vnk, 640, w.gameLayer.get(), shift), 23.08, 0.005);
  EXPECT_NEAR(vnk::convertTouchPosY(w.vnk, 360, w.gameLayer.get(), shift), 69.23, 0.005);
}

TEST(GameHandler, DoublePauseFreezesOnceAndOpensOneDialog) {
  FlowWorld w;
  w.initLayers();
  w.handler->pauseGame();
  w.handler->pauseGame();
  EXPECT_TRUE(w.handler->isEnginePaused());
  EXPECT_TRUE(w.dialogs.requests.empty());  // opened from a coroutine, on the next step
  w.step(3);
  // A third request, made with the dialog already open, must not add another one either.
  w.handler->pauseGame();
  w.step(3);
  ASSERT_EQ(w.dialogs.requests.size(), 1u);
  const game::DialogRequest& r = w.dialogs.requests[0];
  EXPECT_EQ(r.dialogId, game::DialogId::pauseGame);
  EXPECT_EQ(r.animation, "popIn");
  EXPECT_EQ(r.title, std::optional<std::string>("Game Paused"));
  EXPECT_TRUE(r.menuFunc && r.retryFunc);
  // scenes.dialog does not own the scene; the recorder's opened list keeps it alive for this
  // comparison.
  EXPECT_EQ(w.scenes.dialog.lock(), w.dialogs.opened.at(0));
}

// Paused time must not count for game timers. 30 steps pass before the pause and 28 after it, 58
// of the 60 that make 1 s, so nothing has fired yet; 3 more go past the mark. The 300 paused steps
// alone would last 5 s.
TEST(GameHandler, TimerStartedBeforeThePauseFiresAfterResumeWithItsRemainingTime) {
  FlowWorld w;
  w.initLayers();
  int fired = 0;
  auto t = w.timer.startTimer(1.0, [&fired] { ++fired; });
  w.step(30);
  w.handler->pauseGame();
  w.step(300);
  EXPECT_EQ(fired, 0);
  w.handler->resumeGame();
  EXPECT_FALSE(w.handler->isEnginePaused());
  w.step(28);
  EXPECT_EQ(fired, 0);
  w.step(3);
  EXPECT_EQ(fired, 1);
}

TEST(GameHandler, RetryResumesFlashesAndHasTheLevelRestartedOneSecondLater) {
  FlowWorld w;
  w.initLayers();
  w.handler->pauseGame();
  w.step(1);
  ASSERT_EQ(w.dialogs.requests.size(), 1u);
  // Drops what init recorded, so the list compared below holds just what the retry asked for.
  w.engine.calls.clear();
  w.dialogs.requests[0].retryFunc();
  EXPECT_FALSE(w.handler->isEnginePaused());
  EXPECT_FALSE(w.pause.isPaused());
  EXPECT_EQ(w.engine.calls, (std::vector<std::string>{"bigFlash 0 0", "restartLevelAfter 1"}));
}

TEST(GameHandler, MenuFromThePauseDialogEndsTheGameAndShowsTheTitleMenu) {
  FlowWorld w;
  w.initLayers();
  // Puts the HUD into its in-game form, menu off and bar on, so the checks below show a change
  // made by menuFunc.
  w.hud.hideMenu();
  w.hud.show();
  w.handler->pauseGame();
  w.step(1);
  ASSERT_EQ(w.dialogs.requests.size(), 1u);
  w.engine.calls.clear();
  w.dialogs.requests[0].menuFunc();
  EXPECT_FALSE(w.handler->isEnginePaused());
  EXPECT_FALSE(w.pause.isPaused());
  EXPECT_EQ(w.engine.calls, (std::vector<std::string>{"endGame"}));
  EXPECT_TRUE(w.hud.isShowingMenu());
  EXPECT_FALSE(w.hud.isBarShowing());
  EXPECT_TRUE(w.controlLayer->engineLayer()->contains(*w.hud.titleMenu().playButton->image));
}

// The recorder notes the request but returns no scene. The handler then has to lift the pause
// itself, as there is no dialog from which the player could resume.
TEST(GameHandler, PauseWhoseDialogCannotOpenIsUndone) {
  FlowWorld w;
  w.initLayers();
  w.dialogs.refuse = true;
  int fired = 0;
  auto t = w.timer.startTimer(0.5, [&fired] { ++fired; });
  w.handler->pauseGame();
  w.step(2);
  EXPECT_EQ(w.dialogs.requests.size(), 1u);
  EXPECT_FALSE(w.handler->isEnginePaused());
  EXPECT_FALSE(w.pause.isPaused());
  // 30 steps last the timer's full 0.5 s, so it fires even if the pause froze both steps before.
  w.step(30);
  EXPECT_EQ(fired, 1);  // the game went on
}

TEST(GameHandler, PauseDuringASceneTransitionIsRefused) {
  FlowWorld w;
  w.initLayers();
  w.fw->sceneHandlers.add("probe", [] { return std::make_shared<cv::SceneHandler>(); });
  // The first scene gives the second one something to fade from; without it there might be no
  // transition to refuse the pause in.
  w.fw->sceneManager.openScene("probe");
  cv::SceneRequest slide;
  slide.transition = "fade";
  w.fw->sceneHandlers.add("next", [] { return std::make_shared<cv::SceneHandler>(); });
  ASSERT_NE(w.fw->sceneManager.openScene("next", slide), nullptr);
  ASSERT_TRUE(w.fw->sceneManager.isTransitioning());
  w.handler->pauseGame();
  EXPECT_FALSE(w.handler->isEnginePaused());
  EXPECT_FALSE(w.pause.isPaused());
  // An accepted pause opens its dialog on a later step, so time has to pass to show that none
  // comes.
  w.step(2);
  EXPECT_TRUE(w.dialogs.requests.empty());
}

// Levels count from 1 for the handler and from 0 for startGame, and levelUp then enters the level,
// so newGame(50) gives startGame 49. FlowWorld writes stopMusic into the engine's list, which is
// how its place between the two calls shows.
TEST(GameHandler, NewGameStartsTheChosenLevelWithTheMusicStoppedBetween) {
  FlowWorld w;
  w.initLayers();
  w.engine.calls.clear();
  w.handler->newGame(1);
  w.handler->newGame(50);
  EXPECT_EQ(w.engine.calls,
            (std::vector<std::string>{"startGame 0", "stopMusic", "levelUp", "startGame 49", "stopMusic", "levelUp"}));
  // 1 and 50 are the ends of the accepted range; a number outside it is an assertion failure and
  // is not clamped.
  EXPECT_THROW(w.handler->newGame(0), engine::AssertionError);
  EXPECT_THROW(w.handler->newGame(51), engine::AssertionError);
}

// Unlike the pause dialog, this one is requested within the call, with no step between. When it
// cannot open, the handler shows the title menu again, so the player is not left without a menu.
TEST(GameHandler, SelectLevelRequestAndTheTitleMenuBackWhenItCannotOpen) {
  FlowWorld w;
  w.initLayers();
  w.handler->openSelectLevelDialog();
  ASSERT_EQ(w.dialogs.requests.size(), 1u);
  EXPECT_EQ(w.dialogs.requests[0].dialogId, game::DialogId::selectLevel);
  EXPECT_EQ(w.dialogs.requests[0].title, std::optional<std::string>("Select Level"));
  EXPECT_EQ(w.scenes.openDialogId(), "selectLevel");
  EXPECT_EQ(w.dialogs.requests[0].animation, "popIn");
  EXPECT_FALSE(w.scenes.dialog.expired());

  w.hud.hideMenu();
  w.dialogs.refuse = true;
  w.handler->openSelectLevelDialog();
  EXPECT_TRUE(w.hud.isShowingMenu());
}

// The platform in the device profile picks the path. On iOS the Facebook post is silent and
// carries the link apart from the text; on Android it is not silent and the link also ends the
// text. Twitter goes through postPhotoTwitter on iOS and tweetPhoto on Android.
TEST(GameHandler, PostsCarryTheScoreAndNothingIsPostedOnTheDesktop) {
  EXPECT_EQ(game::GameHandler::postText(0),
            "I scored 0 points playing @varnokeapps #festive fun #Christmas app. Check it out at ");
  FlowWorld desktop(1024, 768, "Linux");
  desktop.handler->postFacebook();
  desktop.handler->postTwitter();
  EXPECT_TRUE(desktop.social.posts.empty());

  FlowWorld ios(1024, 768, "iOS");
  ios.engine.currentScore = 12;
  // The recorder grants a login or a permission at once and calls back, so each post can still go
  // out within its own call.
  ios.social.loggedIn = false;
  ios.social.permission = false;
  ios.handler->postFacebook();
  ios.handler->postTwitter();
  const std::string text = game::GameHandler::postText(12);
  EXPECT_EQ(ios.social.posts, (std::vector<std::string>{"publish silent " + text + "|https://example.test/game",
                                                        "share " + text + "|https://example.test/game"}));

  FlowWorld android(1024, 768, "Android");
  // The recorder keeps one flag for both services, so a login made for the first post also counts
  // for the second.
  android.social.loggedIn = false;
  android.handler->postFacebook();
  android.handler->postTwitter();
  const std::string zero = game::GameHandler::postText(0);
  EXPECT_EQ(android.social.posts,
            (std::vector<std::string>{"publish " + zero + "https://example.test/game|https://example.test/game",
                                      "tweet " + zero + "|https://example.test/game"}));
}

}  // namespace
