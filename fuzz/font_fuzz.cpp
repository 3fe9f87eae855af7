// Fonts: opened from a file, then glyphs, metrics and kerning rasterised at two sizes.
#include "FuzzSupport.h"
#include "engine/gfx/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::writeScratch("font.ttf", fuzz::text(data, size));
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
