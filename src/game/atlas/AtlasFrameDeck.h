#pragma once
// What an atlas sprite draws: a weak handle on the deck of the atlas it was made from. Releasing
// the atlas frees its deck and texture; the sprite then draws nothing and has no extent, and it
// never points at freed memory.
#include <memory>
#include <optional>
#include <string>

#include "engine/gfx/Deck.h"
#include "engine/gfx/QuadListDeck.h"

namespace game {

class AtlasFrameDeck : public engine::Deck {
public:
  // A handle on the deck registered under the atlas id.
  AtlasFrameDeck(std::string atlasId, const std::shared_ptr<engine::QuadListDeck>& atlas);

  // The atlas id the deck was registered under when the handle was made.
  const std::string& atlasId() const { return atlasId_; }
  // The atlas's deck, or none once it was released.
  std::shared_ptr<engine::QuadListDeck> atlas() const { return atlas_.lock(); }

  // The frame's geometry while the atlas lives, else none.
  std::optional<engine::Rect> bounds(int index) const override;
  // Draws the frame while the atlas lives and has its texture; nothing otherwise.
  void draw(engine::DrawContext& context, int index) const override;
  bool oneRect(int index, OneRect& out) const override;

private:
  std::string atlasId_;
  std::weak_ptr<engine::QuadListDeck> atlas_;
  // What atlas_ points at, read only while atlas_ has not expired: drawing takes no reference,
  // which would cost two atomic counts for every sprite of every frame.
  const engine::QuadListDeck* atlasRaw_;
};

}  // namespace game
