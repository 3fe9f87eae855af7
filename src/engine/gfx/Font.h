#pragma once
// A TrueType font whose glyphs are rasterised on demand, per pixel size, into one atlas texture.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Types.h"
#include "engine/gfx/Texture.h"

namespace engine {

class Font {
public:
  // The metrics of one glyph at one size, in pixels; y down from the baseline is positive.
  struct Glyph {
    bool present = false;   // false when the font has no glyph for the character
    double advance = 0.0;   // pen advance
    Rect box;               // glyph image relative to the pen position on the baseline (y down)
    Rect uv;                // its place in its atlas page
    std::shared_ptr<Texture> texture;  // the atlas page, none for glyphs without an image
  };

  // Opens a TrueType font file, or answers the file and why it cannot.
  static Result<std::shared_ptr<Font>> load(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The file the font came from.
  const std::string& path() const { return path_; }
  // Prepares the glyphs of the UTF-8 characters at the pixel size.
  void preload(const std::string& utf8, int pixelSize);
  // The glyph of a character at the pixel size, rasterised when first asked; null when the size
  // cannot be opened.
  const Glyph* glyph(char32_t ch, int pixelSize);
  // True when the glyph of the character at the size is already prepared.
  bool hasPrepared(char32_t ch, int pixelSize) const;
  // Ascent (above the baseline), descent (below, positive) and line height at the size.
  double ascent(int pixelSize);
  double descent(int pixelSize);
  double lineHeight(int pixelSize);
  // Kerning between two characters at the size, in pixels (0 when the font has none).
  double kerning(char32_t left, char32_t right, int pixelSize);
  // The atlas pages of the size made so far.
  std::vector<std::shared_ptr<Texture>> pages(int pixelSize) const;

private:
  struct Size;
  Font() = default;
  Size* size(int pixelSize);

  std::string path_;
  std::map<int, std::unique_ptr<Size>> sizes_;
};

// Decodes UTF-8 into code points; broken sequences become U+FFFD.
std::u32string decodeUtf8(const std::string& utf8);

}  // namespace engine
