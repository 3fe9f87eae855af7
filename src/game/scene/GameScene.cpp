/*
 * Ties the scene's callbacks to the game flow and the engine. Creation loads the atlas, makes the
 * layers and hands them to the flow, which starts later from a timer; destruction stops that timer
 * before taking the rest down. Touches are converted with the flow's current placement and then
 * given to the engine.
 */
#include "game/scene/GameScene.h"

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/event/Event.h"
#include "game/atlas/AtlasSets.h"
#include "game/flow/FlowEngine.h"
#include "game/flow/GameHandler.h"
#include "game/flow/GameScenes.h"
#include "vnk/ui/TouchConversion.h"

namespace game {

GameScene::~GameScene() { vnk::VNKTimer::cancelTimer(startTimer_); }

void GameScene::onCreate() {
  auto scene = getScene();
  // The engine sees every touch, also one a HUD button stopped; it ignores those that do not
  // fall on the cannon when a gift is ready.
  scene->enableSensitiveTouch(true);
  // A failed load is only logged; the layers and the flow are still set up.
  if (const engine::Result<> loaded = s_.atlas.loadGameAssets(); !loaded)
    s_.framework.logger.error("GameScene", "the game atlas could not be loaded: " + loaded.error());
  // The game layer first, so the control layer is drawn above it.
  layer_ = cv::Layer::create(s_.framework);
  layer_->setScene(scene);
  controlLayer_ = cv::Layer::create(s_.framework);
  controlLayer_->setScene(scene);
  controlLayer_->setTouchEnabled(true);
  // Recorded before the flow's init, so the registry already names this scene while that runs.
  s_.gameScenes.game = scene;
  s_.flow.init(layer_, controlLayer_);
}

void GameScene::onStart() {
  // The callback captures the flow, not this scene, so the flow must exist when it fires.
  GameHandler* flow = &s_.flow;
  startTimer_ = s_.timer.startTimer(kStartDelay, [flow] { flow->start(); });
}

void GameScene::onDestroy() {
  // Otherwise a scene closed within the first 0.5 s would have its flow started after being
  // destroyed.
  vnk::VNKTimer::cancelTimer(startTimer_);
  s_.flow.destroy();
  // Comes after the flow's destroy, so the atlas outlasts that teardown.
  s_.atlas.unloadGameAssets();
  s_.gameScenes.game.reset();
}

void GameScene::onPause() { s_.engine.releaseHold(); }

engine::Vec2 GameScene::toGameLayer(const cv::Event& event) const {
  const GameLayerPlacement& p = s_.flow.placement();
  const vnk::LayerShift shift{p.adjustX, p.adjustY};
  const vnk::VNK& profile = s_.profile;
  return {vnk::convertTouchPosX(profile, event.x, layer_.get(), shift),
          vnk::convertTouchPosY(profile, event.y, layer_.get(), shift)};
}

void GameScene::onTouchDown(cv::Event& event) {
  const engine::Vec2 p = toGameLayer(event);
  s_.engine.onProcessTouchDown(p.x, p.y, event.tapCount);
}

void GameScene::onTouchMove(cv::Event& event) {
  const engine::Vec2 p = toGameLayer(event);
  s_.engine.onProcessTouchMove(p.x, p.y);
}

void GameScene::onTouchUp(cv::Event& event) {
  const engine::Vec2 p = toGameLayer(event);
  s_.engine.onProcessTouchUp(p.x, p.y);
}

}  // namespace game
