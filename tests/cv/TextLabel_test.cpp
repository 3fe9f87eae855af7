/*
 * Checks text labels from the font lookup to the pixels drawn. The fixture fills a temporary
 * folder with two copies of a system font and a small bitmap font. Labels then ask the font
 * manager for a font by path or alias and lay their text out in a text box, and their layer draws
 * the glyphs. The drawing tests render that layer into a recording renderer, a batching one or a
 * real image, and count indices or read pixels. The fixture's tests are skipped where the system
 * font is not installed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FrameworkFixture.h"
#include "support/PixelShot.h"
#include "TestImages.h"
#include "cv/display/TextLabel.h"
#include "cv/manager/FontManager.h"
#include "cv/display/Layer.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/TextBox.h"
#include "engine/gfx/TriangleBatch.h"
#include "support/TestEnv.h"

using cv::TextLabel;

namespace {

const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A box of fixed size, for tests that depend on where the text lies or on how the size changes.
cv::TextLabelDef sized(double w, double h, const char* text = "") {
  cv::TextLabelDef def;
  def.text = text;
  def.size = engine::Vec2{w, h};
  return def;
}

class TextLabelTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Skipping here returns from SetUp and keeps the test body from running, so no test meets a
    // half-filled folder.
    if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no system font";
    std::filesystem::create_directories(dir / "fonts");
    std::filesystem::copy_file(kSystemFont, dir / "fonts/arial-rounded.ttf");
    // The same font under a second name, so that two paths can be told apart without a second
    // font.
    std::filesystem::copy_file(kSystemFont, dir / "fonts/VALENTIN.TTF");
    // A bitmap font made at 8 pixels: "A" a red square, "B" a green one, on one page.
    testenv::writeFile(dir / "fonts/primary@2x.fnt",
                       "info face=\"primary\" size=8\n"
                       "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\n"
                       "page id=0 file=\"primary@2x.png\"\n"
                       "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\n"
                       "char id=66 x=8 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=9 page=0\n"
                       "kerning first=65 second=66 amount=-1\n");
    // The split at x = 8 matches the char lines above: "A" takes columns 0 to 7 and "B" takes 8 to
    // 15.
    cvtest::writePngOf(dir / "fonts/primary@2x.png", 16, 8,
                       [](int x, int) -> std::uint32_t { return x < 8 ? 0xff0000ffu : 0x00ff00ffu; });
  }
  testenv::TempDir dir;
};

TEST_F(TextLabelTest, DefaultsAndAlignment) {
  cvtest::TestFramework t(1024, 768, dir.path());
  auto label = TextLabel::create(*t.fw, "Hello");
  EXPECT_EQ(label->getText(), "Hello");
  EXPECT_EQ(label->textBox().getString(), "Hello");
  EXPECT_EQ(label->getFont()->path, "fonts/arial-rounded.ttf");
  EXPECT_DOUBLE_EQ(label->getTextSize().first, 24);
  EXPECT_EQ(label->getColor(), engine::Color::white());
  label->setAlign(engine::TextBox::Align::Right, engine::TextBox::VAlign::Center);
  EXPECT_EQ(label->textBox().getAlign(), engine::TextBox::Align::Right);
  EXPECT_EQ(label->textBox().getVAlign(), engine::TextBox::VAlign::Center);
  label->setSize(100, 30);
  label->setPos(300, 200);
  // Half the width to the left of the label's own centre. Unlike a sprite's edges, these leave the
  // position (300, 200) out.
  EXPECT_DOUBLE_EQ(label->getLeft(), -50);
  EXPECT_DOUBLE_EQ(label->getRight(), 50);
  EXPECT_DOUBLE_EQ(label->getTop(), -15);
}

TEST_F(TextLabelTest, FontCacheKeysAndAliases) {
  cvtest::TestFramework t(1024, 768, dir.path());
  cv::FontManager& fm = t.fw->fontManager;
  // Counted from here, so fonts loaded earlier do not matter. Three requests for two different
  // sizes then add two loads.
  const int before = fm.loadCount();
  auto a = fm.request("fonts/VALENTIN.TTF", 13).value();
  auto b = fm.request("fonts/VALENTIN.TTF", 20).value();
  auto c = fm.request("fonts/VALENTIN.TTF", 13).value();
  EXPECT_NE(a, b);
  EXPECT_EQ(a, c);
  // The path and size are part of the key, so the same file at 13 and at 20 gives two fonts.
  EXPECT_EQ(a->uid, "fonts/VALENTIN.TTF$13$$");
  EXPECT_EQ(fm.loadCount(), before + 2);
  auto p1 = fm.request("primary", 10).value();
  auto p2 = fm.request("primary", 30).value();
  // A bitmap font is made at one size and scaled when drawn, so asking for 10 or 30 gives the same
  // object.
  EXPECT_EQ(p1, p2);
  EXPECT_TRUE(p1->bitmap);
  EXPECT_EQ(fm.request("arial-rounded", 24).value()->path, "fonts/arial-rounded.ttf");
  EXPECT_EQ(fm.request("fonts/none.ttf", 10).error(), "File not found error!: fonts/none.ttf");
  testenv::writeFile(dir / "fonts/bad.ttf", "nonsense");
  const auto bad = fm.request("fonts/bad.ttf", 10);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().rfind("Font load failed: fonts/bad.ttf: ", 0), 0u) << bad.error();
}

TEST_F(TextLabelTest, FitSizeRounding) {
  struct Case {
    double measured, fitted;
  };
  // The cases fit a margin of 2, plus 1 more when the whole part is odd: 37 gives 37 + 2 + 1 = 40,
  // 37.5 gives 40.5, and 38 gives 40. That is why the fitted width below may lie anywhere from 2
  // to 3 above the measured one.
  for (Case c : {Case{37, 40}, Case{20, 22}, Case{38, 40}, Case{37.5, 40.5}, Case{0, 2}})
    EXPECT_DOUBLE_EQ(TextLabel::fitDimension(c.measured), c.fitted) << c.measured;

  cvtest::TestFramework t(1024, 768, dir.path());
  auto label = TextLabel::create(*t.fw, "Gifts 12");
  label->setLoc(40, 40);
  label->fitSize();
  auto measured = label->textBox().textBounds();
  ASSERT_TRUE(measured.has_value());
  EXPECT_GE(label->getWidth(), measured->width() + 2);
  EXPECT_LE(label->getWidth(), measured->width() + 3);
  // Fitting changes the size but must leave the location where it was set.
  EXPECT_EQ(label->getLoc(), (engine::Vec2{40, 40}));
  const double w = label->getWidth();
  // Only the height may change here; the width found by fitSize has to survive.
  label->fitHeight(3);
  EXPECT_DOUBLE_EQ(label->getWidth(), w);
  const double fitted = label->getHeight();
  // Cropped to its first character: the height of that character's line alone, without the
  // fitting's margin.
  label->crop(1);
  auto first = TextLabel::create(*t.fw, "G");
  // Given the same width as the cropped label, so both lay their line out under the same limit.
  first->setSize(w, 100);
  first->crop(-1);
  EXPECT_GT(label->getHeight(), 0);
  EXPECT_DOUBLE_EQ(label->getHeight(), first->getHeight());
  EXPECT_LT(label->getHeight(), fitted);
}

TEST_F(TextLabelTest, FixScaleAtHalfScaleAndNothingAtOne) {
  cvtest::TestFramework half(2048, 1536, dir.path());
  auto label = TextLabel::create(*half.fw, sized(70, 30, "Score"));
  label->setTextSize(13);
  label->setFont("fonts/VALENTIN.TTF");
  const engine::Vec2 scale = label->getScl();
  // The global scale is 0.5 at this view size. Text size and box are divided by it and the label's
  // scale is multiplied by it: 13 becomes 26, 70 x 30 becomes 140 x 60, and at half the scale the
  // label covers the same area as before.
  label->fixScale();
  EXPECT_DOUBLE_EQ(label->getTextSize().first, 26);
  EXPECT_EQ(label->getSize(), (engine::Vec2{140, 60}));
  EXPECT_DOUBLE_EQ(label->getScl().x, scale.x * 0.5);
  // The call keeps no record of having run, so it must be made once per label; twice gives 26 /
  // 0.5 = 52.
  label->fixScale();  // a second call divides and multiplies again
  EXPECT_DOUBLE_EQ(label->getTextSize().first, 52);

  cvtest::TestFramework one(1024, 768, dir.path());
  auto plain = TextLabel::create(*one.fw, sized(70, 30));
  plain->setTextSize(13);
  // At a global scale of 1 both the division and the multiplication change nothing.
  plain->fixScale();
  EXPECT_DOUBLE_EQ(plain->getTextSize().first, 13);
  EXPECT_EQ(plain->getSize(), (engine::Vec2{70, 30}));
}

TEST_F(TextLabelTest, DrawsItsGlyphsThroughItsLayerInItsColour) {
  cvtest::TestFramework t(1024, 768, dir.path());
  auto layer = cv::Layer::create(*t.fw);
  auto label = TextLabel::create(*t.fw, sized(200, 40, "Hi"));
  label->setLayer(layer);
  label->setColor(1, 0, 0, 1);
  engine::RecordingRenderer renderer;
  renderer.beginFrame(engine::Color{});
  layer->engineLayer()->render(renderer);
  // An assertion that ends the test, because front() on an empty list is undefined.
  ASSERT_FALSE(renderer.draws().empty());
  const auto& d = renderer.draws().front();
  EXPECT_EQ(d.indices.size(), 12u);  // two glyph quads
  // Labels start out white, with green at 1, so a 0 shows that the red set above reached the
  // vertices.
  EXPECT_FLOAT_EQ(d.vertices.front().color.g, 0.0f);
}

// A layer keeps what a label drew from frame to frame; a new text, set on the label or straight
// on its box, is drawn in the next frame.
TEST_F(TextLabelTest, KeptGlyphsFollowTheText) {
  struct BatchRenderer : engine::Renderer {
    // Hands the base class the address of a member, so the renderer has to stay where it was
    // created.
    BatchRenderer() { openBatch_ = &batch; }
    int width() const override { return 1024; }
    int height() const override { return 768; }
    // Emptied at the start of each frame, so the count below covers one frame and not the sum of
    // all.
    void beginFrame(engine::Color) override { batch.clear(); }
    void drawTriangles(const engine::TriangleDraw& d, std::span<const engine::LocalVertex> v,
                       std::span<const int> i) override {
      startBatch(d);
      batch.append(d, v, i);
    }
    bool startBatch(const engine::TriangleDraw& d) override {
      // A draw that can join the open batch is added to it; any other starts a new one. The batch
      // must be ready before drawTriangles appends to it.
      if (!batch.joins(d)) batch.start(d);
      return true;
    }
    void endFrame() override {}
    engine::TriangleBatch batch;
  };
  cvtest::TestFramework t(1024, 768, dir.path());
  auto layer = cv::Layer::create(*t.fw);
  auto label = TextLabel::create(*t.fw, sized(200, 40, "Hi"));
  label->setLayer(layer);
  BatchRenderer r;
  const auto frame = [&] {
    r.beginFrame(engine::Color{});
    layer->engineLayer()->render(r);
    r.endFrame();
    // A glyph is two triangles, or six indices.
    return r.batch.indices().size() / 6;  // glyph quads
  };
  EXPECT_EQ(frame(), 2u);
  // Drawn again with nothing changed: the kept glyphs must be neither lost nor added twice.
  EXPECT_EQ(frame(), 2u);
  label->setText("Hello");
  EXPECT_EQ(frame(), 5u);
  // Goes past the label straight to its box, so the layer has to notice the change without setText
  // being called.
  label->textBox().setString("Hey");
  EXPECT_EQ(frame(), 3u);
  EXPECT_EQ(frame(), 3u);
}

// A label given a bitmap alias draws the font's own page pixels, at the size it asks for.
TEST_F(TextLabelTest, ABitmapFontDrawsItsPageGlyphsAtTheTextSize) {
  testenv::PixelShot shot(1024, 768);
  cvtest::TestFramework t(1024, 768, dir.path());
  auto layer = cv::Layer::create(*t.fw);
  // 8 is the size the font was made at and 16 is twice that, so the second pass shows whether
  // glyphs and advances are scaled.
  for (double points : {8.0, 16.0}) {
    auto label = TextLabel::create(*t.fw, sized(100, 40));
    label->setTextSize(points);
    label->setFont("primary");
    label->setText("AB");
    label->setLayer(layer);
    ASSERT_TRUE(label->getFont()->bitmap);
    ASSERT_TRUE(label->getFont()->engineFont && label->getFont()->engineFont->isBitmap());
    shot.draw({layer->engineLayer().get()});
    // Takes the label off the layer, or the next pass would draw its text over this one.
    label->setLayer(nullptr);
    // The box's top-left corner is at (-50, -20), pixel (462, 364); "B" follows "A" by its
    // advance less the kerning, both scaled by points / 8.
    const double k = points / 8;
    // Samples the middle of each 8-pixel glyph. At 8 points "A" is read at (466, 368) and "B" at
    // 462 + 8 + 4 = 474; at 16 points they are read at (470, 372) and 486. "B" ends 16 * k from
    // the left edge, so 20 * k lies past it.
    const int aX = 462 + static_cast<int>(4 * k), y = 364 + static_cast<int>(4 * k);
    const int bX = 462 + static_cast<int>(8 * k + 4 * k);
    EXPECT_GT(shot.at(aX, y, 0), 200) << points;
    EXPECT_LT(shot.at(aX, y, 1), 50) << points;
    EXPECT_LT(shot.at(bX, y, 0), 50) << points;
    EXPECT_GT(shot.at(bX, y, 1), 200) << points;
    EXPECT_EQ(shot.at(462 + static_cast<int>(20 * k), y, 1), 0) << points;  // nothing after "B"
  }
}

TEST_F(TextLabelTest, ABitmapFontThatCannotBeLoadedNamesItsFileAndTheFault) {
  cvtest::TestFramework t(1024, 768, dir.path());
  struct Case {
    const char* file;
    std::string text;
    std::string says;
  };
  // A valid common line, so that these cases fail on their page line and not before it.
  const std::string common = "common lineHeight=10 base=8\n";
  const Case cases[] = {
      {"fonts/nopage.fnt", common + "page id=0 file=\"gone.png\"\n", "page image \"gone.png\" is not found"},
      {"fonts/climbs.fnt", common + "page id=0 file=\"../primary@2x.png\"\n", "lies outside the font's folder"},
      {"fonts/rooted.fnt", common + "page id=0 file=\"/etc/passwd\"\n", "lies outside the font's folder"},
      {"fonts/empty.fnt", "info face=x\n", "no common line"},
  };
  // Every message has to carry three things: the fixed prefix, the font file asked for and the
  // fault. For climbs.fnt no image exists at the path it names, so the expected text shows that
  // the folder rule is applied before the search for the file.
  for (const Case& c : cases) {
    testenv::writeFile(dir / c.file, c.text);
    const auto font = t.fw->fontManager.request(c.file, 24);
    ASSERT_FALSE(font) << c.file << " loaded";
    EXPECT_EQ(font.error().rfind("Font load failed: ", 0), 0u) << font.error();
    EXPECT_NE(font.error().find(c.file), std::string::npos) << font.error();
    EXPECT_NE(font.error().find(c.says), std::string::npos) << font.error();
  }
}

// Stands outside the fixture, so it runs without the system font too. The framework gets no folder
// of fonts, and creating the label must still succeed, with a null font and exactly one logged
// message.
TEST(TextLabelMissingFontTest, MissingDefaultFontIsAClearError) {
  cvtest::TestFramework t;
  std::vector<std::string> logged;
  t.fw->logger.logTarget = [&logged](const std::vector<std::string>& parts) { logged.push_back(parts.back()); };
  auto label = TextLabel::create(*t.fw, "x");
  EXPECT_EQ(label->getFont(), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"File not found error!: fonts/arial-rounded.ttf"});
  // A font set later that cannot be found is logged the same way.
  label->setFont("fonts/none.ttf");
  EXPECT_EQ(label->getFont(), nullptr);
  EXPECT_EQ(logged.back(), "File not found error!: fonts/none.ttf");
}

}  // namespace
