#pragma once
// The game scene: opened once after the splash and kept for the whole run. It makes the game
// layer and the control layer above it, has the game flow build the engine on them, and hands
// every touch, in game-layer coordinates, to the engine (also touches a HUD button took).
#include <memory>

#include "cv/display/SceneHandler.h"
#include "engine/core/Types.h"
#include "vnk/timer/VNKTimer.h"

namespace cv {
class Framework;
class Layer;
}  // namespace cv
namespace vnk {
class VNK;
}

namespace game {

class AtlasSets;
class FlowEngine;
class GameHandler;
struct GameScenes;

class GameScene : public cv::SceneHandler {
public:
  // The seconds between the scene's start and the game flow's start.
  static constexpr double kStartDelay = 0.5;

  struct Services {
    cv::Framework& framework;
    const vnk::VNK& profile;
    AtlasSets& atlas;
    GameHandler& flow;
    FlowEngine& engine;
    vnk::VNKTimer& timer;
    GameScenes& gameScenes;
  };

  explicit GameScene(Services services) : s_(services) {}
  ~GameScene() override;

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  // A scene opened over this one takes the touches, so a hold on the cannon ends here.
  void onPause() override;
  void onTouchDown(cv::Event& event) override;
  void onTouchMove(cv::Event& event) override;
  void onTouchUp(cv::Event& event) override;

  const std::shared_ptr<cv::Layer>& layer() const { return layer_; }
  const std::shared_ptr<cv::Layer>& controlLayer() const { return controlLayer_; }

private:
  // The event's window point in game-layer coordinates.
  engine::Vec2 toGameLayer(const cv::Event& event) const;

  Services s_;
  std::shared_ptr<cv::Layer> layer_;
  std::shared_ptr<cv::Layer> controlLayer_;
  vnk::TimerHandle startTimer_;
};

}  // namespace game
