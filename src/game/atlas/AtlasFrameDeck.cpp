#include "game/atlas/AtlasFrameDeck.h"

namespace game {

AtlasFrameDeck::AtlasFrameDeck(std::string atlasId, const std::shared_ptr<engine::QuadListDeck>& atlas)
    : atlasId_(std::move(atlasId)), atlas_(atlas), atlasRaw_(atlas.get()) {
  // What it draws changes only with the atlas's deck or texture, which advance the draw epoch.
  setRepeatsItsDraws();
}

std::optional<engine::Rect> AtlasFrameDeck::bounds(int index) const {
  const auto deck = atlas_.lock();
  if (!deck) return std::nullopt;
  return deck->bounds(index);
}

bool AtlasFrameDeck::oneRect(int index, OneRect& out) const {
  // A deck that lost its texture draws nothing: left to draw().
  if (atlas_.expired()) return false;
  const auto& texture = atlasRaw_->texture();
  if (!texture || texture->isReleased()) return false;
  return atlasRaw_->oneRect(index, out);
}

void AtlasFrameDeck::draw(engine::DrawContext& context, int index) const {
  // A quad without texture would draw as plain colour, so a deck that lost its texture draws nothing.
  if (atlas_.expired()) return;
  const auto& texture = atlasRaw_->texture();
  if (!texture || texture->isReleased()) return;
  atlasRaw_->draw(context, index);
}

}  // namespace game
