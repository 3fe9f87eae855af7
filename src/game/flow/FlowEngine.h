#pragma once
// What the game flow asks of the game engine: build it on the game scene's layers, start,
// advance, restart and end games, and take touches in game-layer coordinates.
#include <memory>

namespace cv {
class Layer;
}

namespace game {

class FlowEngine {
public:
  virtual ~FlowEngine() = default;
  // Builds the progress record, play field, HUD with the title menu and level 1 on the layers.
  virtual void init(const std::shared_ptr<cv::Layer>& gameLayer, const std::shared_ptr<cv::Layer>& controlLayer) = 0;
  virtual void destroy() = 0;
  // Starts a game at the level index (0 for level 1): bar shown, cannon loaded.
  virtual void startGame(int levelIndex) = 0;
  // The level number rises by one and that level is built.
  virtual void levelUp() = 0;
  // Builds the current level afresh.
  virtual void restartLevel() = 0;
  // Calls off what the level has pending and builds it afresh after the delay, unless the game
  // leaves it first.
  virtual void restartLevelAfter(double seconds) = 0;
  // Back to level 1 behind the title menu.
  virtual void endGame() = 0;
  // Lets go of the cannon: a hold whose release the game will not see (a scene opened over the
  // game takes the touch) holds nothing.
  virtual void releaseHold() = 0;
  // A big flash at a game-layer point.
  virtual void bigFlash(double x, double y) = 0;
  // The current score (0 before any game).
  virtual int score() const = 0;
  virtual void onProcessTouchDown(double x, double y, int tapCount) = 0;
  virtual void onProcessTouchMove(double x, double y) = 0;
  virtual void onProcessTouchUp(double x, double y) = 0;
};

}  // namespace game
