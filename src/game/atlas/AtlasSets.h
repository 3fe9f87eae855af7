#pragma once
// The game's four atlas sets ("game", "dialog", "menu", "tutorial") with their load and release
// operations, the sprites made from them, and the two effect sprite sheets (cannon smoke, gift
// impact). File names follow the device profile's art suffix. One object per run, owned by the
// game's context; it owns the atlas registry.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "game/atlas/TexturePacker.h"

namespace cv {
class Framework;
class Layer;
class Sprite;
class SpriteSheet;
}  // namespace cv
namespace vnk {
class VNK;
}

namespace game {

class AtlasSets {
public:
  // Design size of one tile of the effect sheets, before the graphics-size rule.
  static constexpr double kEffectTileSize = 64;

  // Sets over the framework's resource folder and the device profile; an effect texture that
  // cannot be loaded goes to the log.
  AtlasSets(cv::Framework& framework, const vnk::VNK& profile, const engine::Log* log = nullptr);

  // The atlas registry the sets load into.
  TexturePacker& texturePacker() { return packer_; }
  const TexturePacker& texturePacker() const { return packer_; }

  // Each set: its atlas id; loading its image and description under the id (nothing when
  // registered already; a set that cannot be loaded fails, naming the file and what is wrong);
  // releasing the id.
  std::string getGameAssetsId() const;
  engine::Result<> loadGameAssets();
  void unloadGameAssets();
  std::string getDialogAssetsId() const;
  engine::Result<> loadDialogAssets();
  void unloadDialogAssets();
  std::string getMenuAssetsId() const;
  engine::Result<> loadMenuAssets();
  void unloadMenuAssets();
  std::string getTutAssetsId() const;
  engine::Result<> loadTutAssets();
  void unloadTutAssets();

  // A new sprite showing the frame of the atlas (see game/atlas/SpriteFromSheet.h).
  std::shared_ptr<cv::Sprite> newSpriteFromSheet(const std::string& frameName, const std::string& atlasId,
                                                 const std::shared_ptr<cv::Layer>& layer = nullptr) const;
  // Switches an atlas sprite to another frame of its atlas (see game/atlas/SpriteFromSheet.h).
  bool replaceImageForSprite(cv::Sprite& sprite, const std::string& frameName, const std::string& atlasId) const;

  // The cannon smoke: 16 tiles shown 0.02 s each by the play-once animation "explosion". On no
  // layer; the caller places, scales and plays it.
  std::shared_ptr<cv::SpriteSheet> createCannonExplosionAnim() const;
  // The gift impact: 4 tiles shown 0.05 s each by the play-once animation "impact".
  std::shared_ptr<cv::SpriteSheet> createGiftImpactAnim() const;

private:
  // An effect sheet of the texture cut into square tiles, with one play-once animation of
  // tiles 1 to tiles. A texture that cannot be loaded is logged and gives a sheet without
  // frames, which draws nothing; its animation still runs, so end callbacks still come.
  std::shared_ptr<cv::SpriteSheet> effectSheet(const std::string& textureBase, const std::string& animName, int tiles,
                                               double secondsPerTile) const;
  const std::string& suffix() const;

  cv::Framework& framework_;
  const vnk::VNK& profile_;
  const engine::Log* log_;
  TexturePacker packer_;
  // The effect textures once loaded, held while the game's assets are: the framework caches
  // textures only while something uses them, and a smoke or an impact lives a fraction of a
  // second, so without this every shot would decode its image again in the middle of play.
  mutable std::map<std::string, std::shared_ptr<engine::Texture>> effectTextures_;
};

}  // namespace game
