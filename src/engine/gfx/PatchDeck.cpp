/*
 * Draws a textured rectangle as nine quads whose sizes depend on the scale it is drawn at. Drawing
 * takes the scale out of the transform, lays out columns and rows separately at their scaled
 * lengths, then emits the cells as one triangle list. Texture coordinates follow the band
 * fractions alone, so a stretched band shows the same part of the texture over a longer span.
 */
#include "engine/gfx/PatchDeck.h"

#include <cmath>

namespace engine {

std::shared_ptr<PatchDeck> PatchDeck::create(std::shared_ptr<Texture> texture) {
  auto deck = std::make_shared<PatchDeck>();
  deck->texture_ = std::move(texture);
  return deck;
}

// An index outside 0..2 is ignored. Fractions need not add up to 1, since drawing divides them by
// their total.
void PatchDeck::setRow(int i, double fraction, bool stretch) {
  if (i >= 0 && i < 3) rows_[static_cast<std::size_t>(i)] = {fraction, stretch};
}

void PatchDeck::setColumn(int i, double fraction, bool stretch) {
  if (i >= 0 && i < 3) columns_[static_cast<std::size_t>(i)] = {fraction, stretch};
}

std::optional<Rect> PatchDeck::bounds(int) const { return rect_; }

namespace {

// Splits a span of natural length into three drawn lengths: bands that do not stretch keep their
// natural length, stretching ones share the rest in proportion. When the fixed bands alone do not
// fit, everything shrinks in proportion instead.
std::array<double, 3> layoutBands(const std::array<PatchDeck::Band, 3>& bands, double natural, double drawn) {
  double total = 0.0, fixed = 0.0, stretchy = 0.0;
  for (const auto& b : bands) total += b.fraction;
  if (total <= 0.0) total = 1.0;
  std::array<double, 3> out{};
  // With equal thirds of 90 and the middle stretching, fixed is 60 and stretchy 30; drawn at 150,
  // room is 90 and the lengths are 30, 90, 30.
  for (const auto& b : bands) (b.stretch ? stretchy : fixed) += b.fraction / total * natural;
  double room = drawn - fixed;
  // Also taken when nothing stretches, which keeps the division by stretchy below away from zero.
  // The same bands drawn at 45 leave room -15, so k is 0.5 and each gets 15.
  if (room < 0.0 || stretchy <= 0.0) {
    double k = natural != 0.0 ? drawn / natural : 0.0;
    for (std::size_t i = 0; i < 3; ++i) out[i] = bands[i].fraction / total * natural * k;
    return out;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    double len = bands[i].fraction / total * natural;
    out[i] = bands[i].stretch ? len / stretchy * room : len;
  }
  return out;
}

}  // namespace

void PatchDeck::draw(DrawContext& context, int) const {
  Vec2 s = context.stretch();
  // A zero scale covers no area and would divide by zero below.
  if (s.x == 0.0 || s.y == 0.0) return;
  Rect r = rect_.normalized();
  // Work in drawn units: undo the prop's scale, then lay the bands over the scaled rectangle.
  double sx = std::abs(s.x), sy = std::abs(s.y);
  // Only the size of the scale is undone, so a mirrored prop stays mirrored: -2 times 1/2 leaves
  // -1.
  DrawContext unscaled = context.withTransform(context.toPixels() * Affine2::scaling(1.0 / sx, 1.0 / sy));
  unscaled.setStretch({1.0, 1.0});
  auto cols = layoutBands(columns_, r.width(), r.width() * sx);
  auto rows = layoutBands(rows_, r.height(), r.height() * sy);
  double totalCol = columns_[0].fraction + columns_[1].fraction + columns_[2].fraction;
  double totalRow = rows_[0].fraction + rows_[1].fraction + rows_[2].fraction;
  if (totalCol <= 0.0) totalCol = 1.0;
  if (totalRow <= 0.0) totalRow = 1.0;

  std::vector<LocalVertex> vertices;
  std::vector<int> indices;
  double y = r.yMin * sy;
  double v = uv_.yMin;
  for (std::size_t j = 0; j < 3; ++j) {
    double x = r.xMin * sx;
    double u = uv_.xMin;
    // Fractions 1, 2, 1 over a texture span of 0..1 cut it at 0.25 and 0.75, whatever the drawn
    // heights.
    double v1 = v + rows_[j].fraction / totalRow * uv_.height();
    for (std::size_t i = 0; i < 3; ++i) {
      double u1 = u + columns_[i].fraction / totalCol * uv_.width();
      Rect cell{x, y, x + cols[i], y + rows[j]};
      int base = static_cast<int>(vertices.size());
      vertices.push_back({{cell.xMin, cell.yMin}, {u, v}, Color::white()});
      vertices.push_back({{cell.xMax, cell.yMin}, {u1, v}, Color::white()});
      vertices.push_back({{cell.xMax, cell.yMax}, {u1, v1}, Color::white()});
      vertices.push_back({{cell.xMin, cell.yMax}, {u, v1}, Color::white()});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      x += cols[i];
      u = u1;
    }
    y += rows[j];
    v = v1;
  }
  unscaled.triangles(texture_, vertices, indices);
}

}  // namespace engine
