/*
 * Turns tagged text into positioned, coloured glyph quads and hands them to the draw context. The
 * setters store a value and mark the layout stale; the next call that needs the layout rebuilds
 * it, so several changes in a row cost one rebuild. The rebuild runs in a fixed order: decode and
 * strip tags, break into lines, drop the lines that do not fit, place glyphs. The results sit in
 * mutable members that measuring and drawing share, so both see the same positions.
 */
#include "engine/gfx/TextBox.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A visible character with its colour already resolved. Tags leave no entry, so an index into a
// list of these is also the index into the plain text.
struct StyledChar {
  char32_t ch;
  Color color;
};

// The -1 for anything but a hex digit is what ends the digit count in colorTag.
int hexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// Reads "<c:RRGGBB>" or "<c:RRGGBBAA>" at position i; answers the tag length or 0.
std::size_t colorTag(const std::u32string& s, std::size_t i, Color& out) {
  if (s.compare(i, 3, U"<c:") != 0) return 0;
  std::size_t j = i + 3;
  std::size_t digits = 0;
  while (j + digits < s.size() && hexDigit(s[j + digits]) >= 0) ++digits;
  // Exactly 6 or 8 digits closed by '>' make a tag. Anything else answers 0 with out untouched,
  // and parse then keeps the '<' as text.
  if ((digits != 6 && digits != 8) || j + digits >= s.size() || s[j + digits] != '>') return 0;
  float comp[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Two digits make one channel: "80" is 8 * 16 + 0 = 128, so 128 / 255, about 0.502. With 6
  // digits the loop stops after three channels and alpha keeps its 1.
  for (std::size_t k = 0; k < digits / 2; ++k)
    comp[k] = static_cast<float>(hexDigit(s[j + 2 * k]) * 16 + hexDigit(s[j + 2 * k + 1])) / 255.0f;
  out = {comp[0], comp[1], comp[2], comp[3]};
  return 3 + digits + 1;
}

std::vector<StyledChar> parse(const std::u32string& text) {
  std::vector<StyledChar> out;
  std::vector<Color> stack{Color::white()};
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      Color c;
      if (std::size_t n = colorTag(text, i, c)) {
        stack.push_back(c);
        i += n;
        continue;
      }
      if (text.compare(i, 4, U"</c>") == 0 || text.compare(i, 3, U"</>") == 0) {
        // The white at the bottom is never popped, so a surplus closing tag changes nothing and
        // stack.back() stays valid.
        if (stack.size() > 1) stack.pop_back();
        i += text.compare(i, 4, U"</c>") == 0 ? 4 : 3;
        continue;
      }
      // Both brackets are consumed at once, so the second cannot open a tag: "<<c:FF0000>" comes
      // out as the plain text "<c:FF0000>".
      if (text.compare(i, 2, U"<<") == 0) {
        out.push_back({'<', stack.back()});
        i += 2;
        continue;
      }
    }
    out.push_back({text[i], stack.back()});
    ++i;
  }
  return out;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

}  // namespace

std::shared_ptr<TextBox> TextBox::create() { return std::make_shared<TextBox>(); }

void TextBox::setString(const std::string& text) {
  text_ = text;
  invalidate();
}

void TextBox::setFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  invalidate();
}

void TextBox::setTextSize(double points, double dpi) {
  points_ = points;
  dpi_ = dpi;
  invalidate();
}

int TextBox::pixelSize() const {
  double dpi = dpi_ > 0.0 ? dpi_ : 72.0;
  // 12 points at 96 dpi give 16 pixels. The floor of 1 keeps tiny or zero sizes from asking the
  // font for a size below one pixel.
  return std::max(1, static_cast<int>(std::lround(points_ * dpi / 72.0)));
}

void TextBox::setRect(const Rect& rect) {
  rect_ = rect;
  invalidate();
}

void TextBox::setAlignment(Align horizontal, VAlign vertical) {
  align_ = horizontal;
  valign_ = vertical;
  invalidate();
}

void TextBox::setWordBreak(WordBreak mode) {
  wordBreak_ = mode;
  invalidate();
}

void TextBox::setLineSpacing(double factor) {
  lineSpacing_ = factor;
  invalidate();
}

std::optional<Rect> TextBox::getBounds() const { return rect_.normalized(); }

// The reference is to the cached list, whose contents are replaced by the first rebuild after a
// setter call.
const std::vector<TextBox::PlacedGlyph>& TextBox::layout() const {
  if (dirty_) relayout();
  return placed_;
}

