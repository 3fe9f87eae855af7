/*
 * Hands one stored quad to the draw context or, through oneRect, to the caller as pointers into
 * the deck; every index gives the same quad.
 */
#include "engine/gfx/QuadDeck.h"

namespace engine {

std::shared_ptr<QuadDeck> QuadDeck::create(std::shared_ptr<Texture> texture) {
  auto deck = std::make_shared<QuadDeck>();
  deck->texture_ = std::move(texture);
  return deck;
}

std::optional<Rect> QuadDeck::bounds(int) const { return rect_; }

void QuadDeck::draw(DrawContext& context, int) const { context.quad(texture_, rect_, uvCorners_); }

bool QuadDeck::oneRect(int, OneRect& out) const {
  out = {&texture_, rect_, &uvCorners_};
  return true;
}

}  // namespace engine
