#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "AtlasWorld.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "engine/gfx/Texture.h"
#include "game/atlas/AtlasFrameDeck.h"
#include "game/atlas/SpriteFromSheet.h"

using atlastest::AtlasWorld;
using atlastest::drawsOf;

namespace {

std::string frameJson(const std::string& name, int x, int y, int w, int h, int sw, int sh, bool rotated) {
  return "{\"name\":\"" + name + "\",\"spriteColorRect\":{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
         ",\"width\":" + std::to_string(w) + ",\"height\":" + std::to_string(h) +
         "},\"uvRect\":{\"u0\":0.25,\"v0\":0.5,\"u1\":0.75,\"v1\":0.625},\"spriteSourceSize\":{\"width\":" +
         std::to_string(sw) + ",\"height\":" + std::to_string(sh) +
         "},\"spriteTrimmed\":true,\"textureRotated\":" + (rotated ? "true" : "false") + "}";
}

// The texture coordinate of the draw's vertex at the pixel point; fails when no vertex is there.
engine::Vec2 uvAt(const engine::DrawCommand& draw, double x, double y) {
  for (const auto& v : draw.vertices)
    if (std::abs(v.x - x) < 1e-3 && std::abs(v.y - y) < 1e-3) return {v.u, v.v};
  ADD_FAILURE() << "no vertex at " << x << ", " << y;
  return {-1, -1};
}

void expectUv(const engine::DrawCommand& draw, double x, double y, double u, double v, const std::string& what) {
  const engine::Vec2 got = uvAt(draw, x, y);
  EXPECT_NEAR(got.x, u, 1e-6) << what;
  EXPECT_NEAR(got.y, v, 1e-6) << what;
}

}  // namespace

TEST(AtlasSprite, TrimmedAndRotatedFramesShowUprightInPlace) {
  // A description of our own over any image: only the geometry matters here.
  testenv::TempDir dir;
  std::filesystem::create_directories(dir / "images");
  std::filesystem::copy_file(testenv::resourceDir() / "images/tutorial/tutorial-assets@1x.png", dir / "images/t.png");
  testenv::writeFile(dir / "images/t.json", "{\"texture\":\"t.png\",\"frames\":[" +
                                                frameJson("trim.png", 2, 3, 10, 4, 20, 16, false) + "," +
                                                frameJson("turn.png", 1, 1, 88, 41, 90, 43, true) + "]}");
  AtlasWorld w(480, 320);
  game::TexturePacker packer(dir.str());
  ASSERT_TRUE(packer.loadTexturePackerFiles("t", "images/t.png", "images/t.json"));

  // The trimmed part lies near the top of its 20x16 frame, so it shows above and left of the
  // frame's centre: x -8..2, y -5..-1 around the location (y grows downwards on screen).
  auto trim = game::newSpriteFromSheet(*w.fw, packer, "trim.png", "t");
  EXPECT_EQ(trim->getScl(), (engine::Vec2{1, -1}));
  EXPECT_EQ(trim->getSize(), (engine::Vec2{10, 4}));
  trim->setLoc(100, 50);
  auto draws = drawsOf(trim);
  ASSERT_EQ(draws.size(), 1u);
  // Pixels are world units shifted by the centre (512, 384).
  expectUv(draws[0], 604, 429, 0.25, 0.5, "trim top-left");
  expectUv(draws[0], 614, 429, 0.75, 0.5, "trim top-right");
  expectUv(draws[0], 614, 433, 0.75, 0.625, "trim bottom-right");
  expectUv(draws[0], 604, 433, 0.25, 0.625, "trim bottom-left");

  // Stored a quarter turn clockwise: shows 88 wide and 41 tall, its top-left read from the
  // stored region's top-right.
  auto turn = game::newSpriteFromSheet(*w.fw, packer, "turn.png", "t");
  EXPECT_EQ(turn->getSize(), (engine::Vec2{88, 41}));
  draws = drawsOf(turn);
  ASSERT_EQ(draws.size(), 1u);
  expectUv(draws[0], 512 - 44, 384 - 20.5, 0.75, 0.5, "turn top-left");
  expectUv(draws[0], 512 + 44, 384 - 20.5, 0.75, 0.625, "turn top-right");
  expectUv(draws[0], 512 + 44, 384 + 20.5, 0.25, 0.625, "turn bottom-right");
  expectUv(draws[0], 512 - 44, 384 + 20.5, 0.25, 0.5, "turn bottom-left");

  // The built dialog atlas holds the same two kinds of frame.
  ASSERT_TRUE(w.sets->loadDialogAssets());
  auto bar = w.sets->newSpriteFromSheet("music-bar.png", w.sets->getDialogAssetsId());
  ASSERT_TRUE(bar->getBounds());
  EXPECT_EQ(*bar->getBounds(), (engine::Rect{-76.5, -9, 74.5, 9}));
  auto menu = w.sets->newSpriteFromSheet("menu-button.png", w.sets->getDialogAssetsId());
  EXPECT_EQ(menu->getSize(), (engine::Vec2{88, 41}));
}