int TextBox::lineCount() const {
  if (dirty_) relayout();
  return lines_;
}

std::u32string TextBox::plainText() const {
  if (dirty_) relayout();
  return plain_;
}

namespace {

// The characters of one layout with the font at one pixel size.
struct Shaping {
  // Held by reference, as the font is, so a Shaping must not outlive the list it was built over.
  const std::vector<StyledChar>& chars;
  Font& font;
  int size;

  // The advance of character i, with the kerning after the character before it on its line.
  double advance(std::size_t i) const {
    const Font::Glyph* g = font.glyph(chars[i].ch, size);
    // A character the font has no glyph for takes no width of its own.
    double a = g ? g->advance : 0.0;
    if (i > 0 && chars[i - 1].ch != '\n') a += font.kerning(chars[i - 1].ch, chars[i].ch, size);
    return a;
  }
};

// One line: the character range [begin, end).
struct LineRange {
  std::size_t begin, end;
};

// Step 1: breaks the characters into lines no wider than maxWidth, at newlines and (by the
// break mode) at the last space or before the character that does not fit.
std::vector<LineRange> breakLines(const Shaping& text, double maxWidth, TextBox::WordBreak mode) {
  const auto& chars = text.chars;
  std::vector<LineRange> lines;
  std::size_t lineStart = 0;
  double width = 0.0;
  std::size_t lastSpace = std::string::npos;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    char32_t ch = chars[i].ch;
    if (ch == '\n') {
      lines.push_back({lineStart, i});
      lineStart = i + 1;
      width = 0.0;
      lastSpace = std::string::npos;
      continue;
    }
    double a = text.advance(i);
    // The small tolerance keeps rounding from breaking a line that fits exactly. Requiring i >
    // lineStart gives each wrapped line at least one character, however narrow the box, and spaces
    // may run past the edge without causing a break.
    if (width + a > maxWidth + 1e-6 && i > lineStart && !isSpace(ch)) {
      // With advances of 10 and a width of 50, "ab cde" overflows at 'e' (60): the line becomes
      // [0, 2), the next starts at 3, and its width restarts at 30 for "cde". A space that opens
      // the line is no break point, as it would leave an empty line.
      if (mode == TextBox::WordBreak::Word && lastSpace != std::string::npos && lastSpace > lineStart) {
        // Break at the last space: it ends this line and is not drawn.
        lines.push_back({lineStart, lastSpace});
        lineStart = lastSpace + 1;
      } else {
        // Per-character break, or a word wider than the box.
        lines.push_back({lineStart, i});
        lineStart = i;
      }
      width = 0.0;
      for (std::size_t k = lineStart; k <= i; ++k) width += text.advance(k);
      lastSpace = std::string::npos;
      for (std::size_t k = lineStart; k < i; ++k)
        if (isSpace(chars[k].ch)) lastSpace = k;
      if (isSpace(ch)) lastSpace = i;
      continue;
    }
    if (isSpace(ch)) lastSpace = i;
    width += a;
  }
  // Added even when empty, so the result has at least one line and text ending in a newline gets a
  // blank last line.
  lines.push_back({lineStart, chars.size()});
  return lines;
}

// Step 2: keeps the lines that fit the box's height; the first always stays.
void fitBox(std::vector<LineRange>& lines, double lineHeight, double boxHeight) {
  // The half unit forgives a box slightly too short: at line height 20, a box of 59.6 still shows
  // three lines (60 <= 60.1), one of 59 shows two.
  std::size_t shown = 1;
  while (shown < lines.size() && (shown + 1) * lineHeight <= boxHeight + 0.5) ++shown;
  lines.resize(std::min(lines.size(), shown));
}

