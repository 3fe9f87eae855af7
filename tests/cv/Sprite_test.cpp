/*
 * Checks how a sprite gets its texture, size, scale and colour, from the file lookup up to the
 * effects that run over time. Paths go through the resource manager, the texture manager turns
 * them into shared textures, and the sprite takes its size from the first one. Tests build their
 * own framework because the view size sets the global scale: 1 at 1024 x 768 and 0.5 at 2048 x
 * 1536. Bounce and tint advance only while the framework is stepped, 60 steps standing for one
 * second.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "TestImages.h"
#include "cv/core/Assert.h"
#include "cv/factory/TableAdapters.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "engine/gfx/Texture.h"
#include "support/TestEnv.h"

using cv::Sprite;

namespace {

class SpriteTest : public ::testing::Test {
protected:
  void SetUp() override {
    cvtest::writePng(dir / "images/box.png", 100, 50);
    cvtest::writePng(dir / "images/other.png", 30, 20);
    // The file exists but is no image, so the lookup succeeds and the decoding fails, which gives
    // a different error from a missing file.
    testenv::writeFile(dir / "images/broken.png", "not a png");
  }
  testenv::TempDir dir;
};

TEST_F(SpriteTest, ResourcePathsAndMissingFiles) {
  cvtest::TestFramework t(1024, 768, dir.path());
  cv::ResourceManager& rm = t.fw->resourceManager;
  EXPECT_EQ(rm.getFilePath("images/box.png").valueOr(""), "images/box.png");
  // With a fallback the call returns a plain string; without one it returns a result that holds
  // either the path or an error.
  EXPECT_EQ(rm.getFilePath("missing.png", "fallback.png"), "fallback.png");
  EXPECT_EQ(rm.getFilePath("missing.png").error(), "File not found error!: missing.png");
  EXPECT_EQ(rm.readFile("missing.png").error(), "File not found error!: missing.png");
  rm.addPath("images");
  rm.addPath("images");
  // Adding the same path twice keeps one entry, which is why removePath below reports 1.
  EXPECT_EQ(rm.paths().size(), 1u);
  EXPECT_EQ(rm.getFilePath("box.png").valueOr(""), "images/box.png");
  EXPECT_EQ(rm.removePath("nowhere"), 0u);
  EXPECT_EQ(rm.removePath("images"), 1u);
  EXPECT_EQ(rm.readFile("images/broken.png").valueOr(""), "not a png");
  const auto broken = t.fw->textureManager.request("images/broken.png");
  ASSERT_FALSE(broken);
  // Only the start is compared, as the rest of the message comes from the decoder.
  EXPECT_EQ(broken.error().rfind("Texture load failed: images/broken.png: ", 0), 0u) << broken.error();
}

TEST_F(SpriteTest, TextureCacheSharesAndReloadsAfterRelease) {
  cvtest::TestFramework t(1024, 768, dir.path());
  auto a = Sprite::create(*t.fw, "images/box.png");
  auto b = Sprite::create(*t.fw, cv::SpriteDef{std::string("images/box.png")});
  EXPECT_EQ(a->getTexture(), b->getTexture());
  EXPECT_EQ(a->getSize(), b->getSize());
  // A weak pointer, so the test itself does not keep the texture loaded. It expires once both
  // sprites are gone, which shows that the cache holds no owning reference.
  std::weak_ptr<engine::Texture> first = a->getTexture();
  a.reset();
  b.reset();
  EXPECT_TRUE(first.expired());
  auto c = Sprite::create(*t.fw, "images/box.png");
  EXPECT_NE(c->getTexture(), nullptr);
  // remove frees the image memory and drops the entry; the next request loads again.
  auto tex = c->getTexture();
  c->release();
  EXPECT_TRUE(tex->isReleased());
  EXPECT_NE(t.fw->textureManager.request("images/box.png").valueOr(nullptr), tex);
  t.fw->textureManager.remove("never/loaded.png");
}

TEST_F(SpriteTest, SixteenBitRequestsQuantiseUnlessForcedAndTheCacheAnswersWhateverIsAsked) {
  // The colour bytes 12, 34 and 56 have low bits set, so a loss of depth changes the pixel value.
  cvtest::writePng(dir / "images/odd.png", 2, 2, 0x123456ff);
  cvtest::TestFramework t(1024, 768, dir.path());
  auto& tm = t.fw->textureManager;
  auto full = tm.request("images/odd.png", false, false).value();
  EXPECT_EQ(full->pixelAt(0, 0), 0x123456ffu);
  EXPECT_EQ(tm.request("images/odd.png", true, false).value(), full);  // cached: the flags are not looked at
  // Drops the last owner, so the next request has to load the file and now obeys its flags. The
  // forced texture below is a temporary that dies with its statement, which lets the request after
  // it load afresh too.
  full.reset();
  EXPECT_EQ(tm.request("images/odd.png", true, true).value()->pixelAt(0, 0), 0x123456ffu);  // forced to full depth
  auto quantised = tm.request("images/odd.png", true, false).value();
  EXPECT_NE(quantised->pixelAt(0, 0), 0x123456ffu);
}

TEST_F(SpriteTest, SizedByTheFirstTextureOnlyAndEdgesIgnoreScale) {
  cvtest::TestFramework t(1024, 768, dir.path());
  auto s = Sprite::create(*t.fw, "images/box.png");
  s->setPos(10, 20);
  EXPECT_EQ(s->getSize(), (engine::Vec2{100, 50}));
  // Edges lie half a size from the position: 10 - 100 / 2 = -40 on the left and 20 + 50 / 2 = 45
  // at the bottom, with y growing downwards.
  EXPECT_DOUBLE_EQ(s->getLeft(), -40);
  EXPECT_DOUBLE_EQ(s->getBottom(), 45);
  ASSERT_TRUE(s->setTexture(std::string("images/other.png")));
  EXPECT_EQ(s->getSize(), (engine::Vec2{100, 50}));
  auto before = s->getTexture();
  ASSERT_TRUE(s->setTexture(std::string("images/other.png")));
  EXPECT_EQ(s->getTexture(), before);
  // A texture that cannot be loaded fails and leaves the one shown.
  EXPECT_EQ(s->setTexture(std::string("images/none.png")).error(), "File not found error!: images/none.png");
  EXPECT_EQ(s->getTexture(), before);
  EXPECT_EQ(s->getTexturePath(), "images/other.png");
  // A null pointer breaks a precondition and throws, whereas a path that cannot be loaded comes
  // back as an error value.
  EXPECT_THROW(s->setTexture(std::shared_ptr<engine::Texture>()), cv::AssertionError);
  s->setSize(std::nullopt, std::nullopt);  // missing sides come from the texture
  EXPECT_EQ(s->getSize(), (engine::Vec2{30, 20}));
  // A width alone replaces one side; the height stays at the 20 just taken from the texture.
  cv::tables::copyParams(*s, {{"width", 64}});
  EXPECT_EQ(s->getSize(), (engine::Vec2{64, 20}));
  // From a table the failure goes to the log, and the sprite shows nothing.
  std::vector<std::string> logged;
  t.fw->logger.logTarget = [&logged](const std::vector<std::string>& parts) { logged.push_back(parts.back()); };
  EXPECT_EQ(Sprite::create(*t.fw, "images/none.png")->getTexture(), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"File not found error!: images/none.png"});
}

TEST_F(SpriteTest, StartsAtTheGlobalScaleAndSetScaleMultiplies) {
  cvtest::TestFramework t(2048, 1536, dir.path());
  auto s = Sprite::create(*t.fw, "images/box.png");
  EXPECT_EQ(s->getScl(), (engine::Vec2{0.5, 0.5}));
  // setScale works relative to the global scale, so 0.8 gives 0.5 * 0.8 = 0.4, while setScl in the
  // next test sets the value directly.
  s->setScale(0.8, 0.8);
  EXPECT_DOUBLE_EQ(s->getScl().x, 0.4);
  EXPECT_EQ(s->getSize(), (engine::Vec2{100, 50}));
}

TEST_F(SpriteTest, BounceKeepsTheFirstBaseAndEndRestoresIt) {
  cvtest::TestFramework t(1024, 768, dir.path());
  auto s = Sprite::create(*t.fw, "images/box.png");
  s->setScl(2, 2);
  s->bounce();
  t.step(10);
  // Started again in the middle of a wobble. Were the current scale taken as the new base, the
  // sprite would drift away from 2 and endBounce would restore the wrong value.
  s->bounce();
  t.step(100);
  const engine::Vec2 scl = s->getScl();
  EXPECT_LE(std::abs(scl.x - 2), 0.1 + 1e-9);
  EXPECT_TRUE(s->isBouncing());
  // Stopping freezes the scale wherever the wobble had got to; only endBounce goes back to the
  // base.
  s->stopBounce();
  const engine::Vec2 stopped = s->getScl();
  t.step(60);
  EXPECT_EQ(s->getScl(), stopped);
  s->endBounce();
  EXPECT_EQ(s->getScl(), (engine::Vec2{2, 2}));
  EXPECT_FALSE(s->isBouncing());
  // The wobble does not keep its sprite alive.
  std::weak_ptr<Sprite> weak = s;
  s->bounce();
  s.reset();
  t.step(60);
  EXPECT_TRUE(weak.expired());
}

TEST_F(SpriteTest, TintAlternatesWithWhiteAndEndKeepsTheColour) {
  cvtest::TestFramework t(1024, 768, dir.path());
  auto s = Sprite::create(*t.fw, "images/box.png");
  s->autoTransformColor();
  bool sawTint = false, backToWhite = false;
  // Forty seconds of steps, because a start may wait before it tints. A drop in green marks the
  // tint, and white counts only after one has been seen.
  for (int i = 0; i < 60 * 40; ++i) {
    t.step();
    const engine::Color c = s->getColor();
    if (c.g < 0.9f) sawTint = true;
    if (sawTint && c == engine::Color::white()) backToWhite = true;
  }
  EXPECT_TRUE(sawTint);
  EXPECT_TRUE(backToWhite);
  t.step(15);
  s->endAutoTransformColor();
  const engine::Color held = s->getColor();
  t.step(60 * 20);
  EXPECT_EQ(s->getColor(), held);
  EXPECT_FALSE(s->isTransformColor());
}

TEST_F(SpriteTest, StoppingTheTintCancelsAPendingWait) {
  cvtest::TestFramework t(1024, 768, dir.path());
  auto s = Sprite::create(*t.fw, "images/box.png");
  // Find a start that waits (70 % of starts do) and stop it before the wait ends.
  for (int tries = 0; tries < 20; ++tries) {
    s->autoTransformColor();
    t.step(2);
    // Still white after two steps means this start is waiting. Otherwise the tint is ended and the
    // colour reset for another try; with 30 % of starts not waiting, 20 such in a row have a
    // chance of about 0.3^20, or 3 in 10^11.
    if (s->getColor() == engine::Color::white()) break;
    s->endAutoTransformColor();
    s->setColor(engine::Color::white());
  }
  s->stopAutoTransformColor();
  // Gives a wait that was still pending the time to start a tint, which would change the colour.
  t.step(60 * 20);
  EXPECT_EQ(s->getColor(), engine::Color::white());
}

}  // namespace
