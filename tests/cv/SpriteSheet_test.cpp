/*
 * Checks that a sprite sheet cuts its texture into the right frames and shows the right one on the
 * right step. The fixture writes two images and starts a framework on their folder. A test then
 * tiles a sheet, plays an animation and moves time on by stepping the framework, reading the deck
 * index in between. Durations are checked as step counts at 60 steps a second, so 0.1 s is 6
 * steps. Frame numbers start at 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FrameworkFixture.h"
#include "TestImages.h"
#include "cv/core/Assert.h"
#include "cv/display/SpriteSheet.h"
#include "engine/gfx/QuadListDeck.h"
#include "support/TestEnv.h"

using cv::SpriteSheet;

namespace {

class SpriteSheetTest : public ::testing::Test {
protected:
  SpriteSheetTest() {
    cvtest::writePng(dir / "sheet.png", 256, 128);
    cvtest::writePng(dir / "narrow.png", 130, 40);
    t = std::make_unique<cvtest::TestFramework>(1024, 768, dir.path());
  }
  const engine::QuadListDeck& deckOf(const SpriteSheet& s) {
    // The cast is unchecked, so the sheet must have been tiled first and its deck must be a quad
    // list.
    return static_cast<const engine::QuadListDeck&>(*s.getDeck());
  }
  // The deck index shown after each of n steps.
  std::vector<int> shown(const SpriteSheet& s, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      t->step();
      out.push_back(s.getIndex());
    }
    return out;
  }
  // Declared before t because members are destroyed in reverse order: the framework goes first,
  // while its folder object still exists.
  testenv::TempDir dir;
  std::unique_ptr<cvtest::TestFramework> t;
};

TEST_F(SpriteSheetTest, TilingTable) {
  struct Case {
    const char* file;
    double tw, th, spacing, margin;
    int frames;
    int probe;  // frame number to check
    double px, py;
  };
  // Frames run along a row, then down. The 256 x 128 sheet holds 4 x 2 tiles of 64, so frame 5
  // opens the second row at (0, 64) and frame 4 ends the first at x = 3 * 64 = 192. With spacing 2
  // and margin 1, frame 2 starts at 1 + 30 + 2 = 33.
  const Case cases[] = {
      {"sheet.png", 64, 64, 0, 0, 8, 5, 0, 64},
      {"sheet.png", 64, 64, 0, 0, 8, 4, 192, 0},
      {"narrow.png", 30, 30, 2, 1, 4, 2, 33, 1},  // 4 columns: floor(129 / 32); 1 row
  };
  for (const auto& c : cases) {
    auto s = SpriteSheet::create(*t->fw, c.file);
    s->setTiledSheets(c.tw, c.th, std::nullopt, std::nullopt, c.spacing, c.margin);
    EXPECT_EQ(s->sheetSize(), c.frames) << c.file;
    const auto* e = deckOf(*s).entry(c.probe);
    ASSERT_NE(e, nullptr);
    const double tw = s->getTexture()->width(), th = s->getTexture()->height();
    // uv is a fraction of the texture, so multiplying by its width gives back pixels.
    EXPECT_DOUBLE_EQ(e->uv[0].x * tw, c.px);
    EXPECT_DOUBLE_EQ(e->uv[0].y * th, c.py);
    EXPECT_DOUBLE_EQ(e->rect.xMin, -c.tw / 2);
  }
  auto bare = SpriteSheet::create(*t->fw);
  EXPECT_THROW(bare->setTiledSheets(10, 10), cv::AssertionError);
  auto s = SpriteSheet::create(*t->fw, "sheet.png");
  EXPECT_THROW(s->setTiledSheets(0, 10), cv::AssertionError);
  // A spacing that cancels the tile size fits no count of tiles.
  EXPECT_THROW(s->setTiledSheets(10, 10, std::nullopt, std::nullopt, -10), cv::AssertionError);
  // Here the distance from tile to tile is 10 - 25 = -15, which is negative rather than zero.
  EXPECT_THROW(s->setTiledSheets(10, 10, std::nullopt, std::nullopt, -25), cv::AssertionError);
  // NaN makes every ordering comparison false, so it needs its own case beside the zero and
  // negative ones.
  EXPECT_THROW(s->setTiledSheets(10, 10, std::nullopt, std::nullopt, std::nan("")), cv::AssertionError);
  // Takes counts, not pixels: 3 columns by 2 rows give 6 frames, the second starting at 256 / 3,
  // which is not a whole pixel.
  s->setTileSize(3, 2);
  EXPECT_EQ(s->sheetSize(), 6);
  EXPECT_NEAR(deckOf(*s).entry(2)->uv[0].x * 256, 256.0 / 3, 1e-9);
}

TEST_F(SpriteSheetTest, TextureKeepsScaleAndFramesAtHalfGlobalScale) {
  cvtest::TestFramework half(2048, 1536, dir.path());
  auto s = SpriteSheet::create(*half.fw, "sheet.png");
  EXPECT_EQ(s->getScl(), (engine::Vec2{0.5, 0.5}));
  EXPECT_EQ(s->sheetSize(), 0);
  ASSERT_TRUE(s->setTexture(std::string("narrow.png")));
  EXPECT_EQ(s->getScl(), (engine::Vec2{0.5, 0.5}));
}

TEST_F(SpriteSheetTest, LoopingAnimationIsFrameExact) {
  auto s = SpriteSheet::create(*t->fw, "sheet.png");
  s->setTiledSheets(64, 64);
  s->setSheetAnim("spin", {1, 2, 3}, 0.1);
  s->playAnim("spin");
  EXPECT_TRUE(s->isCurrentAnim("spin"));
  // Each frame 6 steps (0.1 s), the cycle restarting every 18 steps (0.3 s).
  std::vector<int> expected;
  for (int cycle = 0; cycle < 2; ++cycle)
    for (int f : {1, 2, 3})
      for (int i = 0; i < 6; ++i) expected.push_back(f);
  std::vector<int> got = shown(*s, 36);
  // The curve's first step shows frame 1 at time 0; compare from there.
  got.insert(got.begin(), s->getIndex());
  got.resize(36);
  EXPECT_EQ(got, expected);
}

TEST_F(SpriteSheetTest, PlayOnceCallbacksComeAfterTheWholeAnimation) {
  auto s = SpriteSheet::create(*t->fw, "sheet.png");
  s->setTiledSheets(64, 64);
  s->setSheetAnims({{std::string("impact"), {1, 2, 3, 4}, 0.05, engine::TimerMode::Once},
                    {std::nullopt, {5, 6}, 0.1, engine::TimerMode::Loop}});
  // The entry without a name is filed under its position in the list, counted from 1.
  ASSERT_NE(s->getSheetAnim("2"), nullptr);
  EXPECT_DOUBLE_EQ(s->getSheetAnim("impact")->animTime, 0.2);
  int calls = 0, step = 0, calledAt = -1;
  s->playAnimWithCallback("impact", [&](SpriteSheet&) {
    ++calls;
    calledAt = step;
  });
  // step is the outer variable the callback reads, so calledAt records the step during which it
  // ran. Four frames of 0.05 s last 0.2 s, or 12 steps.
  for (step = 1; step <= 30; ++step) t->step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledAt, 12);
  EXPECT_EQ(s->getIndex(), 4);  // stays on its last frame

  // stopAnim cancels the callback; a second play cancels the first one's pending end.
  calls = 0;
  s->playAnimWithCallback("impact", [&](SpriteSheet&) { ++calls; });
  t->step(3);
  s->stopAnim();
  t->step(30);
  EXPECT_EQ(calls, 0);
  int firstCalls = 0, secondCalls = 0;
  s->playAnimWithCallback("impact", [&](SpriteSheet&) { ++firstCalls; });
  // Halfway through the first play. Its end would fall 6 steps later, well inside the 30 that
  // follow.
  t->step(6);
  s->playAnimWithCallback("impact", [&](SpriteSheet&) { ++secondCalls; });
  t->step(30);
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
  // A looping animation never calls back.
  s->playAnimWithCallback("2", [&](SpriteSheet&) { ++calls; });
  EXPECT_FALSE(s->hasPendingCallback());
}

TEST_F(SpriteSheetTest, UnknownNameRestartsTheCurrentAnimation) {
  auto s = SpriteSheet::create(*t->fw, "sheet.png");
  s->setTiledSheets(64, 64);
  s->setSheetAnim("walk", {1, 2, 3, 4}, 0.1, engine::TimerMode::Once);
  s->playAnim("walk");
  // Frame 4 is due from 0.3 s, step 18, so 20 steps reach it before the animation ends at step 24.
  t->step(20);
  EXPECT_EQ(s->getIndex(), 4);
  s->playAnim("nothing");
  t->step(1);
  EXPECT_EQ(s->getIndex(), 1);
  // With no current animation an unknown name plays nothing: the frame stays where it was.
  auto fresh = SpriteSheet::create(*t->fw, "sheet.png");
  fresh->setTiledSheets(64, 64);
  fresh->setIndex(3);
  fresh->playAnim("nothing");
  t->step(20);
  EXPECT_EQ(fresh->getIndex(), 3);
}

}  // namespace
