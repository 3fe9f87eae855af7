#pragma once
// The framework's text: a display object drawing an engine text box, with a default font, size
// and colour, alignment, sizing to its text, and a scale fix that renders the glyphs at
// the device's resolution while keeping the text's size in the world.
#include <memory>
#include <optional>
#include <string>

#include "cv/display/DisplayObject.h"
#include "cv/display/Resizable.h"
#include "engine/core/Result.h"
#include "engine/gfx/TextBox.h"

namespace cv {

struct Font;

// What a text label is made with, and the defaults of each field.
struct TextLabelDef {
  std::string text;
  // A font name or path; empty: the default font.
  std::string font;
  // The size in points, and the dpi (none: the engine's own).
  double textSize = 24;
  std::optional<double> textDpi;
  // The box (none: empty until sized).
  std::optional<engine::Vec2> size;
  engine::TextBox::Align align = engine::TextBox::Align::Left;
  engine::TextBox::VAlign verticalAlign = engine::TextBox::VAlign::Top;
  engine::TextBox::WordBreak wordBreak = engine::TextBox::WordBreak::Word;
};

class TextLabel : public DisplayObject, public Resizable {
public:
  static constexpr const char* DEFAULT_FONT = "fonts/arial-rounded.ttf";
  static constexpr const char* DEFAULT_CHARCODES =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?()&/-";
  static constexpr double DEFAULT_TEXT_SIZE = 24;
  static constexpr double MAX_FIT_WIDTH = 10000000;
  static constexpr double MAX_FIT_HEIGHT = 10000000;

  explicit TextLabel(Framework& framework);
  ~TextLabel() override;
  // A white label of the definition.
  static std::shared_ptr<TextLabel> create(Framework& framework, const TextLabelDef& def = {});
  // A label showing the text.
  static std::shared_ptr<TextLabel> create(Framework& framework, const std::string& text);
  void init(const TextLabelDef& def);

  // A missing side keeps its value; the box is centred on the location.
  void setSize(std::optional<double> width, std::optional<double> height) override;
  // The size in points (and dpi, 0 for none).
  void setTextSize(double points, std::optional<double> dpi = {});
  std::pair<double, std::optional<double>> getTextSize() const { return {points_, dpi_}; }
  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  // A font name or path (a bitmap font's among them), requested at the current size with the
  // default characters. A font that cannot be loaded is logged and the current one stays.
  void setFont(const std::string& font);
  void setFont(const std::shared_ptr<Font>& font);
  const std::shared_ptr<Font>& getFont() const { return font_; }
  void setAlign(engine::TextBox::Align horizontal, engine::TextBox::VAlign vertical);
  // Breaking within words or at spaces.
  void setWordBreak(engine::TextBox::WordBreak mode);

  // Sets the height to that of the first length characters.
  void crop(int length);
  // Sizes the box to the text (the first length characters; all when negative): the measured
  // size plus 2, each raised by 1 unless an even whole number.
  void fitSize(int length = -1);
  // The same for the height alone, at the current width.
  void fitHeight(int length = -1);
  // At a global scale other than 1: text size and box divided by the global scale, the scale
  // multiplied by it, so the text keeps its size on screen with glyphs at device resolution.
  void fixScale();
  // Makes the glyphs of the UTF-8 characters at the size the label draws (after fixScale, the
  // device size), so that a text of them set later draws from the font's pages as they are.
  void prepareGlyphs(const std::string& utf8);

  // The box's own size and edges (relative to the location: a label 100 wide answers -50, 50).
  double getWidth() const override;
  double getHeight() const override;
  double getLeft() const override;
  double getRight() const override;
  double getTop() const override;
  double getBottom() const override;

  // One side of a fitted box: the measured length plus 2, raised by 1 unless an even whole number.
  static double fitDimension(double measured);

  // The engine text box drawn.
  engine::TextBox& textBox() const { return *box_; }

  std::optional<engine::Rect> getBounds() const override;
  void draw(engine::DrawContext& context) const override;
  bool callSetter(const std::string& name, std::span<const Value> args) override;

private:
  void showFont(const engine::Result<std::shared_ptr<Font>>& font);
  std::optional<engine::Rect> measure(int length, double boxWidth);

  std::shared_ptr<engine::TextBox> box_;
  std::shared_ptr<Font> font_;
  std::string text_;
  double points_ = DEFAULT_TEXT_SIZE;
  std::optional<double> dpi_;
};

}  // namespace cv
