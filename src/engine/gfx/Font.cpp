#include "engine/gfx/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {
constexpr int kPageSize = 512;
constexpr int kPad = 1;  // empty pixels around each glyph so linear filtering does not bleed

// Whether the glyph's image would fit a page, measured without rendering it: a damaged font can
// declare glyphs of hundreds of megabytes, which must be refused before any pixel is made.
bool fitsAPage(TTF_Font* font, char32_t ch) {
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
  if (TTF_SizeUTF8(font, utf8, &w, &h) != 0) return false;
  return w > 0 && h > 0 && w + 2 * kPad <= kPageSize && h + 2 * kPad <= kPageSize;
}
}  // namespace

struct Font::Size {
  TTF_Font* font = nullptr;
  std::map<char32_t, Glyph> glyphs;
  std::vector<std::shared_ptr<Texture>> pages;
  int shelfX = 0, shelfY = 0, shelfH = 0;
  ~Size() {
    if (font) TTF_CloseFont(font);
  }
};

std::u32string decodeUtf8(const std::string& s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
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
      if ((cc & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A well-formed sequence may still name no character: an overlong form (which would let one
    // text be spelled two ways), a surrogate half, or a value past U+10FFFF. Each is one U+FFFD.
    static constexpr char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    const bool character = cp >= kShortest[len] && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF;
    out.push_back(character ? cp : char32_t{0xFFFD});
    i += len;
  }
  return out;
}

Result<std::shared_ptr<Font>> Font::load(const std::string& path) {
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
  sizes_.clear();
  TTF_Quit();  // balances the TTF_Init of load
}

Font::Size* Font::size(int pixelSize) {
  if (pixelSize <= 0) return nullptr;
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second->font ? it->second.get() : nullptr;
  auto s = std::make_unique<Size>();
  s->font = TTF_OpenFont(path_.c_str(), pixelSize);
  Size* raw = s.get();
  sizes_[pixelSize] = std::move(s);
  return raw->font ? raw : nullptr;
}

bool Font::hasPrepared(char32_t ch, int pixelSize) const {
  auto it = sizes_.find(pixelSize);
  return it != sizes_.end() && it->second->glyphs.count(ch) != 0;
}

void Font::preload(const std::string& utf8, int pixelSize) {
  for (char32_t ch : decodeUtf8(utf8)) glyph(ch, pixelSize);
}

const Font::Glyph* Font::glyph(char32_t ch, int pixelSize) {
  Size* s = size(pixelSize);
  if (!s) return nullptr;
  auto found = s->glyphs.find(ch);
  if (found != s->glyphs.end()) return &found->second;

  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphIsProvided32(s->font, ch) && TTF_GlyphMetrics32(s->font, ch, &minx, &maxx, &miny, &maxy, &advance) == 0) {
    g.present = true;
    g.advance = advance;
    SDL_Surface* rendered =
        fitsAPage(s->font, ch) ? TTF_RenderGlyph32_Blended(s->font, ch, SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (surface && surface->w > 0 && surface->h > 0 && surface->w + 2 * kPad <= kPageSize &&
        surface->h + 2 * kPad <= kPageSize) {
      int w = surface->w + 2 * kPad, h = surface->h + 2 * kPad;
      if (s->pages.empty() || s->shelfX + w > kPageSize) {
        s->shelfX = 0;
        s->shelfY += s->shelfH;
        s->shelfH = 0;
      }
      if (s->pages.empty() || s->shelfY + h > kPageSize) {
        s->pages.push_back(Texture::fromPremultiplied(kPageSize, kPageSize, {}, path_ + "#glyphs"));
        s->shelfX = s->shelfY = s->shelfH = 0;
      }
      // White glyph coverage, premultiplied: every channel is the coverage.
      std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 0);
      SDL_LockSurface(surface);
      for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
          std::uint8_t a = row[x * 4 + 3];
          std::uint8_t* out = pixels.data() + (static_cast<std::size_t>(y + kPad) * w + x + kPad) * 4;
          out[0] = out[1] = out[2] = out[3] = a;
        }
      }
      SDL_UnlockSurface(surface);
      auto page = s->pages.back();
      page->updatePixels(s->shelfX, s->shelfY, w, h, pixels.data());
      double ascent = TTF_FontAscent(s->font);
      double x0 = minx < 0 ? minx : 0;
      g.box = {x0 - kPad, -ascent - kPad, x0 + surface->w + kPad, -ascent + surface->h + kPad};
      g.uv = {double(s->shelfX) / kPageSize, double(s->shelfY) / kPageSize, double(s->shelfX + w) / kPageSize,
              double(s->shelfY + h) / kPageSize};
      g.texture = page;
      s->shelfX += w;
      s->shelfH = std::max(s->shelfH, h);
      // A glyph with no visible pixels (a space) needs no image.
      bool blank = std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t v) { return v == 0; });
      if (blank) g.texture.reset();
    }
    if (surface) SDL_FreeSurface(surface);
  }
  return &s->glyphs.emplace(ch, g).first->second;
}

double Font::ascent(int pixelSize) {
  Size* s = size(pixelSize);
  return s ? TTF_FontAscent(s->font) : 0.0;
}

double Font::descent(int pixelSize) {
  Size* s = size(pixelSize);
  return s ? -TTF_FontDescent(s->font) : 0.0;
}

double Font::lineHeight(int pixelSize) {
  Size* s = size(pixelSize);
  return s ? TTF_FontLineSkip(s->font) : 0.0;
}

double Font::kerning(char32_t left, char32_t right, int pixelSize) {
  Size* s = size(pixelSize);
  return s ? TTF_GetFontKerningSizeGlyphs32(s->font, left, right) : 0.0;
}

std::vector<std::shared_ptr<Texture>> Font::pages(int pixelSize) const {
  auto it = sizes_.find(pixelSize);
  return it == sizes_.end() ? std::vector<std::shared_ptr<Texture>>{} : it->second->pages;
}

}  // namespace engine
