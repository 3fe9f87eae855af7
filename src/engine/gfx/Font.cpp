/*
 * Serves glyph images, metrics and kerning for text at any pixel size, from a TrueType file or
 * from ready-made bitmap pages. For TrueType, load checks the file, and each size is opened and
 * each glyph rasterised and packed into atlas pages when first asked for. For bitmap fonts,
 * parseBitmap turns the text into a checked description, fromBitmap indexes it, and glyphs are
 * scaled from it. Both kinds share one cache, sizes_, filled through size and glyph, while bitmap_
 * being set decides which path a method takes. Metrics leave here with y down from the baseline.
 */
#include "engine/gfx/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

namespace {
// Side of each square atlas page in pixels; with the padding on both sides, a glyph image can be
// at most 510 by 510.
constexpr int kPageSize = 512;
constexpr int kPad = 1;  // empty pixels around each glyph so linear filtering does not bleed

// Whether the glyph's image would fit a page, measured without rendering it: a damaged font can
// declare glyphs of hundreds of megabytes, which must be refused before any pixel is made.
bool fitsAPage(TTF_Font* font, char32_t ch) {
  // Five zeroed bytes hold the longest UTF-8 form, four bytes, and its terminator. U+20AC, for
  // example, takes the three-byte branch and becomes E2 82 AC.
  char utf8[5] = {};
  if (ch < 0x80) {
    utf8[0] = static_cast<char>(ch);
  } else if (ch < 0x800) {
    utf8[0] = static_cast<char>(0xC0 | (ch >> 6));
    utf8[1] = static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    utf8[0] = static_cast<char>(0xE0 | (ch >> 12));
    utf8[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    utf8[2] = static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    utf8[0] = static_cast<char>(0xF0 | (ch >> 18));
    utf8[1] = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    utf8[2] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    utf8[3] = static_cast<char>(0x80 | (ch & 0x3F));
  }
  int w = 0, h = 0;
  // SDL_ttf answers 0 on success, so a character that cannot be measured counts as not fitting.
  if (TTF_SizeUTF8(font, utf8, &w, &h) != 0) return false;
  return w > 0 && h > 0 && w + 2 * kPad <= kPageSize && h + 2 * kPad <= kPageSize;
}
}  // namespace

// Everything kept for one pixel size. A bitmap font uses only the glyph cache and leaves font
// null; in a TrueType font a null font records that opening this size failed.
struct Font::Size {
  TTF_Font* font = nullptr;
  // Absent characters are cached here too, with present false. Map nodes do not move, so pointers
  // handed out by glyph survive later insertions.
  std::map<char32_t, Glyph> glyphs;
  std::vector<std::shared_ptr<Texture>> pages;
  // Packing position in the last page: the next free x on the current shelf, the shelf's top, and
  // the height of its tallest glyph so far.
  int shelfX = 0, shelfY = 0, shelfH = 0;
  ~Size() {
    if (font) TTF_CloseFont(font);
  }
};

// The description with lookup tables over it. The chars table holds indices into
// description.chars, so that vector must not be reordered once the table is built.
struct Font::Bitmap {
  BitmapDescription description;
  std::vector<std::shared_ptr<Texture>> pages;
  std::map<char32_t, std::size_t> chars;  // into description.chars
  // Keyed by (left, right) in that order, with amounts in the units of the size the glyphs were
  // made at.
  std::map<std::pair<char32_t, char32_t>, double> kernings;
};

Font::Font() = default;

namespace {

// One line of a BMFont text description: its tag and its key=value pairs (values unquoted).
struct BmLine {
  std::string tag;
  std::map<std::string, std::string> values;
};

// Splits at spaces, tabs and carriage returns, so CRLF files parse too. For example, page id=0
// file="a b.png" gives the tag page, id as 0 and file as a b.png. A key without = gets an empty
// value, a repeated key keeps its last value, and an unclosed quote runs to the end of the line.
BmLine splitBmLine(std::string_view line) {
  BmLine out;
  std::size_t i = 0;
  auto skipSpace = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
  };
  skipSpace();
  while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') out.tag.push_back(line[i++]);
  while (true) {
    skipSpace();
    if (i >= line.size()) break;
    std::string key;
    while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
      key.push_back(line[i++]);
    std::string value;
    if (i < line.size() && line[i] == '=') {
      ++i;
      if (i < line.size() && line[i] == '"') {
        ++i;
        while (i < line.size() && line[i] != '"') value.push_back(line[i++]);
        if (i < line.size()) ++i;
      } else {
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') value.push_back(line[i++]);
      }
    }
    out.values[key] = value;
  }
  return out;
}

}  // namespace

