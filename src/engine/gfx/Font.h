#pragma once
// A font: TrueType, whose glyphs are rasterised on demand, per pixel size, into one atlas
// texture, or bitmap (AngelCode BMFont text format), whose glyphs are cut from page images
// drawn at the size they were made at and scaled for any other pixel size.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/core/Types.h"
#include "engine/gfx/Texture.h"

namespace engine {

class Font {
public:
  // The metrics of one glyph at one size, in pixels; y down from the baseline is positive.
  struct Glyph {
    bool present = false;              // false when the font has no glyph for the character
    double advance = 0.0;              // pen advance
    Rect box;                          // glyph image relative to the pen position on the baseline (y down)
    Rect uv;                           // its place in its atlas page
    std::shared_ptr<Texture> texture;  // the atlas page, none for glyphs without an image
  };

  // What a bitmap-font description says: its size and lines, its page images (file names as
  // written, relative to the description) and its characters in page pixels.
  struct BitmapDescription {
    struct Char {
      char32_t id = 0;
      double x = 0, y = 0, width = 0, height = 0;  // the image in its page
      double xoffset = 0, yoffset = 0;             // pen to image; y down from the top of the line
      double xadvance = 0;
      int page = 0;
    };
    struct Kerning {
      char32_t first = 0, second = 0;
      double amount = 0;
    };
    double size = 0;  // the pixel size the glyphs were made at
    double lineHeight = 0;
    double base = 0;                 // from the top of a line to its baseline
    double scaleW = 0, scaleH = 0;   // the page size the character rectangles are given in
    std::vector<std::string> pages;  // by page id
    std::vector<Char> chars;
    std::vector<Kerning> kernings;
  };

  // Opens a TrueType font file, or answers the file and why it cannot.
  static Result<std::shared_ptr<Font>> load(const std::string& path);
  // Reads a bitmap-font description in the BMFont text format; sourceName names it in errors.
  static Result<BitmapDescription> parseBitmap(std::string_view text, std::string_view sourceName);
  // A bitmap font of the description over its page textures, one per page id; path names it.
  static std::shared_ptr<Font> fromBitmap(const BitmapDescription& description,
                                          std::vector<std::shared_ptr<Texture>> pages, const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The file the font came from.
  const std::string& path() const { return path_; }
  // True for a bitmap font.
  bool isBitmap() const { return bitmap_ != nullptr; }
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
  // The atlas pages of every size made so far.
  std::vector<std::shared_ptr<Texture>> pages() const;

private:
  struct Size;
  struct Bitmap;
  Font();
  Size* size(int pixelSize);
  // A bitmap font's glyph of the character at the pixel size.
  Glyph bitmapGlyph(char32_t ch, int pixelSize) const;
  // A bitmap font's pixel size over the size its glyphs were made at.
  double bitmapScale(int pixelSize) const;

  std::string path_;
  std::map<int, std::unique_ptr<Size>> sizes_;
  std::unique_ptr<Bitmap> bitmap_;
};

// Decodes UTF-8 into code points; broken sequences become U+FFFD.
std::u32string decodeUtf8(const std::string& utf8);

}  // namespace engine
