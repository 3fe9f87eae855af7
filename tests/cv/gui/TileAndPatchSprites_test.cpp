/*
 * Checks how sprites built on a tile grid or a stretched patch derive their geometry from a
 * texture. The map sprite keeps its cells and cut tiles apart from the texture, the background
 * sprite is a single cell as large as its image, and the nine-patch turns a requested size into a
 * node scale. The images are the small ones the fixture writes, so expected numbers follow from
 * their 256 by 128 and 30 by 30 pixels.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "cv/core/Assert.h"
#include "cv/display/Animation.h"
#include "cv/display/BackgroundSprite.h"
#include "cv/display/MapSprite.h"
#include "cv/display/NinePatch.h"
#include "cv/factory/TableAdapters.h"
#include "cv/gui/Theme.h"
#include "engine/gfx/PatchDeck.h"
#include "engine/gfx/TileDeck.h"

using cv::Value;

namespace {

class TileAndPatchTest : public ::testing::Test {
protected:
  cvtest::WidgetWorld w;
  // Bound to the framework inside w, so w must stay declared first.
  cv::Framework& fw = *w.fw;
};

TEST_F(TileAndPatchTest, MapSpriteCutsTilesRowByRowAndKeepsItsGridOnANewTexture) {
  auto map = cv::tables::mapSprite(fw, {{"mapSize", Value::list({3, 2, 32, 32})},
                                        {"rows", Value::list({Value::list({1, 2, 3}), Value::list({4, 0, 6})})}});
  EXPECT_THROW(map->setMapSheets(32, 32, 4, 2), cv::AssertionError);  // no texture yet
  ASSERT_TRUE(map->setTexture("images/wide.png"));
  // Columns and rows count from 1, column first: column 3 of row 2 in {4, 0, 6} is 6.
  EXPECT_EQ(map->getTile(3, 2), 6);
  EXPECT_EQ(map->grid()->tileCount(), 0);  // a texture cuts no tiles
  // Eight 32 by 32 tiles, 4 across and 2 down, 2 apart with a margin of 1: the second starts at x
  // = 1 + 32 + 2 = 35, and the fifth opens the next row at y = 35.
  map->setMapSheets(32, 32, 4, 2, 2, 1);
  ASSERT_EQ(map->getSheets().size(), 8u);
  EXPECT_EQ(map->grid()->tileCount(), 8);
  const cv::MapSprite::Sheet fifth = map->getSheets()[4];
  EXPECT_EQ(fifth.x, 1);
  EXPECT_EQ(fifth.y, 35);
  const cv::MapSprite::Sheet second = map->getSheets()[1];
  EXPECT_EQ(second.x, 35);
  EXPECT_EQ(second.y, 1);
  ASSERT_TRUE(map->setTexture("images/box30.png"));
  EXPECT_EQ(map->grid()->tileCount(), 8);
  EXPECT_EQ(map->grid()->gridWidth(), 3);
  map->setTile(2, 2, 7);
  // Two values for a row of three: the third column keeps its 3.
  map->setRow(1, {9, 9});
  EXPECT_EQ(map->getTile(2, 2), 7);
  EXPECT_EQ(map->getTile(2, 1), 9);
  EXPECT_EQ(map->getTile(3, 1), 3);
}

TEST_F(TileAndPatchTest, BackgroundSpriteIsOneRepeatingCellOfTheWholeImage) {
  auto bg = cv::BackgroundSprite::create(fw, "images/wide.png");
  const auto& grid = bg->grid();
  EXPECT_EQ(grid->gridWidth(), 1);
  EXPECT_EQ(grid->gridHeight(), 1);
  EXPECT_EQ(grid->cellWidth(), 256);
  EXPECT_EQ(grid->cellHeight(), 128);
  EXPECT_EQ(bg->getTile(1, 1), 1);
  ASSERT_EQ(bg->getSheets().size(), 1u);
  EXPECT_EQ(bg->getSheets()[0].width, 256);
  EXPECT_TRUE(grid->repeatX());
}

TEST_F(TileAndPatchTest, NinePatchReachesItsSizeThroughTheScale) {
  auto patch = cv::NinePatch::create(fw, "images/box30.png");
  EXPECT_EQ(patch->getSize(), (engine::Vec2{30, 30}));  // the first texture sizes it
  struct Case {
    double sclX, sclY;
    double w, h;
    engine::Vec2 node;
  } cases[] = {{1, 1, 90, 60, {3, 2}}, {2, 2, 90, 60, {6, 4}}, {2, 2, 30, 15, {2, 1}}};
  // Node scale is size / texture size * user scale: 90 / 30 * 2 = 6 and 15 / 30 * 2 = 1. One patch
  // serves all cases, so nothing may linger from the case before.
  for (const Case& c : cases) {
    patch->setScl(c.sclX, c.sclY, 1);
    patch->setSize(c.w, c.h);
    EXPECT_EQ(patch->getWidth(), c.w);
    EXPECT_EQ(patch->getHeight(), c.h);
    EXPECT_EQ(patch->getOrignScl().x, c.node.x);
    EXPECT_EQ(patch->getOrignScl().y, c.node.y);
    EXPECT_EQ(patch->getOrignScl().z, 1);
    EXPECT_EQ(patch->getScl(), (cv::NinePatch::Scale{c.sclX, c.sclY, 1}));
  }
  // The user's scale is set outright: the same call twice changes nothing.
  patch->setSize(90, 60);
  // 90 / 30 * 2 = 6 after both calls; a scale that multiplied up would reach 12.
  patch->setScl(2, 2, 1);
  patch->setScl(2, 2, 1);
  EXPECT_EQ(patch->getOrignScl().x, 6);
  // The patch's own rectangle is the texture's size, centred.
  EXPECT_EQ(patch->patch()->rect().width(), 30);
  EXPECT_TRUE(patch->patch()->columns()[1].stretch);
  EXPECT_FALSE(patch->patch()->rows()[2].stretch);
  patch->setStretchColumns(0.25, 0.5, 0.25);
  EXPECT_EQ(patch->patch()->columns()[1].fraction, 0.5);

  // seekScl animates the node's scale and leaves the user's scale as it was.
  auto anim = patch->seekScl(2, 1, 1, 0.5);
  // 40 steps are about 0.67 s, past the 0.5 s animation. The factor 2 applies to the node's
  // current 6, giving 12, whereas seekOrignScl below goes to the plain value 1.
  w.step(40);
  EXPECT_NEAR(patch->getOrignScl().x, 12, 1e-9);
  EXPECT_EQ(patch->getScl().x, 2);
  patch->seekOrignScl(1, 1, 1, 0.5);
  w.step(40);
  EXPECT_NEAR(patch->getOrignScl().x, 1, 1e-9);
  EXPECT_EQ(patch->getScl().x, 2);

  auto bare = cv::NinePatch::create(fw);
  EXPECT_THROW(bare->setSize(10, 10), cv::AssertionError);
}

TEST_F(TileAndPatchTest, TheDefaultThemeSkinsAreNinePatches) {
  const auto& button = cv::Theme::defaultTheme().at("Button").at("normal");
  EXPECT_EQ(button.at("skinClass"), Value(cv::NinePatch::CLASS_NAME));
  EXPECT_EQ(cv::Theme::defaultTheme().at("Panel").at("normal").at("backgroundSkinClass"),
            Value(cv::NinePatch::CLASS_NAME));
}

}  // namespace