Result<Font::BitmapDescription> Font::parseBitmap(std::string_view text, std::string_view sourceName) {
  const std::string source(sourceName);
  BitmapDescription d;
  bool common = false;
  int lineNumber = 0;
  std::size_t start = 0;
  // Using <= gives empty text, or text ending in a newline, one last empty line, which is skipped
  // below. The loop ends because start becomes one past the size after the final line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const BmLine line = splitBmLine(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.tag.empty()) continue;
    const std::string where = source + ": line " + std::to_string(lineNumber) + ": ";
    if (lineNumber == 1 && line.tag != "info" && line.tag != "common") {
      return fail(source + ": not a bitmap font description in the BMFont text format");
    }
    // A number of the line: finite, and present when required.
    std::string bad;
    // Keeps only the first problem of the line in bad and returns the fallback, so callers can
    // read several fields and test bad once. The whole value must be consumed: 12px is refused,
    // not read as 12.
    auto number = [&](const char* key, bool required, double fallback = 0) {
      auto it = line.values.find(key);
      if (it == line.values.end()) {
        if (required && bad.empty()) bad = where + line.tag + " has no " + key;
        return fallback;
      }
      double v = 0;
      auto [p, ec] = std::from_chars(it->second.data(), it->second.data() + it->second.size(), v);
      if (ec != std::errc() || p != it->second.data() + it->second.size() || !std::isfinite(v)) {
        if (bad.empty()) bad = where + line.tag + " " + key + " is not a number: \"" + it->second + "\"";
        return fallback;
      }
      return v;
    };
    if (line.tag == "info") {
      // The size may be written negative; only its magnitude is kept. A missing size stays 0,
      // which bitmapScale treats as unscaled.
      d.size = std::abs(number("size", false));
    } else if (line.tag == "common") {
      common = true;
      d.lineHeight = number("lineHeight", true);
      d.base = number("base", true);
      d.scaleW = number("scaleW", false);
      d.scaleH = number("scaleH", false);
      if (bad.empty() && !(d.lineHeight > 0)) bad = where + "common lineHeight must be above 0";
    } else if (line.tag == "page") {
      const double id = number("id", true);
      auto file = line.values.find("file");
      if (bad.empty() && (file == line.values.end() || file->second.empty())) bad = where + "page has no file";
      // Checked before the cast to an index, and it also bounds the resize below to 256 entries.
      if (bad.empty() && !(id >= 0 && id < 256 && id == std::floor(id)))
        bad = where + "page id must be a whole number from 0 to 255";
      if (bad.empty()) {
        const auto index = static_cast<std::size_t>(id);
        // Pages may come in any order. Skipped ids leave empty names, which are refused after the
        // loop: a file with only page 2 fails on page 0.
        if (d.pages.size() <= index) d.pages.resize(index + 1);
        d.pages[index] = file->second;
      }
    } else if (line.tag == "char") {
      BitmapDescription::Char c;
      const double id = number("id", true);
      c.x = number("x", true);
      c.y = number("y", true);
      c.width = number("width", true);
      c.height = number("height", true);
      c.xoffset = number("xoffset", false);
      c.yoffset = number("yoffset", false);
      c.xadvance = number("xadvance", true);
      const double page = number("page", false);
      if (bad.empty() && !(id >= 0 && id <= 0x10FFFF && id == std::floor(id)))
        bad = where + "char id is not a character";
      if (bad.empty() && (c.width < 0 || c.height < 0)) bad = where + "char has a negative size";
      if (bad.empty() && !(page >= 0 && page < 256 && page == std::floor(page)))
        bad = where + "char page must be a whole number from 0 to 255";
      // Must return before the casts, since converting an out-of-range double to an integer type
      // is undefined.
      if (!bad.empty()) return fail(bad);
      c.id = static_cast<char32_t>(id);
      c.page = static_cast<int>(page);
      d.chars.push_back(c);
    } else if (line.tag == "kerning") {
      BitmapDescription::Kerning k;
      const double first = number("first", true), second = number("second", true);
      k.amount = number("amount", true);
      if (bad.empty() && !(std::isfinite(first) && std::isfinite(second))) bad = where + "kerning names no character";
      if (!bad.empty()) return fail(bad);
      // Kerning ids outside the character range are clamped to 0 through 0x10FFFF rather than
      // refused, which keeps the cast defined. Fractions are cut off.
      k.first = static_cast<char32_t>(std::clamp(first, 0.0, 1114111.0));
      k.second = static_cast<char32_t>(std::clamp(second, 0.0, 1114111.0));
      d.kernings.push_back(k);
    }
    if (!bad.empty()) return fail(bad);
  }
  if (!common) return fail(source + ": no common line (line height and base)");
  if (d.pages.empty()) return fail(source + ": no page image");
  for (std::size_t i = 0; i < d.pages.size(); ++i) {
    if (d.pages[i].empty()) return fail(source + ": page " + std::to_string(i) + " has no file");
  }
  // Page references are checked only once all lines are read, because a char line may come before
  // the page line it names.
  for (const auto& c : d.chars) {
    if (static_cast<std::size_t>(c.page) >= d.pages.size()) {
      return fail(source + ": char " + std::to_string(static_cast<unsigned long>(c.id)) + " is on page " +
                  std::to_string(c.page) + ", which the font does not have");
    }
  }
  return d;
}