// Step 3: places each shown character in its cell, the lines aligned in the box.
std::vector<TextBox::PlacedGlyph> placeGlyphs(const Shaping& text, const std::vector<LineRange>& lines, const Rect& box,
                                              double lineHeight, TextBox::Align align, TextBox::VAlign valign) {
  std::vector<TextBox::PlacedGlyph> placed;
  const auto& chars = text.chars;
  const double ascent = text.font.ascent(text.size);
  const double total = lines.size() * lineHeight;
  double top = box.yMin;
  if (valign == TextBox::VAlign::Center) top = box.yMin + (box.height() - total) * 0.5;
  if (valign == TextBox::VAlign::Bottom) top = box.yMax - total;

  // Character indices count every visible character, newlines included, so lengths given by
  // callers match the plain text.
  for (std::size_t l = 0; l < lines.size(); ++l) {
    std::size_t end = lines[l].end;
    // Trailing spaces are left out of the width used for alignment, yet still get cells below.
    // Right-aligned "ab " therefore has 'b' ending at the box edge and the space's cell beyond it.
    std::size_t lastInk = end;
    while (lastInk > lines[l].begin && isSpace(chars[lastInk - 1].ch)) --lastInk;
    double lineWidth = 0.0;
    for (std::size_t i = lines[l].begin; i < lastInk; ++i) lineWidth += text.advance(i);
    double x = box.xMin;
    if (align == TextBox::Align::Center) x = box.xMin + (box.width() - lineWidth) * 0.5;
    if (align == TextBox::Align::Right) x = box.xMax - lineWidth;
    double lineTop = top + l * lineHeight;
    double baseline = lineTop + ascent;
    for (std::size_t i = lines[l].begin; i < end; ++i) {
      const Font::Glyph* g = text.font.glyph(chars[i].ch, text.size);
      double a = text.advance(i);
      TextBox::PlacedGlyph p;
      p.ch = chars[i].ch;
      p.charIndex = static_cast<int>(i);
      p.line = static_cast<int>(l);
      p.cell = {x, lineTop, x + a, lineTop + lineHeight};
      p.color = chars[i].color;
      // Without an image the ink stays empty and the texture null; the cell still counts for
      // measuring, and draw passes over it.
      if (g && g->texture) {
        p.ink = {x + g->box.xMin, baseline + g->box.yMin, x + g->box.xMax, baseline + g->box.yMax};
        p.uv = g->uv;
        p.texture = g->texture;
      }
      placed.push_back(p);
      x += a;
    }
  }
  return placed;
}

}  // namespace

void TextBox::relayout() const {
  dirty_ = false;
  placed_.clear();
  plain_.clear();
  lines_ = 0;
  std::vector<StyledChar> chars = parse(decodeUtf8(text_));
  // Filled before the font check, so plainText works without a font while the line count stays 0.
  for (const auto& c : chars) plain_.push_back(c.ch);
  if (!font_ || chars.empty()) return;

  const Shaping text{chars, *font_, pixelSize()};
  const Rect box = rect_.normalized();
  std::vector<LineRange> lines = breakLines(text, box.width(), wordBreak_);
  const double lineHeight = font_->lineHeight(text.size) * lineSpacing_;
  fitBox(lines, lineHeight, box.height());
  lines_ = static_cast<int>(lines.size());
  placed_ = placeGlyphs(text, lines, box, lineHeight, align_, valign_);
}

std::optional<Rect> TextBox::textBounds(int length) const {
  const auto& glyphs = layout();
  std::optional<Rect> r;
  for (const auto& g : glyphs) {
    // Glyphs are stored in rising charIndex, so the first one past the limit ends the search.
    // Newlines count too: in "ab\ncd" a length of 3 covers only 'a' and 'b', since 'c' has index
    // 3.
    if (length >= 0 && g.charIndex >= length) break;
    if (!r) {
      r = g.cell;
    } else {
      r->xMin = std::min(r->xMin, g.cell.xMin);
      r->yMin = std::min(r->yMin, g.cell.yMin);
      r->xMax = std::max(r->xMax, g.cell.xMax);
      r->yMax = std::max(r->yMax, g.cell.yMax);
    }
  }
  return r;
}

void TextBox::draw(DrawContext& context) const {
  const auto& glyphs = layout();
  // One batch per atlas page: group the quads of each page.
  std::vector<std::shared_ptr<Texture>> pagesSeen;
  for (const auto& g : glyphs) {
    if (g.texture && std::find(pagesSeen.begin(), pagesSeen.end(), g.texture) == pagesSeen.end())
      pagesSeen.push_back(g.texture);
  }
  for (const auto& page : pagesSeen) {
    std::vector<LocalVertex> vertices;
    std::vector<int> indices;
    for (const auto& g : glyphs) {
      if (g.texture != page) continue;
      // Indices count from this page's own vertices: its second glyph has base 4 and adds 4, 5, 6
      // and 4, 6, 7.
      int base = static_cast<int>(vertices.size());
      auto uv = uvCorners(g.uv);
      Vec2 pos[4] = {
          {g.ink.xMin, g.ink.yMin}, {g.ink.xMax, g.ink.yMin}, {g.ink.xMax, g.ink.yMax}, {g.ink.xMin, g.ink.yMax}};
      for (int i = 0; i < 4; ++i) vertices.push_back({pos[i], uv[i], g.color});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    context.triangles(page, vertices, indices);
  }
}

}  // namespace engine
