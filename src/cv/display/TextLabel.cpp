#include "cv/display/TextLabel.h"

#include <cmath>

#include "cv/core/Framework.h"
#include "engine/gfx/TextBox.h"

namespace cv {

TextLabel::TextLabel(Framework& framework) : DisplayObject(framework), box_(engine::TextBox::create()) {
  // It draws its box, which tells it of every change.
  drawsItselfAlike();
  box_->setDrawnBy(this);
}

TextLabel::~TextLabel() = default;

std::shared_ptr<TextLabel> TextLabel::create(Framework& framework, const ParamTable& params) {
  return make<TextLabel>(framework, params);
}

std::shared_ptr<TextLabel> TextLabel::create(Framework& framework, const std::string& text) {
  return create(framework, ParamTable{{"text", text}});
}

void TextLabel::init(const ParamTable& params) {
  DisplayObject::init(params);
  showFont(framework().fontManager.request(DEFAULT_FONT, DEFAULT_TEXT_SIZE, DEFAULT_CHARCODES));
  setTextSize(DEFAULT_TEXT_SIZE);
  setColor(engine::Color::white());
  copyParams(params);
}

void TextLabel::setSize(std::optional<double> width, std::optional<double> height) {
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

void TextLabel::setAlign(const std::string& horizontal, const std::string& vertical) {
  engine::TextBox::Align h = engine::TextBox::Align::Left;
  engine::TextBox::VAlign v = engine::TextBox::VAlign::Top;
  if (horizontal == "center") h = engine::TextBox::Align::Center;
  if (horizontal == "right") h = engine::TextBox::Align::Right;
  if (vertical == "center") v = engine::TextBox::VAlign::Center;
  if (vertical == "bottom") v = engine::TextBox::VAlign::Bottom;
  box_->setAlignment(h, v);
}

void TextLabel::setWordBreak(const std::string& mode) {
  box_->setWordBreak(mode == "char" ? engine::TextBox::WordBreak::Char : engine::TextBox::WordBreak::Word);
}

std::optional<engine::Rect> TextLabel::measure(int length, double boxWidth) {
  const engine::Rect saved = box_->getRect();
  box_->setRect({0, 0, boxWidth, MAX_FIT_HEIGHT});
  auto bounds = box_->textBounds(length);
  box_->setRect(saved);
  return bounds;
}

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
  setTextSize(points_ / gx);
  if (!text_.empty()) setText(text_);
  setSize(getWidth() / gx, getHeight() / gy);
  setScale(gx, gy);
}

double TextLabel::getWidth() const { return std::abs(box_->getRect().width()); }
double TextLabel::getHeight() const { return std::abs(box_->getRect().height()); }
double TextLabel::getLeft() const { return box_->getRect().normalized().xMin; }
double TextLabel::getRight() const { return box_->getRect().normalized().xMax; }
double TextLabel::getTop() const { return box_->getRect().normalized().yMin; }
double TextLabel::getBottom() const { return box_->getRect().normalized().yMax; }

std::optional<engine::Rect> TextLabel::getBounds() const { return box_->getRect(); }

void TextLabel::draw(engine::DrawContext& context) const { box_->draw(context); }

bool TextLabel::callSetter(const std::string& name, std::span<const Value> args) {
  if (name == "setText") {
    setText(argAt(args, 0).asString());
    return true;
  }
  if (name == "setFont") {
    const Value& v = argAt(args, 0);
    if (v.isString())
      setFont(v.asString());
    else if (auto f = v.asObject<Font>())
      setFont(f);
    return true;
  }
  if (name == "setTextSize") {
    setTextSize(optNumber(args, 0).value_or(points_), optNumber(args, 1));
    return true;
  }
  if (name == "setAlign") {
    setAlign(argAt(args, 0).asString(), argAt(args, 1).asString());
    return true;
  }
  if (name == "setWordBreak") {
    setWordBreak(argAt(args, 0).asString());
    return true;
  }
  return DisplayObject::callSetter(name, args);
}

}  // namespace cv
