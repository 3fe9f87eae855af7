#pragma once
// The splash scene: one full-screen picture, the one made for the view class's background size,
// while the game starts. It takes no input and has no timers; start-up replaces it with the game
// scene three seconds after start.
#include <memory>
#include <string>

#include "cv/display/SceneHandler.h"

namespace cv {
class Framework;
class Layer;
class Sprite;
}  // namespace cv

namespace vnk {
class VNK;
}

namespace game {

// "images/splash/game-splash" + the background suffix + ".jpg".
std::string splashPicturePath(const vnk::VNK& profile);

class SplashScene : public cv::SceneHandler {
public:
  SplashScene(cv::Framework& framework, std::string picturePath)
      : framework_(framework), picturePath_(std::move(picturePath)) {}

  // A layer of the scene with the picture at its centre, at the global asset scale.
  void onCreate() override;
  void onDestroy() override;

  const std::shared_ptr<cv::Sprite>& sprite() const { return sprite_; }

private:
  cv::Framework& framework_;
  std::string picturePath_;
  std::shared_ptr<cv::Layer> layer_;
  std::shared_ptr<cv::Sprite> sprite_;
};

}  // namespace game
