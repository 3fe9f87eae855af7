/*
 * Keeps an engine text box in step with the label's font, text, size and alignment, and draws that
 * box. Setters pass their values on to box_, while font_, text_, points_ and dpi_ keep copies for
 * later font requests and for fixScale. Fonts asked for by name go through the font manager to
 * showFont, which either sets the result or logs the error. The box's rectangle is the sole record
 * of the label's size, so the fitting methods measure through it and then write the result back
 * with setSize.
 */
#include "cv/display/TextLabel.h"

#include <cmath>

#include "cv/core/Framework.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/TextBox.h"

namespace cv {

TextLabel::TextLabel(Framework& framework) : DisplayObject(framework), box_(engine::TextBox::create()) {
  // It draws its box, which tells it of every change.
  drawsItselfAlike();
  box_->setDrawnBy(this);
}

TextLabel::~TextLabel() = default;

std::shared_ptr<TextLabel> TextLabel::create(Framework& framework, const TextLabelDef& def) {
  return make<TextLabel>(framework, def);
}

std::shared_ptr<TextLabel> TextLabel::create(Framework& framework, const std::string& text) {
  TextLabelDef def;
  def.text = text;
  return create(framework, def);
}

void TextLabel::init(const TextLabelDef& def) {
  DisplayObject::init();
  // The default font goes in first, so a definition's font that fails to load leaves this one in
  // place.
  showFont(framework().fontManager.request(DEFAULT_FONT, DEFAULT_TEXT_SIZE, DEFAULT_CHARCODES));
  setColor(engine::Color::white());
  // The size comes before the font, which is requested at it.
  setTextSize(def.textSize, def.textDpi);
  if (!def.font.empty()) setFont(def.font);
  if (!def.text.empty()) setText(def.text);
  if (def.size) setSize(def.size->x, def.size->y);
  setAlign(def.align, def.verticalAlign);
  setWordBreak(def.wordBreak);
}

void TextLabel::setSize(std::optional<double> width, std::optional<double> height) {
  // Both sides are read before the rectangle is replaced, so a missing one keeps its value. A 100
  // by 40 label spans -50 to 50 and -20 to 20.
  const double w = width.value_or(getWidth()), h = height.value_or(getHeight());
  box_->setRect({-w / 2, -h / 2, w / 2, h / 2});
}

void TextLabel::setTextSize(double points, std::optional<double> dpi) {
  points_ = points;
  dpi_ = dpi;
  box_->setTextSize(points, dpi.value_or(0));
}

void TextLabel::setText(const std::string& text) {
  text_ = text;
  box_->setString(text);
}

void TextLabel::setFont(const std::string& font) {
  showFont(framework().fontManager.request(font, points_, DEFAULT_CHARCODES, dpi_));
}

void TextLabel::showFont(const engine::Result<std::shared_ptr<Font>>& font) {
  if (font)
    setFont(*font);
  else
    framework().logger.error("TextLabel", font.error());
}

void TextLabel::setFont(const std::shared_ptr<Font>& font) {
  if (!font) return;
  // A bitmap font's glyphs are cut from its coloured pages and drawn like any deck, page pixel
  // times the label's colour, so its art shows its own colours (white keeps them as drawn).
  font_ = font;
  box_->setFont(font->engineFont);
}

void TextLabel::setAlign(engine::TextBox::Align horizontal, engine::TextBox::VAlign vertical) {
  box_->setAlignment(horizontal, vertical);
}

void TextLabel::setWordBreak(engine::TextBox::WordBreak mode) { box_->setWordBreak(mode); }

// The box itself does the measuring: its rectangle is swapped for a trial one, with a height far
// beyond ordinary text, and put back once the bounds are read. When the box reports no bounds, the
// callers leave the size alone.
std::optional<engine::Rect> TextLabel::measure(int length, double boxWidth) {
  const engine::Rect saved = box_->getRect();
  box_->setRect({0, 0, boxWidth, MAX_FIT_HEIGHT});
  auto bounds = box_->textBounds(length);
  box_->setRect(saved);
  return bounds;
}

// 30 becomes 32; 31 becomes 33, then 34; 30.5 becomes 32.5, then 33.5, since only an even whole
// number leaves fmod at zero.
double TextLabel::fitDimension(double measured) {
  const double v = measured + 2;
  return std::fmod(v, 2.0) == 0.0 ? v : v + 1;
}

void TextLabel::crop(int length) {
  if (auto b = measure(length, getWidth())) setSize(std::nullopt, b->height());
}

void TextLabel::fitSize(int length) {
  if (auto b = measure(length, MAX_FIT_WIDTH)) setSize(fitDimension(b->width()), fitDimension(b->height()));
}

void TextLabel::fitHeight(int length) {
  if (auto b = measure(length, getWidth())) setSize(std::nullopt, fitDimension(b->height()));
}

void TextLabel::fixScale() {
  const ViewMetrics& v = framework().viewMetrics();
  const double gx = v.globalScaleX, gy = v.globalScaleY;
  if (gx == 1) return;
  // At a global scale of 2, 24 points become 12 and a 200 wide box becomes 100, which the scale of
  // 2 brings back to 200. points_ keeps the divided size, so fonts requested by name afterwards
  // use it.
  setTextSize(points_ / gx);
  if (!text_.empty()) setText(text_);
  setSize(getWidth() / gx, getHeight() / gy);
  setScale(gx, gy);
}

void TextLabel::prepareGlyphs(const std::string& utf8) {
  if (font_ && font_->engineFont) font_->engineFont->preload(utf8, box_->pixelSize());
}

double TextLabel::getWidth() const { return std::abs(box_->getRect().width()); }
double TextLabel::getHeight() const { return std::abs(box_->getRect().height()); }
double TextLabel::getLeft() const { return box_->getRect().normalized().xMin; }
double TextLabel::getRight() const { return box_->getRect().normalized().xMax; }
double TextLabel::getTop() const { return box_->getRect().normalized().yMin; }
double TextLabel::getBottom() const { return box_->getRect().normalized().yMax; }

std::optional<engine::Rect> TextLabel::getBounds() const { return box_->getRect(); }

void TextLabel::draw(engine::DrawContext& context) const { box_->draw(context); }

namespace {
const SetterTable<TextLabel>& textLabelSetters() {
  static const SetterTable<TextLabel> table = [] {
    SetterTable<TextLabel> t;
    t.add("setText", [](TextLabel& o, std::span<const Value> a) { o.setText(argAt(a, 0).asString()); });
    t.add("setFont", [](TextLabel& o, std::span<const Value> a) {
      const Value& v = argAt(a, 0);
      if (v.isString())
        o.setFont(v.asString());
      else if (auto f = v.asObject<Font>())
        o.setFont(f);
    });
    t.add("setTextSize", [](TextLabel& o, std::span<const Value> a) {
      // A missing size keeps the current points, but a missing dpi clears the stored one.
      o.setTextSize(optNumber(a, 0).value_or(o.getTextSize().first), optNumber(a, 1));
    });
    return t;
  }();
  return table;
}
}  // namespace

bool TextLabel::callSetter(const std::string& name, std::span<const Value> args) {
  return textLabelSetters().call(*this, name, args) || DisplayObject::callSetter(name, args);
}

}  // namespace cv
