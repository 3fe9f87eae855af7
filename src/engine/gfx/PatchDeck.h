#pragma once
// A three-by-three stretch patch: corners keep their size while the stretching rows and columns
// fill the rest when the prop is scaled.
#include <array>
#include <memory>

#include "engine/gfx/Deck.h"
#include "engine/gfx/Texture.h"

namespace engine {

// The rectangle is the patch's natural size. Drawn through a prop of scale (sx, sy), the patch
// covers the rectangle times the scale, while rows and columns that do not stretch keep their
// natural size on screen.
class PatchDeck : public Deck {
public:
  // One row or column: its share of the image (0..1) and whether it stretches.
  struct Band {
    double fraction = 1.0 / 3.0;
    bool stretch = false;
  };

  // A patch over the texture with thirds, the middle row and column stretching.
  static std::shared_ptr<PatchDeck> create(std::shared_ptr<Texture> texture = nullptr);

  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Sets the natural local rectangle.
  void setRect(const Rect& rect) { rect_ = rect; }
  const Rect& rect() const { return rect_; }
  // Sets the texture rectangle the patch is cut from.
  void setUVRect(const Rect& uv) { uv_ = uv; }
  // Sets row i (0..2, top first).
  void setRow(int i, double fraction, bool stretch);
  // Sets column i (0..2, left first).
  void setColumn(int i, double fraction, bool stretch);
  const std::array<Band, 3>& rows() const { return rows_; }
  const std::array<Band, 3>& columns() const { return columns_; }

  std::optional<Rect> bounds(int index) const override;
  void draw(DrawContext& context, int index) const override;

private:
  std::shared_ptr<Texture> texture_;
  Rect rect_{-0.5, -0.5, 0.5, 0.5};
  Rect uv_{0.0, 0.0, 1.0, 1.0};
  std::array<Band, 3> rows_{Band{1.0 / 3, false}, Band{1.0 / 3, true}, Band{1.0 / 3, false}};
  std::array<Band, 3> columns_{Band{1.0 / 3, false}, Band{1.0 / 3, true}, Band{1.0 / 3, false}};
};

}  // namespace engine