std::shared_ptr<Font> Font::fromBitmap(const BitmapDescription& description,
                                       std::vector<std::shared_ptr<Texture>> pages, const std::string& path) {
  // Built with new because the constructor is private, out of reach of make_shared.
  std::shared_ptr<Font> font(new Font());
  font->path_ = path;
  font->bitmap_ = std::make_unique<Bitmap>();
  Bitmap& b = *font->bitmap_;
  b.description = description;
  b.pages = std::move(pages);
  // When two entries share an id, the later one wins; the kerning table behaves the same way.
  for (std::size_t i = 0; i < b.description.chars.size(); ++i) b.chars[b.description.chars[i].id] = i;
  for (const auto& k : b.description.kernings) b.kernings[{k.first, k.second}] = k.amount;
  return font;
}

// Asking for 48 from glyphs made at 32 gives 1.5. Callers that return metrics test for a positive
// pixelSize themselves.
double Font::bitmapScale(int pixelSize) const {
  const double made = bitmap_->description.size;
  return made > 0 ? pixelSize / made : 1.0;
}

Font::Glyph Font::bitmapGlyph(char32_t ch, int pixelSize) const {
  Glyph g;
  auto found = bitmap_->chars.find(ch);
  // Returns a glyph with present false, which glyph then caches, so the lookup is not repeated.
  if (found == bitmap_->chars.end()) return g;
  const BitmapDescription& d = bitmap_->description;
  const BitmapDescription::Char& c = d.chars[found->second];
  const double k = bitmapScale(pixelSize);
  g.present = true;
  g.advance = c.xadvance * k;
  // Offsets are measured from the top of the line, so subtracting base moves them to the baseline.
  // With base 26, yoffset 6, height 20 and scale 1, the box runs from y -20 to 0.
  g.box = {c.xoffset * k, (c.yoffset - d.base) * k, (c.xoffset + c.width) * k, (c.yoffset + c.height - d.base) * k};
  const auto page = static_cast<std::size_t>(c.page);
  if (c.width > 0 && c.height > 0 && page < bitmap_->pages.size() && bitmap_->pages[page]) {
    const auto& texture = bitmap_->pages[page];
    // The declared page size is preferred over the texture's own, so the UVs stay right when the
    // image has another resolution than the description's coordinates.
    const double w = d.scaleW > 0 ? d.scaleW : texture->width();
    const double h = d.scaleH > 0 ? d.scaleH : texture->height();
    if (w > 0 && h > 0) {
      g.uv = {c.x / w, c.y / h, (c.x + c.width) / w, (c.y + c.height) / h};
      g.texture = texture;
    }
  }
  return g;
}

std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; 0 marks a stray continuation byte or an impossible
    // lead. The size test that follows also stops a sequence cut off by the end of the string from
    // being read past it.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded in its own
      // right: C3 41 gives U+FFFD and then A.
      ++i;
      continue;
    }
    // A well-formed sequence may still name no character: an overlong form (which would let one
    // text be spelled two ways), a surrogate half, or a value past U+10FFFF. Each is one U+FFFD.
    static constexpr char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 AF decodes to 0x2F, below the two-byte minimum of 0x80, so both bytes together become one
    // U+FFFD.
    const bool character = cp >= kShortest[len] && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
    out.push_back(character ? cp : char32_t{0xFFFD});
    i += len;
  }
  return out;
}

