#include "game/splash/SplashScene.h"

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/display/Sprite.h"
#include "game/atlas/ArtCatalogue.h"
#include "vnk/VNK.h"
#include "vnk/ui/SafeDestroy.h"

namespace game {

std::string splashPicturePath(const vnk::VNK& profile) { return splashPictureForSuffix(profile.BG_SUFFIX()); }

void SplashScene::onCreate() {
  layer_ = cv::Layer::create(framework_);
  layer_->setScene(getScene());
  // A sprite is made at the global asset scale and centred on its location. A picture that is
  // missing or broken leaves the splash empty: the game must still start.
  auto sprite = cv::Sprite::create(framework_);
  if (engine::Result<> shown = sprite->setTexture(picturePath_); !shown) {
    framework_.logger.error("SplashScene", shown.error());
    return;
  }
  sprite_ = std::move(sprite);
  sprite_->setPos(0, 0);
  sprite_->setLayer(layer_);
}

void SplashScene::onDestroy() {
  vnk::safeDestroy(sprite_);
  sprite_.reset();
}

}  // namespace game
