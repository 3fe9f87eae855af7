#pragma once
// A grid of cells, each naming a tile of one texture (0 for none); the grid may repeat across the view.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/Deck.h"
#include "engine/gfx/Texture.h"

namespace engine {

// Cell (1, 1) covers the local rectangle (0, 0)-(cellWidth, cellHeight); x grows right, y down.
class TileDeck : public Deck {
public:
  // How a cell's tile is turned: the diagonal flip (across the line from the top-left to the
  // bottom-right corner) comes first, then the horizontal, then the vertical one.
  enum Flip : std::uint8_t { FlipHorizontal = 1, FlipVertical = 2, FlipDiagonal = 4 };

  // An empty grid over the texture.
  static std::shared_ptr<TileDeck> create(std::shared_ptr<Texture> texture = nullptr);

  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // Replaces the tiles: tile i (from 1) shows the UV rectangle tiles[i - 1].
  void setTiles(std::vector<Rect> uvRects) { tiles_ = std::move(uvRects); }
  // Appends one tile and answers its number.
  int addTile(const Rect& uv);
  // Cuts the texture into cols by rows tiles of the given pixel size, row by row from the
  // top-left, with spacing between tiles and a margin around them.
  void cutTiles(int tileWidth, int tileHeight, int cols, int rows, int spacing = 0, int margin = 0);
  // The number of tiles.
  int tileCount() const { return static_cast<int>(tiles_.size()); }

  // Sets the grid size in cells and the cell size in local units; every cell becomes 0.
  void setSize(int width, int height, double cellWidth, double cellHeight);
  int gridWidth() const { return width_; }
  int gridHeight() const { return height_; }
  double cellWidth() const { return cellWidth_; }
  double cellHeight() const { return cellHeight_; }
  // Sets the tile number of cell (x, y), both from 1, and how it is flipped (Flip values);
  // outside cells are ignored.
  void setCell(int x, int y, int tile, unsigned flips = 0);
  // The tile number of cell (x, y) from 1; with repeat on, coordinates outside wrap.
  int cell(int x, int y) const;
  // The flips of cell (x, y) from 1, wrapping like cell().
  unsigned cellFlips(int x, int y) const;
  // Sets whether the grid repeats across the view horizontally and vertically.
  void setRepeat(bool x, bool y) {
    repeatX_ = x;
    repeatY_ = y;
  }
  bool repeatX() const { return repeatX_; }
  bool repeatY() const { return repeatY_; }

  // The rectangle of the grid (one copy of it when it repeats).
  std::optional<Rect> bounds(int index) const override;
  void draw(DrawContext& context, int index) const override;

private:
  // The index of cell (x, y) in the cell arrays, wrapping when repeating; none outside.
  std::optional<std::size_t> cellIndex(int x, int y) const;

  std::shared_ptr<Texture> texture_;
  std::vector<Rect> tiles_;
  std::vector<int> cells_;
  std::vector<std::uint8_t> flips_;
  int width_ = 0;
  int height_ = 0;
  double cellWidth_ = 0.0;
  double cellHeight_ = 0.0;
  bool repeatX_ = false;
  bool repeatY_ = false;
};

}  // namespace engine