Result<std::shared_ptr<Font>> Font::load(const std::string& path) {
  // The library stays started for as long as the font lives, since sizes are opened later; the
  // failure path below has to give this start back itself.
  if (TTF_Init() != 0) return fail(std::string("cannot start the font library: ") + TTF_GetError());
  // Probe the file once so that a missing or broken font is reported at load time.
  TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
  if (!probe) {
    std::string reason = "cannot open font \"" + path + "\": " + TTF_GetError();
    TTF_Quit();
    return fail(std::move(reason));
  }
  TTF_CloseFont(probe);
  std::shared_ptr<Font> font(new Font());
  font->path_ = path;
  return font;
}

Font::~Font() {
  // The open fonts must be closed before the library is shut down, and members would otherwise be
  // destroyed only after this body.
  sizes_.clear();
  if (!bitmap_) TTF_Quit();  // balances the TTF_Init of load
}

Font::Size* Font::size(int pixelSize) {
  if (pixelSize <= 0) return nullptr;
  auto it = sizes_.find(pixelSize);
  // An entry without a font, in a TrueType font, is an earlier failed opening; it answers null
  // without trying the file again.
  if (it != sizes_.end()) return it->second->font || bitmap_ ? it->second.get() : nullptr;
  auto s = std::make_unique<Size>();
  if (bitmap_) return (sizes_[pixelSize] = std::move(s)).get();  // glyphs scaled from the pages
  s->font = TTF_OpenFont(path_.c_str(), pixelSize);
  Size* raw = s.get();
  sizes_[pixelSize] = std::move(s);
  return raw->font ? raw : nullptr;
}

// Also true for a character the font lacks, once it has been asked for. It never opens a size or
// rasterises.
bool Font::hasPrepared(char32_t ch, int pixelSize) const {
  auto it = sizes_.find(pixelSize);
  return it != sizes_.end() && it->second->glyphs.count(ch) != 0;
}

void Font::preload(const std::string& utf8, int pixelSize) {
  for (char32_t ch : decodeUtf8(utf8)) glyph(ch, pixelSize);
}

// Looks in the cache first, then cuts a bitmap glyph or rasterises a TrueType one, and stores the
// result whatever it is. If the image cannot be made or is too large, the glyph keeps its advance
// and stays present, but has no texture.
const Font::Glyph* Font::glyph(char32_t ch, int pixelSize) {
  Size* s = size(pixelSize);
  if (!s) return nullptr;
  auto found = s->glyphs.find(ch);
  if (found != s->glyphs.end()) return &found->second;
  if (bitmap_) return &s->glyphs.emplace(ch, bitmapGlyph(ch, pixelSize)).first->second;

  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphIsProvided32(s->font, ch) &&
      TTF_GlyphMetrics32(s->font, ch, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    g.present = true;
    g.advance = advance;
    SDL_Surface* rendered =
        fitsAPage(s->font, ch) ? TTF_RenderGlyph32_Blended(s->font, ch, SDL_Color{255, 255, 255, 255}) : nullptr;
    // RGBA32 fixes the byte order in memory on every platform, which is why coverage can be read
    // from the fourth byte of each pixel.
    SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (surface && surface->w > 0 && surface->h > 0 && surface->w + 2 * kPad <= kPageSize &&
        surface->h + 2 * kPad <= kPageSize) {
      int w = surface->w + 2 * kPad, h = surface->h + 2 * kPad;
      // Starts a new shelf below the tallest glyph of the current one: at shelfX 500, a glyph 20
      // wide would reach 520, past 512.
      if (s->pages.empty() || s->shelfX + w > kPageSize) {
        s->shelfX = 0;
        s->shelfY += s->shelfH;
        s->shelfH = 0;
      }
      // Only the last page receives glyphs; space left on earlier pages is not revisited.
      if (s->pages.empty() || s->shelfY + h > kPageSize) {
        s->pages.push_back(Texture::fromPremultiplied(kPageSize, kPageSize, {}, path_ + "#glyphs"));
        s->shelfX = s->shelfY = s->shelfH = 0;
      }
      // White glyph coverage, premultiplied: every channel is the coverage.
      std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 0);
      SDL_LockSurface(surface);
      for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
          std::uint8_t a = row[x * 4 + 3];
          // Shifts the image by the padding, leaving the zeroed border transparent. For a
          // 10-pixel-wide surface w is 12, so its first pixel lands at pixel 13, byte 52.
          std::uint8_t* out = pixels.data() + (static_cast<std::size_t>(y + kPad) * w + x + kPad) * 4;
          out[0] = out[1] = out[2] = out[3] = a;
        }
      }
      SDL_UnlockSurface(surface);
      auto page = s->pages.back();
      page->updatePixels(s->shelfX, s->shelfY, w, h, pixels.data());
      double ascent = TTF_FontAscent(s->font);
      double x0 = minx < 0 ? minx : 0;
      // The rendered image's top lies one ascent above the baseline, and a negative minx moves it
      // left of the pen. With ascent 20, minx -2 and a 10 by 25 surface, the box is x -3 to 9 and
      // y -21 to 6: 12 by 27, the same as w by h. Box and UV both include the padding, so one
      // texel covers one pixel.
      g.box = {x0 - kPad, -ascent - kPad, x0 + surface->w + kPad, -ascent + surface->h + kPad};
      g.uv = {double(s->shelfX) / kPageSize, double(s->shelfY) / kPageSize, double(s->shelfX + w) / kPageSize,
              double(s->shelfY + h) / kPageSize};
      g.texture = page;
      s->shelfX += w;
      s->shelfH = std::max(s->shelfH, h);
      // A glyph with no visible pixels (a space) needs no image.
      bool blank = std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t v) { return v == 0; });
      // Only the texture is dropped; box and uv stay filled, so whether there is an image must be
      // judged by the texture.
      if (blank) g.texture.reset();
    }
    if (surface) SDL_FreeSurface(surface);
  }
  return &s->glyphs.emplace(ch, g).first->second;
}

