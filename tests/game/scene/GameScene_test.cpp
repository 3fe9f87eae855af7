/*
 * Opens a real game scene through the framework's scene manager and checks how it builds, takes
 * input and closes. Pointer events fed to the sensors pass through the input manager to the HUD
 * buttons and to a recording engine, whose calls, touches and taps the tests read. The scene
 * factory has to be registered before the scene is opened, and the HUD is created after that.
 */
#include "game/scene/GameScene.h"

#include <gtest/gtest.h>

#include "cv/gui/Button2.h"
#include "cv/manager/SceneRequest.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSensors.h"
#include "game/flow/FlowWorld.h"

namespace {

struct SceneWorld : flowtest::FlowWorld {
  // The factory captures this, so a SceneWorld must stay where it was built. It keeps just a weak
  // pointer to the new scene and so does not prolong its life.
  SceneWorld(int w, int h) : FlowWorld(w, h) {
    fw->inputManager.initialize(sensors, nullptr);
    fw->sceneHandlers.add("scripts/game-scene", [this] {
      auto h = std::make_shared<game::GameScene>(
          game::GameScene::Services{*fw, vnk, *sets, *handler, engine, timer, scenes});
      gameScene = h;
      return h;
    });
    scene = fw->sceneManager.openScene("scripts/game-scene");
    hud.createHUD();  // the engine's part of the flow's init
  }
  void tap(double x, double y) {
    // The button events carry no position, so the move has to come first to say where the press
    // lands.
    sensors.feed(engine::InputEvent::pointerMove(x, y));
    sensors.feed(engine::InputEvent::button(true));
    sensors.feed(engine::InputEvent::button(false));
  }
  engine::InputSensors sensors;
  std::weak_ptr<game::GameScene> gameScene;
  std::shared_ptr<cv::Scene> scene;
};

TEST(GameScene, BuildsTwoLayersControlOnTopAndStartsTheFlowHalfASecondLater) {
  SceneWorld w(1024, 768);
  ASSERT_NE(w.scene, nullptr);
  auto gs = w.gameScene.lock();
  ASSERT_TRUE(gs);
  EXPECT_TRUE(w.scene->isSensitiveTouch());
  const auto layers = w.scene->getRenderTable();
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0], gs->layer());
  EXPECT_EQ(layers[1], gs->controlLayer());
  EXPECT_EQ(w.scenes.game.lock(), w.scene);
  EXPECT_EQ(w.engine.calls, (std::vector<std::string>{"init"}));
  // Half a second is 30 ticks at 60 a second; 29 fall short of it and two more pass it.
  w.step(29);
  EXPECT_FALSE(w.handler->isRunning());
  w.step(2);
  EXPECT_TRUE(w.handler->isRunning());

  w.fw->sceneManager.closeScene();
  EXPECT_EQ(w.engine.calls.back(), "destroy");
  // The fixture still holds the scene, so this reference is empty because closing cleared it, not
  // because the scene was destroyed.
  EXPECT_TRUE(w.scenes.game.expired());
  EXPECT_FALSE(w.sets->texturePacker().isRegistered(w.sets->getGameAssetsId()));
}

TEST(GameScene, ScreenCentreOn1280x720ReachesTheEngineInGameLayerUnits) {
  SceneWorld w(1280, 720);
  w.tap(640, 360);
  ASSERT_EQ(w.engine.touches.size(), 2u);
  EXPECT_EQ(w.engine.touches[0].phase, "down");
  // At this size the layer is scaled and shifted, so the screen centre is not its origin, as it is
  // at 1024x768.
  EXPECT_NEAR(w.engine.touches[0].x, 23.08, 0.005);
  EXPECT_NEAR(w.engine.touches[0].y, 69.23, 0.005);
  EXPECT_EQ(w.engine.touches[1].phase, "up");
}

TEST(GameScene, ADoubleTapReachesTheEngineWithItsCount) {
  SceneWorld w(1024, 768);
  w.tap(700, 300);
  w.tap(700, 300);
  EXPECT_EQ(w.engine.taps, (std::vector<int>{1, 2}));
}

TEST(GameScene, AScenePutOverItLetsGoOfTheCannon) {
  SceneWorld w(1024, 768);
  cv::SceneRequest over;
  over.handler = std::make_shared<cv::SceneHandler>();
  ASSERT_NE(w.fw->sceneManager.openScene("over", over), nullptr);
  EXPECT_EQ(w.engine.calls.back(), "releaseHold");
}

TEST(GameScene, PlayButtonPressReachesBothTheButtonAndTheEngine) {
  SceneWorld w(1024, 768);
  int plays = 0;
  game::HudActions a;
  a.play = [&plays] { ++plays; };
  w.hud.setActions(a);
  w.tap(512, 384);
  EXPECT_EQ(plays, 1);
  ASSERT_EQ(w.engine.touches.size(), 2u);
  EXPECT_NEAR(w.engine.touches[0].x, 0, 1e-9);
  EXPECT_NEAR(w.engine.touches[0].y, 0, 1e-9);
}

TEST(GameScene, TapWhereTheHiddenPauseButtonSitsDoesNothingOnTheTitleMenu) {
  SceneWorld w(1024, 768);
  int pauses = 0;
  game::HudActions a;
  a.pause = [&pauses] { ++pauses; };
  w.hud.setActions(a);
  // Button positions count from the screen centre, hence the 512 and 384 added for the tap.
  const engine::Vec2 at = w.hud.bar().pauseButton->getPos();
  w.tap(512 + at.x, 384 + at.y);
  EXPECT_EQ(pauses, 0);
  w.hud.show();
  w.tap(512 + at.x, 384 + at.y);
  EXPECT_EQ(pauses, 1);
}

TEST(GameScene, StaleButtonsOfAnEarlierHudTakeNoClicks) {
  SceneWorld w(1024, 768);
  int plays = 0;
  game::HudActions a;
  a.play = [&plays] { ++plays; };
  w.hud.setActions(a);
  // The actions were set before this rebuild and must carry over to the new buttons. A play button
  // left over from the first HUD would not be hidden by hideMenu and would count the next tap.
  w.hud.createHUD();
  w.hud.hideMenu();
  w.tap(512, 384);
  EXPECT_EQ(plays, 0);
  w.hud.showMenu();
  w.tap(512, 384);
  EXPECT_EQ(plays, 1);
}

}  // namespace
