// Fonts from outside: text decoding and glyphs a damaged font declares.
#include "engine/gfx/Font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using engine::decodeUtf8;
using engine::Font;

TEST(Utf8, SequencesThatNameNoCharacterBecomeOneReplacementEach) {
  struct Case {
    const char* name;
    std::string text;
    std::u32string decoded;
  };
  // A whole bad sequence gives one replacement, not one per byte. C0 AF would spell "/" in two
  // bytes, ED A0 80 is the surrogate D800, and F4 90 80 80 is 110000 hex, one past the last code
  // point. The "x" after the high surrogate shows that decoding goes on with the next character.
  const Case cases[] = {
      {"Plain", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\x81", U"a\u00e9\u20ac\U0001F381"},
      {"Cut", "a\xC3", U"a\uFFFD"},
      {"OverlongSlash", "\xC0\xAF", U"\uFFFD"},
      {"OverlongNul", "\xC1\x80", U"\uFFFD"},
      {"OverlongThreeBytes", "\xE0\x80\xAF", U"\uFFFD"},
      {"OverlongFourBytes", "\xF0\x82\x82\xAC", U"\uFFFD"},
      {"HighSurrogate", "\xED\xA0\x80x", U"\uFFFDx"},
      {"LowSurrogate", "\xED\xBF\xBF", U"\uFFFD"},
      {"PastTheLastCodePoint", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"LeadByteF7", "\xF7\xBF\xBF\xBF", U"\uFFFD"},
      {"LastCodePoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.decoded) << c.name;
}

TEST(Font, GlyphsADamagedFontDeclaresTooLargeAreRefusedUnrendered) {
  const std::string path = std::string(BW_TEST_DATA_DIR) + "/fonts/font-huge-glyph-oom.ttf";
  auto loaded = Font::load(path);
  // Refusing the file and loading it with its glyphs unrendered are both acceptable, so a refusal
  // skips the test instead of failing it.
  if (!loaded) GTEST_SKIP() << "the font library refuses the file outright: " << loaded.error();
  const auto& font = *loaded;
  // Its glyphs measure thousands of pixels a side: each is known (it advances the pen) but gets
  // no image, and no page is made for them.
  for (const int size : {12, 48}) {
    // Preloading comes first, so the empty page list below shows that not even a bulk request made
    // a page.
    font->preload("AaBbQq09 .,!?", size);
    const Font::Glyph* b = font->glyph('B', size);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->present);
    EXPECT_GT(b->advance, 512);
    EXPECT_EQ(b->texture, nullptr);
    EXPECT_TRUE(font->pages(size).empty()) << size;
  }
  // A sound font still gets its glyphs.
  auto soundFont = Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  // DejaVu Sans must be installed at that path; without it the test fails here and is not skipped.
  ASSERT_TRUE(soundFont) << soundFont.error();
  const auto& sound = *soundFont;
  const Font::Glyph* q = sound->glyph('Q', 40);
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(q->present);
  EXPECT_NE(q->texture, nullptr);
}

// A bitmap font made at 8 pixels: its glyphs come from its page, scaled for other sizes.
TEST(Font, BitmapFontGlyphsComeFromTheirPageScaledToTheSize) {
  // The text also covers details of the format: a negative size, read as 8, line ends with a
  // carriage return, and quoted values containing a space.
  const char* kFnt =
      "info face=\"Tiny Face\" size=-8 bold=0 padding=0,0,0,0\r\n"
      "common lineHeight=10 base=8 scaleW=16 scaleH=8 pages=1\r\n"
      "page id=0 file=\"tiny page.png\"\r\n"
      "chars count=2\r\n"
      "char id=65 x=0 y=0 width=8 height=8 xoffset=1 yoffset=2 xadvance=9 page=0 chnl=15\r\n"
      "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0 chnl=15\r\n"
      "kernings count=1\r\n"
      "kerning first=65 second=65 amount=-1\r\n";
  auto d = Font::parseBitmap(kFnt, "tiny.fnt");
  ASSERT_TRUE(d) << d.error();
  EXPECT_EQ(d->pages, std::vector<std::string>{"tiny page.png"});
  auto page = engine::Texture::fromRgba(16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 255));
  // Parsing yields only the page names. The caller loads the images and passes them in page order.
  auto font = Font::fromBitmap(*d, {page}, "tiny.fnt");
  EXPECT_TRUE(font->isBitmap());
  for (int size : {8, 16}) {
    const double k = size / 8.0;
    const Font::Glyph* a = font->glyph('A', size);
    ASSERT_TRUE(a && a->present);
    EXPECT_EQ(a->texture, page);
    EXPECT_EQ(a->uv, engine::Rect(0, 0, 0.5, 1));
    // With the sizes of the description: left is xoffset 1, top is yoffset - base = 2 - 8 = -6,
    // and width and height 8 give right 9 and bottom 2. At size 16, k is 2 and the box is (2, -12,
    // 18, 4).
    EXPECT_EQ(a->box, engine::Rect(1 * k, -6 * k, 9 * k, 2 * k)) << size;  // y down from the baseline
    EXPECT_DOUBLE_EQ(a->advance, 9 * k);
    EXPECT_DOUBLE_EQ(font->ascent(size), 8 * k);
    // Descent is what the line height leaves below the baseline: 10 - 8 = 2.
    EXPECT_DOUBLE_EQ(font->descent(size), 2 * k);
    EXPECT_DOUBLE_EQ(font->lineHeight(size), 10 * k);
    EXPECT_DOUBLE_EQ(font->kerning('A', 'A', size), -k);
    EXPECT_EQ(font->glyph(' ', size)->texture, nullptr);
    // An unknown character still yields a glyph, so callers must look at present and not only at
    // the pointer. The space is different: it has an advance but no texture.
    EXPECT_FALSE(font->glyph('Z', size)->present);
  }
}

TEST(Font, BadBitmapFontDescriptionsNameTheFileAndTheFault) {
  struct Case {
    const char* name;
    std::string text;
    std::string says;
  };
  const std::string common = "common lineHeight=10 base=8\n";
  // Page ids must start at 0: a lone page 1 is refused because page 0 has no file. A glyph may
  // refer only to a page that was declared.
  const Case cases[] = {
      {"Binary", "BMF\x03", "not a bitmap font description"},
      {"Xml", "<?xml version=\"1.0\"?><font/>", "not a bitmap font description"},
      {"NoCommon", "info size=8\npage id=0 file=\"a.png\"\n", "no common line"},
      {"NoPage", "info size=8\n" + common, "no page image"},
      {"BadNumber", "info size=8\ncommon lineHeight=ten base=8\n", "line 2: common lineHeight is not a number"},
      {"ZeroLineHeight", "common lineHeight=0 base=0\n", "lineHeight must be above 0"},
      {"PageWithoutFile", common + "page id=0\n", "line 2: page has no file"},
      {"MissingPage", common + "page id=1 file=\"b.png\"\n", "page 0 has no file"},
      {"CharOnMissingPage",
       common + "page id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=1 height=1 xadvance=1 page=3\n",
       "char 65 is on page 3"},
      {"NegativeSize", common + "page id=0 file=\"a.png\"\nchar id=65 x=0 y=0 width=-1 height=1 xadvance=1\n",
       "negative size"},
  };
  for (const Case& c : cases) {
    auto d = Font::parseBitmap(c.text, "bad.fnt");
    ASSERT_FALSE(d) << c.name;
    // Both parts are needed in the message: which file is bad, and what is wrong with it.
    EXPECT_NE(d.error().find("bad.fnt"), std::string::npos) << c.name << ": " << d.error();
    EXPECT_NE(d.error().find(c.says), std::string::npos) << c.name << ": " << d.error();
  }
}
