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
  if (!loaded) GTEST_SKIP() << "the font library refuses the file outright: " << loaded.error();
  const auto& font = *loaded;
  // Its glyphs measure thousands of pixels a side: each is known (it advances the pen) but gets
  // no image, and no page is made for them.
  for (const int size : {12, 48}) {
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
  ASSERT_TRUE(soundFont) << soundFont.error();
  const auto& sound = *soundFont;
  const Font::Glyph* q = sound->glyph('Q', 40);
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(q->present);
  EXPECT_NE(q->texture, nullptr);
}