double Font::ascent(int pixelSize) {
  if (bitmap_) return pixelSize > 0 ? bitmap_->description.base * bitmapScale(pixelSize) : 0.0;
  Size* s = size(pixelSize);
  return s ? TTF_FontAscent(s->font) : 0.0;
}

double Font::descent(int pixelSize) {
  if (bitmap_) {
    const BitmapDescription& d = bitmap_->description;
    // A base below the line height's end would give a negative descent, so it is held at 0. Line
    // height 32 and base 26 give 6 before scaling.
    return pixelSize > 0 ? std::max(0.0, d.lineHeight - d.base) * bitmapScale(pixelSize) : 0.0;
  }
  Size* s = size(pixelSize);
  // SDL_ttf reports descent as negative below the baseline; the sign is turned to match the bitmap
  // branch.
  return s ? -TTF_FontDescent(s->font) : 0.0;
}

double Font::lineHeight(int pixelSize) {
  if (bitmap_) return pixelSize > 0 ? bitmap_->description.lineHeight * bitmapScale(pixelSize) : 0.0;
  Size* s = size(pixelSize);
  return s ? TTF_FontLineSkip(s->font) : 0.0;
}

double Font::kerning(char32_t left, char32_t right, int pixelSize) {
  if (bitmap_) {
    auto it = bitmap_->kernings.find({left, right});
    return it == bitmap_->kernings.end() || pixelSize <= 0 ? 0.0 : it->second * bitmapScale(pixelSize);
  }
  Size* s = size(pixelSize);
  return s ? TTF_GetFontKerningSizeGlyphs32(s->font, left, right) : 0.0;
}

std::vector<std::shared_ptr<Texture>> Font::pages(int pixelSize) const {
  // Bitmap pages are shared by all sizes, so the pixel size does not matter here.
  if (bitmap_) return bitmap_->pages;
  auto it = sizes_.find(pixelSize);
  return it == sizes_.end() ? std::vector<std::shared_ptr<Texture>>{} : it->second->pages;
}

std::vector<std::shared_ptr<Texture>> Font::pages() const {
  if (bitmap_) return bitmap_->pages;
  std::vector<std::shared_ptr<Texture>> all;
  // Goes through the sizes in ascending order, with the pages of each in the order they were made.
  for (const auto& [pixelSize, size] : sizes_) all.insert(all.end(), size->pages.begin(), size->pages.end());
  return all;
}

}  // namespace engine
