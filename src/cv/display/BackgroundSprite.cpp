#include "cv/display/BackgroundSprite.h"

#include "engine/gfx/Texture.h"
#include "engine/gfx/TileDeck.h"

namespace cv {

std::shared_ptr<BackgroundSprite> BackgroundSprite::create(Framework& framework, const BackgroundSpriteDef& def) {
  return make<BackgroundSprite>(framework, def);
}

std::shared_ptr<BackgroundSprite> BackgroundSprite::create(Framework& framework, const std::string& path) {
  return create(framework, BackgroundSpriteDef{path});
}

void BackgroundSprite::init(const BackgroundSpriteDef& def) {
  MapSprite::init({});
  // Asked for with the horizontal flag only; the vertical flag follows it, so the image tiles
  // the whole view.
  setRepeat(true, true);
  setTextureSource(def.texture);
}

void BackgroundSprite::applyTexture(const std::shared_ptr<engine::Texture>& texture) {
  MapSprite::applyTexture(texture);
  if (!texture) return;
  setMapSize(1, 1, texture->width(), texture->height());
  setSheets({Sheet{0, 0, static_cast<double>(texture->width()), static_cast<double>(texture->height())}});
  setTile(1, 1, 1);
}

}  // namespace cv
