/*
 * Checks text layout with a real font: where lines break, which lines are dropped, where aligned
 * text ends up, how colour tags tint glyphs and how glyphs are prepared. The fixture loads the
 * font anew for each test and measures one glyph advance at size 20. Box widths and expected
 * positions are built from that number, so they hold only while each character advances equally.
 * One test also renders into a recording renderer to look at the vertices.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Layer.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/TextBox.h"

using namespace engine;

namespace {

const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

class TextBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto loaded = Font::load(kFontPath);
    ASSERT_TRUE(loaded) << loaded.error();
    font = *loaded;
    box = TextBox::create();
    box->setFont(font);
    box->setTextSize(20);
    advance = font->glyph('a', 20)->advance;
  }

  // The text of each laid-out line.
  std::vector<std::u32string> lines() const {
    std::vector<std::u32string> out;
    for (const auto& g : box->layout()) {
      if (static_cast<int>(out.size()) <= g.line) out.resize(static_cast<std::size_t>(g.line) + 1);
      out[static_cast<std::size_t>(g.line)].push_back(g.ch);
    }
    return out;
  }

  std::shared_ptr<Font> font;
  std::shared_ptr<TextBox> box;
  double advance = 0.0;
};

}  // namespace

TEST_F(TextBoxTest, BreaksAtSpacesOrAnywhereAndKeepsNewlines) {
  // Seven and a half advances hold seven characters, so "one two" just fits, and the spare half
  // keeps rounding from deciding.
  box->setRect({0, 0, advance * 7.5, 1000});
  box->setString("one two three\nfour");
  EXPECT_EQ(lines(), (std::vector<std::u32string>{U"one two", U"three", U"four"}));

  box->setWordBreak(TextBox::WordBreak::Char);
  box->setString("abcdefghij");
  EXPECT_EQ(lines(), (std::vector<std::u32string>{U"abcdefg", U"hij"}));

  // A word wider than the box breaks inside it even in word mode.
  box->setWordBreak(TextBox::WordBreak::Word);
  box->setString("abcdefghij kl");
  EXPECT_EQ(lines(), (std::vector<std::u32string>{U"abcdefg", U"hij kl"}));
}

TEST_F(TextBoxTest, LinesBeyondTheBoxHeightAreDropped) {
  double lh = font->lineHeight(20);
  // Three words of three letters need three lines, as only one fits in 3.5 advances; 2.2 line
  // heights leave room for two.
  box->setRect({0, 0, advance * 3.5, lh * 2.2});
  box->setString("aaa bbb ccc");
  EXPECT_EQ(box->lineCount(), 2);
  box->setRect({0, 0, advance * 3.5, 1});  // the first line always shows
  EXPECT_EQ(box->lineCount(), 1);
}

TEST_F(TextBoxTest, AlignmentAndMeasurement) {
  double lh = font->lineHeight(20);
  box->setRect({-100, -50, 100, 50});
  box->setString("abcd");
  box->setAlignment(TextBox::Align::Right, TextBox::VAlign::Bottom);
  auto b = box->textBounds();
  ASSERT_TRUE(b.has_value());
  EXPECT_NEAR(b->xMax, 100, 1e-6);
  EXPECT_NEAR(b->xMin, 100 - 4 * advance, 1e-6);
  EXPECT_NEAR(b->yMax, 50, 1e-6);
  box->setAlignment(TextBox::Align::Center, TextBox::VAlign::Center);
  // These are the bounds of the first two glyphs alone: the four-glyph line still starts at -2
  // advances, and the part is two advances wide.
  b = box->textBounds(2);
  EXPECT_NEAR(b->xMin, -2 * advance, 1e-6);
  EXPECT_NEAR(b->width(), 2 * advance, 1e-6);
  EXPECT_NEAR(b->yMin, -lh / 2, 1e-6);
  box->setString("");
  EXPECT_FALSE(box->textBounds().has_value());
}

TEST_F(TextBoxTest, ColourTagsTintTheirGlyphsAndPropColourMultiplies) {
  box->setRect({-100, -20, 100, 20});
  // The tag's colour is red, green, blue, alpha in hex, 80 being 128 of 255. A doubled opening
  // bracket stands for one, and an unknown tag stays as text.
  box->setString("a<c:ff000080>b</c>c<<d <x>");
  EXPECT_EQ(box->plainText(), U"abc<d <x>");
  const auto& g = box->layout();
  ASSERT_EQ(g.size(), 9u);
  EXPECT_EQ(g[0].color, Color::white());
  EXPECT_FLOAT_EQ(g[1].color.r, 1.0f);
  EXPECT_FLOAT_EQ(g[1].color.g, 0.0f);
  EXPECT_NEAR(g[1].color.a, 128 / 255.0, 1e-6);
  EXPECT_EQ(g[2].color, Color::white());

  auto layer = Layer::create(200, 40);
  box->setColor(0.5f, 0.5f, 0.5f, 1.0f);
  layer->insertProp(box);
  RecordingRenderer r(200, 40);
  r.beginFrame(Color());
  layer->render(r);
  ASSERT_EQ(r.draws().size(), 1u);  // every glyph of one size shares one atlas page
  const auto& v = r.draws()[0].vertices;
  // Nine glyphs less the space are eight quads of four vertices; vertex 4 starts the second glyph,
  // the tinted one.
  ASSERT_EQ(v.size(), 4u * 8);  // the space has no image
  EXPECT_FLOAT_EQ(v[0].color.r, 0.5f);
  EXPECT_NEAR(v[4].color.r, 0.5 * 128 / 255.0, 1e-6);  // premultiplied by the tag's alpha
  EXPECT_FLOAT_EQ(v[4].color.g, 0.0f);
}

TEST_F(TextBoxTest, PreloadPreparesGlyphsAndMissingFontIsAnError) {
  EXPECT_FALSE(font->hasPrepared('Q', 31));
  font->preload("Q\xC3\xA9", 31);  // "Q" and e-acute
  EXPECT_TRUE(font->hasPrepared('Q', 31));
  EXPECT_TRUE(font->hasPrepared(U'\u00e9', 31));
  // 0xC3 opens a two-byte sequence whose second byte never comes, so one replacement character
  // stands for it.
  EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");
  const auto missing = Font::load("/no/such/font.ttf");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error().find("/no/such/font.ttf"), std::string::npos);
}
