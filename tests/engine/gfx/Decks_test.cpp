#include <gtest/gtest.h>

#include "engine/gfx/Layer.h"
#include "engine/gfx/MeshDeck.h"
#include "engine/gfx/PatchDeck.h"
#include "engine/gfx/QuadListDeck.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/ScriptDeck.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TileDeck.h"

using namespace engine;

namespace {

// Draws one prop through a 100 by 100 layer (1 unit per pixel, origin at the centre).
std::vector<DrawCommand> drawOne(const std::shared_ptr<Prop>& prop) {
  auto layer = Layer::create(100, 100);
  layer->insertProp(prop);
  RecordingRenderer r(100, 100);
  r.beginFrame(Color());
  layer->render(r);
  return r.draws();
}

std::shared_ptr<Prop> propOf(std::shared_ptr<Deck> deck, int index = 1) {
  auto p = Prop::create();
  p->setDeck(std::move(deck));
  p->setIndex(index);
  return p;
}

std::shared_ptr<Texture> blank(int w, int h) {
  return Texture::fromRgba(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 255));
}

}  // namespace

TEST(QuadListDeck, EntriesCarryTheirOwnRectAndFreeUvCorners) {
  auto deck = QuadListDeck::create(blank(8, 8));
  deck->add({0, 0, 4, 4}, {0, 0, 0.5, 0.5});
  // A frame stored turned a quarter in the atlas: the corners' UVs rotate.
  int rotated = deck->add({{-2, -1, 2, 1}, {Vec2{0.5, 1}, Vec2{0.5, 0.5}, Vec2{1, 0.5}, Vec2{1, 1}}});
  EXPECT_EQ(rotated, 2);
  EXPECT_EQ(deck->bounds(2), (Rect{-2, -1, 2, 1}));
  EXPECT_FALSE(deck->bounds(3).has_value());

  auto draws = drawOne(propOf(deck, 2));
  ASSERT_EQ(draws.size(), 1u);
  const auto& v = draws[0].vertices;
  EXPECT_FLOAT_EQ(v[0].x, 48);
  EXPECT_FLOAT_EQ(v[0].u, 0.5f);
  EXPECT_FLOAT_EQ(v[0].v, 1.0f);
  EXPECT_FLOAT_EQ(v[1].u, 0.5f);
  EXPECT_FLOAT_EQ(v[1].v, 0.5f);
  EXPECT_TRUE(drawOne(propOf(deck, 9)).empty());  // a missing entry draws nothing
}

TEST(TileDeck, CutsTilesRowByRowAndWrapsWhenRepeating) {
  auto deck = TileDeck::create(blank(40, 20));
  deck->cutTiles(10, 10, 2, 2, 5, 5);  // margin 5, spacing 5
  ASSERT_EQ(deck->tileCount(), 4);
  deck->setSize(2, 1, 10, 10);
  deck->setCell(1, 1, 3);
  deck->setCell(2, 1, 0);
  deck->setCell(5, 5, 1);  // outside: ignored
  EXPECT_EQ(deck->cell(1, 1), 3);
  EXPECT_EQ(deck->cell(3, 1), 0);
  deck->setRepeat(true, false);
  EXPECT_EQ(deck->cell(3, 1), 3);
  EXPECT_EQ(deck->cell(-1, 1), 3);
  EXPECT_EQ(deck->cell(1, 2), 0);

  // Tile 3 is the first of the second row: x 5..15, y 20..30 of a 40 by 20 texture.
  auto prop = propOf(deck);
  deck->setRepeat(false, false);
  auto draws = drawOne(prop);
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_EQ(draws[0].vertices.size(), 4u);
  EXPECT_FLOAT_EQ(draws[0].vertices[0].u, 5.0f / 40);
  EXPECT_FLOAT_EQ(draws[0].vertices[0].v, 20.0f / 20);

  // Repeating across a 100 pixel view of cells 10 wide: every other cell is tile 3.
  deck->setRepeat(true, false);
  draws = drawOne(prop);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].vertices.size(), 4u * 5);  // cells -4..6 cover the view; the 5 odd ones are tile 3
}

