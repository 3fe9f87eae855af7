#include "game/atlas/AtlasSets.h"

#include <numeric>
#include <vector>

#include "cv/core/Framework.h"
#include "cv/display/Sprite.h"
#include "cv/display/SpriteSheet.h"
#include "cv/manager/ResourceManager.h"
#include "cv/manager/TextureManager.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/SpriteFromSheet.h"
#include "vnk/Utilities.h"
#include "vnk/VNK.h"

namespace game {

AtlasSets::AtlasSets(cv::Framework& framework, const vnk::VNK& profile, const engine::Log* log)
    : framework_(framework),
      profile_(profile),
      log_(log),
      packer_(framework.resourceManager.baseDirectory().string()) {}

const std::string& AtlasSets::suffix() const { return profile_.ASSET_SUFFIX(); }

std::string AtlasSets::getGameAssetsId() const { return kGameAtlasId; }
engine::Result<> AtlasSets::loadGameAssets() {
  // Every level's end opens a dialog, which loads its atlas and releases it on closing: its image
  // is decoded once, ahead, while the game's art loads, and kept decoded from then on. An image
  // that cannot be kept is loaded again when a dialog opens, and its fault is named then.
  (void)packer_.keepAtlasSetImage(kDialogAtlasId, suffix());
  return packer_.loadAtlasSet(kGameAtlasId, suffix());
}
void AtlasSets::unloadGameAssets() {
  packer_.removeTPTexture(kGameAtlasId);
  effectTextures_.clear();
}

std::string AtlasSets::getDialogAssetsId() const { return kDialogAtlasId; }
engine::Result<> AtlasSets::loadDialogAssets() { return packer_.loadAtlasSet(kDialogAtlasId, suffix()); }
void AtlasSets::unloadDialogAssets() { packer_.removeTPTexture(kDialogAtlasId); }

std::string AtlasSets::getMenuAssetsId() const { return kMenuAtlasId; }
engine::Result<> AtlasSets::loadMenuAssets() { return packer_.loadAtlasSet(kMenuAtlasId, suffix()); }
void AtlasSets::unloadMenuAssets() { packer_.removeTPTexture(kMenuAtlasId); }

std::string AtlasSets::getTutAssetsId() const { return kTutorialAtlasId; }
engine::Result<> AtlasSets::loadTutAssets() {
  // The tutorial shows a second after its atlas is loaded: time to decode it on a worker.
  engine::Result<> loaded = packer_.loadAtlasSet(kTutorialAtlasId, suffix());
  packer_.decodeAhead(kTutorialAtlasId);
  return loaded;
}
void AtlasSets::unloadTutAssets() { packer_.removeTPTexture(kTutorialAtlasId); }

std::shared_ptr<cv::Sprite> AtlasSets::newSpriteFromSheet(const std::string& frameName, const std::string& atlasId,
                                                          const std::shared_ptr<cv::Layer>& layer) const {
  return game::newSpriteFromSheet(framework_, packer_, frameName, atlasId, layer);
}

bool AtlasSets::replaceImageForSprite(cv::Sprite& sprite, const std::string& frameName,
                                      const std::string& atlasId) const {
  return game::replaceImageForSprite(framework_, packer_, sprite, frameName, atlasId);
}

std::shared_ptr<cv::SpriteSheet> AtlasSets::createCannonExplosionAnim() const {
  return effectSheet(pictures::kCannonFireSmoke, "explosion", 16, 0.02);
}

std::shared_ptr<cv::SpriteSheet> AtlasSets::createGiftImpactAnim() const {
  return effectSheet(pictures::kGiftImpact, "impact", 4, 0.05);
}

std::shared_ptr<cv::SpriteSheet> AtlasSets::effectSheet(const std::string& textureBase, const std::string& animName,
                                                        int tiles, double secondsPerTile) const {
  auto sheet = cv::SpriteSheet::create(framework_);
  const std::string path = textureBase + suffix() + vnk::VNK::PNG_EXTENSION;
  auto kept = effectTextures_.find(path);
  if (kept != effectTextures_.end()) {
    sheet->setTexture(kept->second);
  } else if (engine::Result<> shown = sheet->setTexture(path); !shown) {
    if (log_) log_->error("AtlasSets", shown.error());
  } else {
    effectTextures_[path] = sheet->getTexture();
  }
  if (sheet->getTexture()) {
    // Tiles of 64 design pixels in the texture's own pixels, row by row from the top.
    const auto tile = vnk::adjustGfxSize(profile_, kEffectTileSize, kEffectTileSize);
    sheet->setTiledSheets(tile.x, tile.y);
    if (sheet->sheetSize() < tiles && log_) {
      log_->error("AtlasSets", path + ": holds " + std::to_string(sheet->sheetSize()) + " tiles of " +
                                   std::to_string(static_cast<int>(tile.x)) + " pixels, " + std::to_string(tiles) +
                                   " are needed");
    }
  }
  std::vector<int> indexes(static_cast<std::size_t>(tiles));
  std::iota(indexes.begin(), indexes.end(), 1);
  sheet->setSheetAnim(animName, indexes, secondsPerTile, engine::TimerMode::Once);
  return sheet;
}

}  // namespace game
