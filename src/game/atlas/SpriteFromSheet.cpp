/*
 * Makes sprites that show one atlas frame and switches them between frames of the same atlas. Both
 * functions look the frame up in the packer by name and atlas id; the sprite then carries a deck
 * handle, which remembers the id, and a frame index. Switching relies on that remembered id and
 * changes the index alone.
 */
#include "game/atlas/SpriteFromSheet.h"

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "game/atlas/AtlasFrameDeck.h"

namespace game {

std::shared_ptr<cv::Sprite> newSpriteFromSheet(cv::Framework& framework, const TexturePacker& packer,
                                               const std::string& frameName, const std::string& atlasId,
                                               const std::shared_ptr<cv::Layer>& layer) {
  // An empty sprite starts at the global asset scale.
  auto sprite = cv::Sprite::create(framework);
  if (const auto frame = packer.getTextureDeckFromTP(frameName, atlasId)) {
    sprite->setDeck(std::make_shared<AtlasFrameDeck>(atlasId, frame->deck));
    sprite->setIndex(frame->index);
  } else {
    sprite->setDeck(nullptr);
  }
  // Done for a sprite without a deck too, so the sign of the vertical scale does not depend on
  // whether the frame was found.
  sprite->flipVertical();
  if (layer) sprite->setLayer(layer);
  return sprite;
}

bool replaceImageForSprite(cv::Framework& framework, const TexturePacker& packer, cv::Sprite& sprite,
                           const std::string& frameName, const std::string& atlasId) {
  // The cast gives null both for a sprite without a deck and for one with another kind of deck.
  const auto* deck = dynamic_cast<const AtlasFrameDeck*>(sprite.getDeck().get());
  if (!deck) {
    framework.logger.warn("replaceImageForSprite", "the sprite shows no atlas frame; cannot show " + frameName);
    return false;
  }
  // The sprite keeps its deck, so the frame must come from the atlas it was made from.
  if (deck->atlasId() != atlasId) {
    framework.logger.warn("replaceImageForSprite", "the sprite was made from atlas " + deck->atlasId() + ", not " +
                                                       atlasId + "; keeps its frame");
    return false;
  }
  const auto frame = packer.getTextureDeckFromTP(frameName, atlasId);
  if (!frame) {
    framework.logger.warn("replaceImageForSprite",
                          "atlas " + atlasId + " has no frame " + frameName + "; keeps its frame");
    return false;
  }
  // All checks come before this line, so a refused switch leaves the sprite as it was.
  sprite.setIndex(frame->index);
  return true;
}

}  // namespace game