TEST(PatchDeck, CornersKeepTheirSizeWhenScaled) {
  auto deck = PatchDeck::create(blank(30, 30));
  deck->setRect({-15, -15, 15, 15});
  auto prop = propOf(deck);
  prop->setScl(3, 1);
  auto draws = drawOne(prop);
  ASSERT_EQ(draws.size(), 1u);
  const auto& v = draws[0].vertices;
  ASSERT_EQ(v.size(), 36u);
  // Top row: the left cell keeps 10 pixels, the middle one takes 90 - 20 = 70.
  EXPECT_FLOAT_EQ(v[0].x, 50 - 45);
  EXPECT_FLOAT_EQ(v[1].x, 50 - 35);
  EXPECT_FLOAT_EQ(v[5].x, 50 + 35);
  EXPECT_FLOAT_EQ(v[9].x, 50 + 45);
  EXPECT_FLOAT_EQ(v[0].y, 50 - 15);
  EXPECT_FLOAT_EQ(v[4].u, 1.0f / 3);
}

TEST(MeshDeck, PrimitivesMakeTheirTrianglesAndColoursMultiply) {
  auto mesh = MeshDeck::create(MeshDeck::Primitive::TriangleFan);
  mesh->setVertices({{{0, 0}, {}, Color(1, 0, 0, 1)},
                     {{10, 0}, {}, Color(0, 1, 0, 1)},
                     {{10, 10}, {}, Color(0, 0, 1, 1)},
                     {{0, 10}, {}, Color(1, 1, 1, 1)}});
  EXPECT_EQ(mesh->triangleIndices(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  mesh->setPrimitive(MeshDeck::Primitive::TriangleStrip);
  EXPECT_EQ(mesh->triangleIndices(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
  mesh->setPrimitive(MeshDeck::Primitive::Triangles);
  EXPECT_EQ(mesh->triangleIndices(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh->bounds(1), (Rect{0, 0, 10, 10}));

  auto prop = propOf(mesh);
  prop->setColor(1, 1, 1, 0.5f);
  auto draws = drawOne(prop);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, nullptr);
  EXPECT_FLOAT_EQ(draws[0].vertices[1].color.g, 0.5f);  // premultiplied by the prop's alpha
  EXPECT_FLOAT_EQ(draws[0].vertices[1].color.r, 0.0f);
}

TEST(ScriptDeck, PenDrawsShapesWithColourWidthAndPointSize) {
  auto deck = ScriptDeck::create([](Pen& pen, int) {
    pen.setColor(Color(0, 0, 0, 1));
    pen.fillRect({0, 0, 20, 10});
    pen.setColor(Color(1, 0, 0, 1));
    pen.setWidth(4);
    pen.lines({{0, 0}, {10, 0}});
    pen.setPointSize(6);
    pen.points({{5, 5}});
    pen.fillCircle({0, 0}, 5, 32);
    pen.circle({0, 0}, 5, 8);
    pen.rect({0, 0, 4, 4});
    pen.ray({0, 0}, {1, 0});
    pen.fillFan({{0, 0}, {1, 0}});  // too short: nothing
  });
  deck->setRect({0, 0, 20, 10});
  auto prop = propOf(deck);
  prop->setScl(2, 2);
  auto draws = drawOne(prop);
  ASSERT_EQ(draws.size(), 7u);
  EXPECT_FLOAT_EQ(draws[0].vertices[2].x, 50 + 40);  // fill follows the scale
  // A 4 pixel line stays 4 pixels wide at scale 2 (caps add 2 pixels at each end).
  EXPECT_FLOAT_EQ(draws[1].vertices[0].y, 50 + 2);
  EXPECT_FLOAT_EQ(draws[1].vertices[3].y, 50 - 2);
  EXPECT_FLOAT_EQ(draws[1].vertices[0].x, 50 - 2);
  EXPECT_FLOAT_EQ(draws[1].vertices[1].x, 50 + 22);
  EXPECT_FLOAT_EQ(draws[1].vertices[0].color.r, 1.0f);
  // A 6 pixel point at local (5, 5), which is pixel (60, 60).
  EXPECT_FLOAT_EQ(draws[2].vertices[0].x, 57);
  EXPECT_FLOAT_EQ(draws[2].vertices[2].y, 63);
  EXPECT_EQ(draws[3].indices.size(), 32u * 3);
  EXPECT_EQ(draws[4].indices.size(), 8u * 6);
  EXPECT_EQ(draws[5].indices.size(), 4u * 6);
  EXPECT_GT(draws[6].vertices[1].x, 1000.0f);  // the ray runs out of view
}
