#pragma once
// A single textured quad: a rectangle in local units and the texture rectangle it shows.
#include <array>
#include <memory>

#include "engine/gfx/Deck.h"
#include "engine/gfx/Texture.h"

namespace engine {

class QuadDeck : public Deck {
public:
  QuadDeck() { setRepeatsItsDraws(); }
  // A quad deck of the rectangle (default a unit square about the origin) showing the whole texture.
  static std::shared_ptr<QuadDeck> create(std::shared_ptr<Texture> texture = nullptr);

  // Sets the texture (none draws the quad in plain colour).
  void setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    DrawEpoch::advance();
  }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Sets the local rectangle.
  void setRect(const Rect& rect) {
    rect_ = rect;
    DrawEpoch::advance();
  }
  const Rect& rect() const { return rect_; }
  // Sets the texture rectangle in UV units (0..1, v down).
  void setUVRect(const Rect& uv) {
    uv_ = uv;
    uvCorners_ = uvCorners(uv);
    DrawEpoch::advance();
  }
  const Rect& uvRect() const { return uv_; }

  std::optional<Rect> bounds(int index) const override;
  void draw(DrawContext& context, int index) const override;
  bool oneRect(int index, OneRect& out) const override;

private:
  std::shared_ptr<Texture> texture_;
  Rect rect_{-0.5, -0.5, 0.5, 0.5};
  Rect uv_{0.0, 0.0, 1.0, 1.0};
  std::array<Vec2, 4> uvCorners_ = uvCorners(uv_);
};

}  // namespace engine
