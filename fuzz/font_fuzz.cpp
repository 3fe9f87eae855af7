// Fonts: a TrueType file opened, then glyphs, metrics and kerning rasterised at two sizes; the
// same bytes read as a bitmap-font description, whose font is laid out at two sizes.
#include "FuzzSupport.h"
#include "engine/gfx/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::text(data, size);
  const engine::Result<engine::Font::BitmapDescription> bitmap = engine::Font::parseBitmap(text, "font.fnt");
  if (bitmap) {
    std::vector<std::shared_ptr<engine::Texture>> pages;
    for (std::size_t i = 0; i < bitmap->pages.size(); ++i) {
      pages.push_back(engine::Texture::fromRgba(2, 2, std::vector<std::uint8_t>(16, 255)));
    }
    const std::shared_ptr<engine::Font> font = engine::Font::fromBitmap(*bitmap, pages, "font.fnt");
    for (const int px : {12, 48}) {
      for (const auto& c : bitmap->chars) (void)font->glyph(c.id, px);
      (void)font->ascent(px);
      (void)font->lineHeight(px);
      (void)font->kerning(U'A', U'V', px);
    }
  }
  const std::filesystem::path file = fuzz::writeScratch("font.ttf", text);
  const engine::Result<std::shared_ptr<engine::Font>> loaded = engine::Font::load(file.string());
  if (!loaded) return 0;
  const std::shared_ptr<engine::Font>& font = *loaded;
  for (const int px : {12, 48}) {
    font->preload("Ag\xc3\xa9!", px);
    (void)font->glyph(U'\u00e9', px);
    (void)font->ascent(px);
    (void)font->lineHeight(px);
    (void)font->kerning(U'A', U'V', px);
  }
  return 0;
}