TEST(AtlasSprite, ScaleStartsAtTheGlobalScaleFlippedAndLaterScalesKeepTheFlip) {
  AtlasWorld w(960, 640);
  ASSERT_TRUE(w.sets->loadGameAssets());
  auto gift = w.sets->newSpriteFromSheet("5-RED.png", w.sets->getGameAssetsId());
  EXPECT_EQ(gift->getScl(), (engine::Vec2{0.5, -0.5}));
  EXPECT_EQ(gift->getSize(), (engine::Vec2{32, 32}));  // an @2x frame
  gift->setScale(2, 2);
  EXPECT_EQ(gift->getScl(), (engine::Vec2{1, -1}));
  EXPECT_EQ(gift->getLayer(), nullptr);

  auto layer = cv::Layer::create(*w.fw);
  auto onLayer = w.sets->newSpriteFromSheet("5-RED.png", w.sets->getGameAssetsId(), layer);
  EXPECT_EQ(onLayer->getLayer(), layer);
  EXPECT_TRUE(layer->engineLayer()->contains(*onLayer));
}

TEST(AtlasSprite, LoadTwiceReleaseOnceLeavesOldSpritesDrawingNothing) {
  AtlasWorld w;
  const std::string game = w.sets->getGameAssetsId();
  ASSERT_TRUE(w.sets->loadGameAssets());
  ASSERT_TRUE(w.sets->loadGameAssets());
  auto gift = w.sets->newSpriteFromSheet("5-RED.png", game);
  auto draws = drawsOf(gift);
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_NE(draws[0].texture, nullptr);
  std::weak_ptr<engine::Texture> texture = draws[0].texture;
  draws.clear();

  w.sets->unloadGameAssets();
  EXPECT_FALSE(w.sets->texturePacker().isRegistered(game));
  // The sprite keeps a deck, but it is a weak handle: the atlas's deck and texture are gone.
  ASSERT_NE(gift->getDeck(), nullptr);
  const auto* handle = dynamic_cast<const game::AtlasFrameDeck*>(gift->getDeck().get());
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(handle->atlas(), nullptr);
  EXPECT_TRUE(texture.expired());
  EXPECT_TRUE(drawsOf(gift).empty());
  EXPECT_TRUE(drawsOf(w.sets->newSpriteFromSheet("5-RED.png", game)).empty());
  w.sets->unloadGameAssets();  // a second release is ignored

  // Loading again rebuilds the atlas from the description read the first time.
  ASSERT_TRUE(w.sets->loadGameAssets());
  EXPECT_EQ(w.sets->texturePacker().cachedDescriptionCount(), 1u);
  EXPECT_EQ(drawsOf(w.sets->newSpriteFromSheet("5-RED.png", game)).size(), 1u);
  EXPECT_TRUE(drawsOf(gift).empty());
}

