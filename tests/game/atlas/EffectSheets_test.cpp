/*
 * Checks the two effect sheets that AtlasSets makes, the cannon smoke and the gift impact: their
 * tile size per screen, their timing, a missing image and how long the texture lives. Each world
 * is built fresh, and animation time moves only through step, in ticks of 1/60 s.
 */
#include <gtest/gtest.h>

#include "AtlasWorld.h"
#include "cv/display/SpriteSheet.h"

using atlastest::AtlasWorld;
using atlastest::drawsOf;

TEST(EffectSheets, TilesOf64DesignPixelsInTheTexturesOfTheViewClass) {
  struct Case {
    int width, height;
    double tile;
  };
  // The tile is 64 times the texture scale of the screen: 64 x 1, 64 x 2 and 64 x 4.
  for (const Case& c : {Case{480, 320, 64}, Case{1024, 768, 128}, Case{2048, 1536, 256}}) {
    AtlasWorld w(c.width, c.height);
    const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
    auto smoke = w.sets->createCannonExplosionAnim();
    auto impact = w.sets->createGiftImpactAnim();
    EXPECT_EQ(smoke->sheetSize(), 16) << where;
    EXPECT_EQ(impact->sheetSize(), 4) << where;
    for (const auto& sheet : {smoke, impact}) {
      ASSERT_TRUE(sheet->getBounds()) << where;
      EXPECT_DOUBLE_EQ(sheet->getWidth(), c.tile) << where;
      EXPECT_DOUBLE_EQ(sheet->getHeight(), c.tile) << where;
      EXPECT_EQ(sheet->getLayer(), nullptr) << where;
    }
    const auto* explosion = smoke->getSheetAnim("explosion");
    const auto* hit = impact->getSheetAnim("impact");
    ASSERT_TRUE(explosion && hit) << where;
    // An animation lasts its tile count times the time per tile: 0.32 s for the smoke, 0.2 s for
    // the impact.
    EXPECT_DOUBLE_EQ(explosion->animTime, 16 * 0.02);
    EXPECT_DOUBLE_EQ(hit->animTime, 4 * 0.05);
    EXPECT_EQ(explosion->animMode, engine::TimerMode::Once);
    EXPECT_EQ(hit->animMode, engine::TimerMode::Once);
  }
}

TEST(EffectSheets, SmokePlaysOnceThroughItsSixteenTiles) {
  AtlasWorld w;
  auto smoke = w.sets->createCannonExplosionAnim();
  int ended = 0;
  smoke->playAnimWithCallback("explosion", [&](cv::SpriteSheet&) { ++ended; });
  w.step(1);
  EXPECT_EQ(smoke->getIndex(), 1);
  w.step(17);  // 0.3 s
  EXPECT_EQ(ended, 0);
  // 21 ticks in all make 0.35 s, past the 0.32 s end, so the callback has run once and the last
  // tile stays shown.
  w.step(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(smoke->getIndex(), 16);
  EXPECT_EQ(drawsOf(smoke).size(), 1u);
}

TEST(EffectSheets, AMissingTextureIsLoggedAndGivesASheetThatDrawsNothing) {
  testenv::TempDir empty;
  AtlasWorld w(1024, 768, empty.path());
  auto impact = w.sets->createGiftImpactAnim();
  EXPECT_EQ(impact->sheetSize(), 0);
  EXPECT_EQ(w.linesWith("images/effects/gift-impact@2x.png").size(), 1u);
  EXPECT_TRUE(drawsOf(impact).empty());
  // Its animation still runs, so whoever waits for its end is not left waiting.
  bool ended = false;
  impact->playAnimWithCallback("impact", [&](cv::SpriteSheet&) { ended = true; });
  // 13 ticks are about 0.217 s, just past the 0.2 s length.
  w.step(13);
  EXPECT_TRUE(ended);
}

TEST(EffectSheets, AnEffectThatEndedLeavesItsTextureForTheNextOneUntilTheGameAssetsGo) {
  AtlasWorld w;
  // Weak, so that the test itself does not keep the texture alive.
  std::weak_ptr<engine::Texture> first;
  {
    auto impact = w.sets->createGiftImpactAnim();
    first = impact->getTexture();
    impact->dispose();
  }
  ASSERT_FALSE(first.expired());  // the next hit draws without decoding the image again
  auto next = w.sets->createGiftImpactAnim();
  EXPECT_EQ(next->getTexture(), first.lock());
  EXPECT_EQ(next->sheetSize(), 4);
  next->dispose();
  // Dropped before the unload, so no sheet of the test still holds the texture when its expiry is
  // checked.
  next.reset();
  w.sets->unloadGameAssets();
  EXPECT_TRUE(first.expired());
}
