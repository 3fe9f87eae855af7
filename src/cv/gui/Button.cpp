/*
 * Runs a push or toggle button as a small state machine over touch events. touchIndex_ and
 * touching_ follow the finger that pressed, while selected_ holds the pressed state; doDownButton
 * and doUpButton flip it, so each change sends one BUTTON_DOWN or BUTTON_UP. A push button ends a
 * press with CLICK or CANCEL; a toggle button changes on touch down and sends neither.
 */
#include "cv/gui/Button.h"

#include "cv/display/NinePatch.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/StyleValue.h"
#include "engine/gfx/Texture.h"

namespace cv {

Button::Button(Framework& framework) : Component(framework) { themeName_ = "Button"; }

Button::~Button() = default;

std::shared_ptr<Button> Button::create(Framework& framework, const ButtonDef& def) {
  return make<Button>(framework, def);
}

void Button::init(const ButtonDef& def) {
  // The base init has to come first, because setText below writes to label_, which has no object
  // until createChildren has run.
  Component::init(def);
  setToggle(def.toggle);
  setSkinResizable(def.skinResizable);
  if (!def.text.empty()) setText(def.text);
  if (def.onClick) setOnClick(def.onClick);
  if (def.onButtonDown) setOnButtonDown(def.onButtonDown);
  if (def.onButtonUp) setOnButtonUp(def.onButtonUp);
}

void Button::createChildren() {
  background_ = StyleValue::makeSkin(framework(), getStyle("skinClass"), getStyle("skin").asString());
  label_ = TextLabel::create(framework());
  label_->setAlign(engine::TextBox::Align::Center, engine::TextBox::VAlign::Center);
  addChild(background_);
  addChild(label_);
  setSize(background_->getWidth(), background_->getHeight());
}

void Button::updateDisplay() {
  background_->setColor(StyleValue::color(getStyle("skinColor")));
  background_->setTextureOrLog(getStyle("skin").asString());
  label_->setColor(StyleValue::color(getStyle("textColor")));
  if (Value size = getStyle("textSize"); size.isNumber()) label_->setTextSize(size.asNumber());
  if (Value font = getStyle("font"); font.isString()) label_->setFont(Theme::fontPath(font.asString()));
  // With a fixed skin the button returns to the texture's size on each display update, overriding
  // a size set in between.
  if (!skinResizable_) {
    const auto& tex = background_->getTexture();
    setSize(static_cast<double>(tex->width()), static_cast<double>(tex->height()));
  }
}

void Button::resizeHandler(Event& e) {
  const double w = e.size.newWidth, h = e.size.newHeight;
  // Both children are placed by their centres: the skin covers the button, the label sits in
  // the padded inner rectangle.
  background_->setSize(w, h);
  background_->setPos(w / 2, h / 2);
  auto [left, top, right, bottom] = StyleValue::padding(getStyle("textPadding"));
  // For a 100 by 40 button with padding 20, 4, 10, 6 the label is 70 by 30, centred at (55, 19).
  // The max keeps padding wider than the button from giving a negative size.
  const double lw = std::max(0.0, w - left - right), lh = std::max(0.0, h - top - bottom);
  label_->setSize(lw, lh);
  label_->setPos(left + lw / 2, top + lh / 2);
}

void Button::setText(const std::string& text) {
  text_ = text;
  label_->setText(text);
}

void Button::setSkinResizable(bool value) {
  skinResizable_ = value;
  invalidateDisplay();
}

void Button::doDownButton() {
  // The guard makes a repeated call silent. The state changes before the event goes out, so
  // listeners see the new one.
  if (selected_) return;
  selected_ = true;
  setCurrentState(STATE_SELECTED);
  dispatchEvent(Event::BUTTON_DOWN);
}

void Button::doUpButton() {
  if (!selected_) return;
  selected_ = false;
  setCurrentState(STATE_NORMAL);
  dispatchEvent(Event::BUTTON_UP);
}

void Button::enabledChangedHandler(Event&) {
  if (isEnabled()) return;
  // Forgetting the finger means its later up or move no longer matches touchIndex_, so a button
  // disabled in mid-press gives no CLICK.
  touching_ = false;
  touchIndex_.reset();
}

void Button::release() {
  touching_ = false;
  touchIndex_.reset();
}

void Button::touchDownHandler(Event& e) {
  // A second finger on a held push button is ignored, and its event is not stopped.
  if (touching_ && !toggle_) return;
  e.stop();
  touchIndex_ = e.idx;
  touching_ = true;
  if (toggle_ && selected_) {
    doUpButton();
  } else {
    doDownButton();
  }
}

void Button::touchUpHandler(Event& e) {
  if (touchIndex_ != e.idx) return;
  e.stop();
  if (toggle_) {
    release();
    return;
  }
  if (!touching_) return;
  // Releasing first lets the listeners of BUTTON_UP, and then of CLICK, find the press already
  // over.
  release();
  doUpButton();
  dispatchEvent(Event::CLICK);
}

void Button::touchMoveHandler(Event& e) {
  if (touchIndex_ != e.idx) return;
  e.stop();
  if (hitTestWorld(e.x, e.y)) return;
  // Once outside, the finger is forgotten: sliding back in does not resume the press, and lifting
  // it gives no CLICK.
  release();
  if (toggle_) return;
  doUpButton();
  dispatchEvent(Event::CANCEL);
}

void Button::touchCancelHandler(Event&) {
  if (toggle_) return;
  // No finger index is compared here, so a cancel ends the press whichever touch it came from.
  release();
  doUpButton();
  dispatchEvent(Event::CANCEL);
}

namespace {
const SetterTable<Button>& buttonSetters() {
  static const SetterTable<Button> table = [] {
    SetterTable<Button> t;
    t.add("setText", [](Button& b, std::span<const Value> a) { b.setText(argAt(a, 0).asString()); });
    t.add("setToggle", [](Button& b, std::span<const Value> a) { b.setToggle(argAt(a, 0).asBool()); });
    t.add("setSkinResizable", [](Button& b, std::span<const Value> a) { b.setSkinResizable(argAt(a, 0).asBool()); });
    // A value that is not a callback is ignored.
    t.add("setOnClick", [](Button& b, std::span<const Value> a) {
      if (auto f = argAt(a, 0).asOpaque<EventCallback>()) b.setOnClick(*f);
    });
    t.add("setOnButtonDown", [](Button& b, std::span<const Value> a) {
      if (auto f = argAt(a, 0).asOpaque<EventCallback>()) b.setOnButtonDown(*f);
    });
    t.add("setOnButtonUp", [](Button& b, std::span<const Value> a) {
      if (auto f = argAt(a, 0).asOpaque<EventCallback>()) b.setOnButtonUp(*f);
    });
    return t;
  }();
  return table;
}
}  // namespace

// The button's own table is tried first; a name it does not handle goes on to Component.
bool Button::callSetter(const std::string& name, std::span<const Value> args) {
  return buttonSetters().call(*this, name, args) || Component::callSetter(name, args);
}

}  // namespace cv
