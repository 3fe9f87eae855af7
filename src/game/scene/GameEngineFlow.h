/*
 * Adapts the game engine to the interface the flow calls, passing arguments and results through
 * unchanged. It keeps no game state, so each call acts directly on the engine or the effects.
 */
#pragma once
// The game engine as the game flow drives it; the flash goes to the field's effects (none: no
// flash).
#include "game/engine/GameEngine.h"
#include "game/flow/FlowEngine.h"

namespace game {

class GameEngineFlow : public FlowEngine {
public:
  // Neither object is owned, so the engine, and the effects if given, must outlive this adapter.
  GameEngineFlow(GameEngine& engine, FieldEffects* effects) : engine_(engine), effects_(effects) {}

  void init(const std::shared_ptr<cv::Layer>& gameLayer, const std::shared_ptr<cv::Layer>& controlLayer) override {
    engine_.init(gameLayer, controlLayer);
  }
  void destroy() override { engine_.destroy(); }
  void startGame(int levelIndex) override { engine_.startGame(levelIndex); }
  void levelUp() override { engine_.levelUp(); }
  void restartLevel() override { engine_.restartLevel(); }
  void restartLevelAfter(double seconds) override { engine_.restartLevelAfter(seconds); }
  void endGame() override { engine_.endGame(); }
  void releaseHold() override { engine_.releaseHold(); }
  // The one call that does not go to the engine; without effects it returns quietly.
  void bigFlash(double x, double y) override {
    if (effects_) effects_->createBigFlash(x, y);
  }
  int score() const override { return engine_.getScore(); }
  void onProcessTouchDown(double x, double y, int tapCount) override { engine_.onProcessTouchDown(x, y, tapCount); }
  void onProcessTouchMove(double x, double y) override { engine_.onProcessTouchMove(x, y); }
  void onProcessTouchUp(double x, double y) override { engine_.onProcessTouchUp(x, y); }

private:
  GameEngine& engine_;
  // A pointer rather than a reference because null is a valid choice.
  FieldEffects* effects_;
};

}  // namespace game
