#pragma once
// A prop that lays out and draws text in a rectangle: alignment, line breaks at spaces or at any
// character, explicit newlines, and inline colour tags.
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/Prop.h"

namespace engine {

// Colour tags: "<c:RRGGBB>" or "<c:RRGGBBAA>" starts a colour (hexadecimal), "</c>" or "</>"
// ends it and goes back to the previous one; "<<" writes a literal "<". Any other "<" is text.
class TextBox : public Prop {
public:
  TextBox() { drawsItselfAlike(); }
  enum class Align { Left, Center, Right };
  enum class VAlign { Top, Center, Bottom };
  // Where lines may break: at spaces (words stay whole unless one is wider than the box), or
  // after any character (languages without spaces).
  enum class WordBreak { Word, Char };

  // One laid-out glyph, for measurement and tests.
  struct PlacedGlyph {
    char32_t ch = 0;
    int charIndex = 0;  // index among the visible characters of the text (tags removed)
    int line = 0;       // line number from 0
    Rect cell;          // pen advance by line height: what measurement uses
    Rect ink;           // the glyph image (empty for spaces)
    Rect uv;
    std::shared_ptr<Texture> texture;
    Color color;
  };

  // An empty text box with a zero rectangle.
  static std::shared_ptr<TextBox> create();

  // The text, with colour tags.
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // The font (none draws nothing).
  void setFont(std::shared_ptr<Font> font);
  const std::shared_ptr<Font>& getFont() const { return font_; }
  // Text size in points at the dpi (72 when 0): the pixel size is points * dpi / 72, rounded.
  virtual void setTextSize(double points, double dpi = 0.0);
  double getTextPoints() const { return points_; }
  // The glyph size in local units.
  int pixelSize() const;
  // The layout rectangle in local units (y down).
  void setRect(const Rect& rect);
  const Rect& getRect() const { return rect_; }
  // Alignment in the rectangle.
  void setAlignment(Align horizontal, VAlign vertical);
  Align getAlign() const { return align_; }
  VAlign getVAlign() const { return valign_; }
  // The break mode.
  void setWordBreak(WordBreak mode);
  WordBreak getWordBreak() const { return wordBreak_; }
  // Extra factor on the line height (1 by default).
  void setLineSpacing(double factor);

  // The laid-out characters: the lines that fit in the rectangle's height (always the first).
  const std::vector<PlacedGlyph>& layout() const;
  // The number of laid-out lines.
  int lineCount() const;
  // The bounding rectangle of the first length visible characters (all when negative) as laid
  // out, in local units; none when there is nothing to measure.
  std::optional<Rect> textBounds(int length = -1) const;
  // The visible characters of the text, tags removed.
  std::u32string plainText() const;

  // The prop that draws this box as part of its own draw (a label holding it), told of every
  // change of the box as the box itself is; none by default. It must outlive the box.
  void setDrawnBy(const Prop* prop) { drawnBy_ = prop; }

  // The rectangle.
  std::optional<Rect> getBounds() const override;
  void draw(DrawContext& context) const override;

private:
  void invalidate() {
    dirty_ = true;
    changed();
    if (drawnBy_) drawnBy_->changed();
  }
  // Lays the text out in three steps: break it into lines, keep the lines that fit the box,
  // place the glyphs of those lines.
  void relayout() const;

  std::string text_;
  std::shared_ptr<Font> font_;
  double points_ = 24.0;
  double dpi_ = 0.0;
  Rect rect_;
  Align align_ = Align::Left;
  VAlign valign_ = VAlign::Top;
  WordBreak wordBreak_ = WordBreak::Word;
  double lineSpacing_ = 1.0;
  const Prop* drawnBy_ = nullptr;
  mutable bool dirty_ = true;
  mutable std::vector<PlacedGlyph> placed_;
  mutable std::u32string plain_;
  mutable int lines_ = 0;
};

}  // namespace engine