TEST(AtlasSprite, UnknownNamesGiveSpritesThatDrawNothing) {
  AtlasWorld w;
  ASSERT_TRUE(w.sets->loadDialogAssets());
  w.lines.clear();
  // A name the dialog atlas lacks; a frame of the menu atlas, which is not loaded.
  for (const auto& [frame, atlas] : std::vector<std::pair<std::string, std::string>>{
           {"no-such-frame.png", w.sets->getDialogAssetsId()}, {"close-button.png", w.sets->getMenuAssetsId()}}) {
    auto sprite = w.sets->newSpriteFromSheet(frame, atlas);
    EXPECT_EQ(sprite->getDeck(), nullptr) << frame;
    EXPECT_EQ(sprite->getSize(), (engine::Vec2{0, 0})) << frame;
    EXPECT_TRUE(drawsOf(sprite).empty()) << frame;
  }
  EXPECT_TRUE(w.lines.empty());
}

TEST(AtlasSprite, NamesAreLookedUpPerAtlas) {
  AtlasWorld w;
  ASSERT_TRUE(w.sets->loadGameAssets());
  ASSERT_TRUE(w.sets->loadTutAssets());
  const auto hud = drawsOf(w.sets->newSpriteFromSheet("arrow.png", w.sets->getGameAssetsId()));
  const auto tut = drawsOf(w.sets->newSpriteFromSheet("arrow.png", w.sets->getTutAssetsId()));
  ASSERT_EQ(hud.size(), 1u);
  ASSERT_EQ(tut.size(), 1u);
  EXPECT_NE(hud[0].texture, tut[0].texture);
}

TEST(AtlasSprite, ReplaceImageSwitchesFramesOfItsOwnAtlasOnly) {
  AtlasWorld w;
  const std::string dialog = w.sets->getDialogAssetsId();
  ASSERT_TRUE(w.sets->loadDialogAssets());
  ASSERT_TRUE(w.sets->loadGameAssets());
  auto star = w.sets->newSpriteFromSheet("star-disabled.png", dialog);
  const int disabled = star->getIndex();
  EXPECT_TRUE(w.sets->replaceImageForSprite(*star, "dialog-board.png", dialog));
  EXPECT_EQ(star->getIndex(), w.sets->texturePacker().getTextureDeckFromTP("dialog-board.png", dialog)->index);
  EXPECT_EQ(star->getWidth(), w.sets->texturePacker().getTextureDeckFromTP("dialog-board.png", dialog)->width);
  EXPECT_TRUE(w.sets->replaceImageForSprite(*star, "star-disabled.png", dialog));
  EXPECT_EQ(star->getIndex(), disabled);

  // A name the atlas lacks, a frame of another atlas, or a sprite without an atlas frame: the
  // sprite keeps what it shows and the fault is logged.
  auto blank = w.sets->newSpriteFromSheet("no-such-frame.png", dialog);
  struct Case {
    std::shared_ptr<cv::Sprite> sprite;
    std::string frame, atlas, logged;
  };
  for (const Case& c : std::vector<Case>{{star, "no-such-frame.png", dialog, "no-such-frame.png"},
                                         {star, "5-RED.png", w.sets->getGameAssetsId(), "made from atlas dialog"},
                                         {blank, "close-button.png", dialog, "close-button.png"}}) {
    const int before = c.sprite->getIndex();
    const auto deck = c.sprite->getDeck();
    w.lines.clear();
    EXPECT_FALSE(w.sets->replaceImageForSprite(*c.sprite, c.frame, c.atlas)) << c.frame;
    EXPECT_EQ(c.sprite->getIndex(), before) << c.frame;
    EXPECT_EQ(c.sprite->getDeck(), deck) << c.frame;
    ASSERT_EQ(w.lines.size(), 1u) << c.frame;
    EXPECT_NE(w.lines[0].find("[warn]"), std::string::npos) << w.lines[0];
    EXPECT_NE(w.lines[0].find(c.logged), std::string::npos) << w.lines[0];
  }
}
