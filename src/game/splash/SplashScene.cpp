#include "game/splash/SplashScene.h"

#include <exception>

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/display/Sprite.h"
#include "vnk/VNK.h"
#include "vnk/ui/SafeDestroy.h"

namespace game {

std::string splashPicturePath(const vnk::VNK& profile) {
  return "images/splash/game-splash" + profile.BG_SUFFIX() + ".jpg";
}

void SplashScene::onCreate() {
  layer_ = cv::Layer::create(framework_);
  layer_->setScene(getScene());
  // A sprite is made at the global asset scale and centred on its location. A picture that is
  // missing or broken leaves the splash empty: the game must still start.
  try {
    sprite_ = cv::Sprite::create(framework_, picturePath_);
  } catch (const std::exception& e) {
    framework_.logger.error("SplashScene", e.what());
    return;
  }
  sprite_->setPos(0, 0);
  sprite_->setLayer(layer_);
}

void SplashScene::onDestroy() {
  vnk::safeDestroy(sprite_);
  sprite_.reset();
}

}  // namespace game
