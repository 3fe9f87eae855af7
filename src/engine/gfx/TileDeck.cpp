/*
 * Keeps a grid of tile numbers and flip bits in two parallel row-major arrays and turns it into
 * one textured triangle list per draw. Tile numbers count from 1 into a list of UV rectangles,
 * which leaves 0 for an empty cell. Reads and drawing share one lookup that wraps coordinates on a
 * repeating axis, while writes reach only the stored grid. The size must be set before the cells,
 * since setting it clears them.
 */
#include "engine/gfx/TileDeck.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
// Wraps a 1-based coordinate into 1..n.
int wrap(int v, int n) { return ((v - 1) % n + n) % n + 1; }
// The most cells drawn along one axis of a repeating grid, so a tiny cell size cannot stall a frame.
constexpr long kMaxCellsPerAxis = 4096;

// The texture coordinates of a flipped tile's corners (top-left, top-right, bottom-right,
// bottom-left): each corner shows the point of the tile that the flips bring there.
std::array<Vec2, 4> flippedCorners(const Rect& uv, unsigned flips) {
  const Vec2 unit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::array<Vec2, 4> out;
  for (int k = 0; k < 4; ++k) {
    Vec2 p = unit[k];
    // The flips are undone in reverse order, because this goes from a drawn corner back to its
    // point on the tile. With horizontal and diagonal set, the top-left corner (0, 0) becomes (1,
    // 0) and then (0, 1): it shows the tile's bottom-left, a quarter turn clockwise.
    if (flips & TileDeck::FlipVertical) p.y = 1 - p.y;
    if (flips & TileDeck::FlipHorizontal) p.x = 1 - p.x;
    if (flips & TileDeck::FlipDiagonal) p = {p.y, p.x};
    out[static_cast<std::size_t>(k)] = {uv.xMin + (uv.xMax - uv.xMin) * p.x, uv.yMin + (uv.yMax - uv.yMin) * p.y};
  }
  return out;
}
}  // namespace

std::shared_ptr<TileDeck> TileDeck::create(std::shared_ptr<Texture> texture) {
  auto deck = std::make_shared<TileDeck>();
  deck->texture_ = std::move(texture);
  return deck;
}

int TileDeck::addTile(const Rect& uv) {
  tiles_.push_back(uv);
  return tileCount();
}

void TileDeck::cutTiles(int tileWidth, int tileHeight, int cols, int rows, int spacing, int margin) {
  tiles_.clear();
  // The UVs depend on the texture's size at this moment, so set the texture first; without one the
  // rectangles stay in pixels. In a texture 256 wide, 16-pixel tiles with spacing 2 and margin 1
  // put the second column at 19/256 to 35/256.
  double tw = texture_ && texture_->width() > 0 ? texture_->width() : 1.0;
  double th = texture_ && texture_->height() > 0 ? texture_->height() : 1.0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < cols; ++x) {
      double px = x * (tileWidth + spacing) + margin;
      double py = y * (tileHeight + spacing) + margin;
      tiles_.push_back({px / tw, py / th, (px + tileWidth) / tw, (py + tileHeight) / th});
    }
  }
}

void TileDeck::setSize(int width, int height, double cellWidth, double cellHeight) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  cellWidth_ = cellWidth;
  cellHeight_ = cellHeight;
  cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  flips_.assign(cells_.size(), 0);
}

void TileDeck::setCell(int x, int y, int tile, unsigned flips) {
  if (x < 1 || y < 1 || x > width_ || y > height_) return;
  const std::size_t i = static_cast<std::size_t>(y - 1) * width_ + (x - 1);
  cells_[i] = tile;
  flips_[i] = static_cast<std::uint8_t>(flips & (FlipHorizontal | FlipVertical | FlipDiagonal));
}

std::optional<std::size_t> TileDeck::cellIndex(int x, int y) const {
  // An empty grid must leave here, as wrapping would divide by zero. With width 10, column 0 wraps
  // to 10 and column 11 to 1.
  if (width_ == 0 || height_ == 0) return std::nullopt;
  if (repeatX_) x = wrap(x, width_);
  if (repeatY_) y = wrap(y, height_);
  if (x < 1 || y < 1 || x > width_ || y > height_) return std::nullopt;
  return static_cast<std::size_t>(y - 1) * width_ + (x - 1);
}

int TileDeck::cell(int x, int y) const {
  const auto i = cellIndex(x, y);
  return i ? cells_[*i] : 0;
}

unsigned TileDeck::cellFlips(int x, int y) const {
  const auto i = cellIndex(x, y);
  return i ? flips_[*i] : 0u;
}

std::optional<Rect> TileDeck::bounds(int) const { return Rect{0.0, 0.0, width_ * cellWidth_, height_ * cellHeight_}; }

void TileDeck::draw(DrawContext& context, int) const {
  if (width_ == 0 || height_ == 0 || cellWidth_ <= 0.0 || cellHeight_ <= 0.0) return;
  long x0 = 1, x1 = width_, y0 = 1, y1 = height_;
  if (repeatX_ || repeatY_) {
    auto visible = context.visibleLocalRect();
    if (!visible) return;
    if (repeatX_) {
      // Floor, not truncation, keeps cells left of the origin right: with cells 32 wide, an edge
      // at -40 gives column -1, which covers -64 to -32.
      x0 = static_cast<long>(std::floor(visible->xMin / cellWidth_)) + 1;
      x1 = static_cast<long>(std::floor(visible->xMax / cellWidth_)) + 1;
      if (x1 - x0 >= kMaxCellsPerAxis) x1 = x0 + kMaxCellsPerAxis - 1;
    }
    if (repeatY_) {
      y0 = static_cast<long>(std::floor(visible->yMin / cellHeight_)) + 1;
      y1 = static_cast<long>(std::floor(visible->yMax / cellHeight_)) + 1;
      if (y1 - y0 >= kMaxCellsPerAxis) y1 = y0 + kMaxCellsPerAxis - 1;
    }
  }
  std::vector<LocalVertex> vertices;
  std::vector<int> indices;
  for (long y = y0; y <= y1; ++y) {
    for (long x = x0; x <= x1; ++x) {
      const auto i = cellIndex(static_cast<int>(x), static_cast<int>(y));
      const int tile = i ? cells_[*i] : 0;
      // Cells may hold any number, so one beyond the current tiles is skipped like an empty cell.
      // Past this line the index is known to exist.
      if (tile < 1 || tile > tileCount()) continue;
      const Rect& uv = tiles_[static_cast<std::size_t>(tile - 1)];
      Rect r{(x - 1) * cellWidth_, (y - 1) * cellHeight_, x * cellWidth_, y * cellHeight_};
      int base = static_cast<int>(vertices.size());
      auto corners = flips_[*i] ? flippedCorners(uv, flips_[*i]) : uvCorners(uv);
      Vec2 pos[4] = {{r.xMin, r.yMin}, {r.xMax, r.yMin}, {r.xMax, r.yMax}, {r.xMin, r.yMax}};
      for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], corners[i], Color::white()});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  context.triangles(texture_, vertices, indices);
}

}  // namespace engine
