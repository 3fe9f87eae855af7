/*
 * Turns the touch that holds the stick into a knob position and a change event. The touch handlers
 * map the world point into the stick's own coordinates and pass it to updateKnob, which asks the
 * current mode for a location, moves the knob and dispatches the change. touchDown_ and
 * touchIndex_ tie the stick to one touch at a time. All the geometry is measured from half the
 * component's size, which updateDisplay takes from the base, so the display must be validated
 * before the knob is centred.
 */
#include "cv/gui/Joystick.h"

#include <cmath>

#include "cv/display/Sprite.h"
#include "cv/gui/StyleValue.h"
#include "engine/gfx/Affine2.h"

namespace cv {

using engine::Vec2;

Joystick::Joystick(Framework& framework) : Component(framework) { themeName_ = "Joystick"; }

Joystick::~Joystick() = default;

std::shared_ptr<Joystick> Joystick::create(Framework& framework, const JoystickDef& def) {
  return make<Joystick>(framework, def);
}

void Joystick::init(const JoystickDef& def) {
  Component::init(def);
  setStickMode(def.stickMode);
  // An empty callback leaves the listener alone.
  if (def.onStickChanged) setOnStickChanged(def.onStickChanged);
  centreAtOnce();
}

void Joystick::centreAtOnce() {
  validateDisplay();
  setCenterKnob();
}

void Joystick::createChildren() {
  base_ = Sprite::create(framework(), getStyle("baseSkin").asString());
  knob_ = Sprite::create(framework(), getStyle("knobSkin").asString());
  base_->setLeft(0);
  base_->setTop(0);
  knob_->setLeft(0);
  knob_->setTop(0);
  addChild(base_);
  addChild(knob_);
}

// The size is read last, so it comes from the base with its current skin.
void Joystick::updateDisplay() {
  base_->setColor(StyleValue::color(getStyle("baseColor")));
  knob_->setColor(StyleValue::color(getStyle("knobColor")));
  base_->setTextureOrLog(getStyle("baseSkin").asString());
  knob_->setTextureOrLog(getStyle("knobSkin").asString());
  setSize(base_->getWidth(), base_->getHeight());
}

// Any mode string other than "digital" behaves as analog.
Vec2 Joystick::getKnobNewLoc(double x, double y) const {
  return stickMode_ == MODE_DIGITAL ? getKnobNewLocForDigital(x, y) : getKnobNewLocForAnalog(x, y);
}

// With a 100 by 100 base, a touch at (150, 50) has cosA 1 and sinA 0 and gives (100, 50); one at
// (70, 50) is within range and stays as it is.
Vec2 Joystick::getKnobNewLocForAnalog(double x, double y) const {
  const Vec2 c = getCenterLoc();
  const double dx = x - c.x, dy = y - c.y, d = std::hypot(dx, dy);
  // A touch exactly on the centre has no direction; dividing by d would give NaN.
  if (d == 0) return c;
  // The ellipse inscribed in the base, along the touch's direction.
  const double cosA = std::abs(dx) / d, sinA = std::abs(dy) / d;
  return {std::clamp(x, c.x - c.x * cosA, c.x + c.x * cosA), std::clamp(y, c.y - c.y * sinA, c.y + c.y * sinA)};
}

Vec2 Joystick::getKnobNewLocForDigital(double x, double y) const {
  const Vec2 c = getCenterLoc();
  const double r = rangeOfCenterRate_;
  // With a 100 by 100 base and a rate of 0.5, the dead zone is 25 to 75 on both axes, edges
  // excluded.
  if (x > c.x - c.x * r && x < c.x + c.x * r && y > c.y - c.y * r && y < c.y + c.y * r) return c;
  // Compared without angles, so a point on a diagonal goes up or down exactly.
  if (std::abs(x - c.x) > std::abs(y - c.y)) return {x < c.x ? 0.0 : getWidth(), c.y};
  return {c.x, y < c.y ? 0.0 : getHeight()};
}

// On a base 100 wide, x = 75 gives 0.5 and x = 0 gives -1. A stick without size gives 0 instead of
// dividing by zero.
Vec2 Joystick::getKnobInputRate(double x, double y) const {
  const Vec2 c = getCenterLoc();
  return {c.x != 0 ? (x - c.x) / c.x : 0.0, c.y != 0 ? (y - c.y) / c.y : 0.0};
}

std::string Joystick::getStickDirection() const {
  const Vec2 k = knob_->getLoc(), c = getCenterLoc();
  if (k.x == c.x && k.y == c.y) return STICK_CENTER;
  if (std::abs(k.y - c.y) < std::abs(k.x - c.x)) return k.x < c.x ? STICK_LEFT : STICK_RIGHT;
  return k.y < c.y ? STICK_TOP : STICK_BOTTOM;
}

void Joystick::updateKnob(double x, double y) {
  const Vec2 old = knob_->getLoc();
  const Vec2 now = getKnobNewLoc(x, y);
  // A touch that moves but leaves the knob where it is, as along one digital edge, sends nothing.
  if (old.x == now.x && old.y == now.y) return;
  // The knob moves before the dispatch because getStickDirection reads its location.
  knob_->setLoc(now.x, now.y);
  const Vec2 oldRate = getKnobInputRate(old.x, old.y), newRate = getKnobInputRate(now.x, now.y);
  dispatchEvent(changeEvent_, StickChange{oldRate.x, oldRate.y, newRate.x, newRate.y, getStickDirection(), touchDown_});
}

void Joystick::setCenterKnob() {
  const Vec2 c = getCenterLoc();
  knob_->setLoc(c.x, c.y);
}

Vec2 Joystick::toStick(double worldX, double worldY) const {
  return worldTransform().inverse().apply({worldX, worldY});
}

void Joystick::touchDownHandler(Event& e) {
  if (touchDown_) return;
  const Vec2 p = toStick(e.x, e.y);
  // Set before updateKnob, so the event already reports the stick as held.
  touchDown_ = true;
  touchIndex_ = e.idx;
  updateKnob(p.x, p.y);
}

void Joystick::touchMoveHandler(Event& e) {
  if (!touchDown_ || touchIndex_ != e.idx) return;
  const Vec2 p = toStick(e.x, e.y);
  updateKnob(p.x, p.y);
}

void Joystick::touchUpHandler(Event& e) {
  if (!touchDown_ || touchIndex_ != e.idx) return;
  // Cleared first, so the event for the return to the centre reports the stick as released.
  touchDown_ = false;
  touchIndex_.reset();
  const Vec2 c = getCenterLoc();
  updateKnob(c.x, c.y);
}

void Joystick::touchCancelHandler(Event&) {
  touchDown_ = false;
  touchIndex_.reset();
  setCenterKnob();
}

namespace {
const SetterTable<Joystick>& joystickSetters() {
  static const SetterTable<Joystick> table = [] {
    SetterTable<Joystick> t;
    t.add("setStickMode", [](Joystick& j, std::span<const Value> a) { j.setStickMode(argAt(a, 0).asString()); });
    // A value that is not a callback is ignored.
    t.add("setOnStickChanged", [](Joystick& j, std::span<const Value> a) {
      if (auto f = argAt(a, 0).asOpaque<EventCallback>()) j.setOnStickChanged(*f);
    });
    return t;
  }();
  return table;
}
}  // namespace

// The stick's own setters are tried first, then the component's.
bool Joystick::callSetter(const std::string& name, std::span<const Value> args) {
  return joystickSetters().call(*this, name, args) || Component::callSetter(name, args);
}

}  // namespace cv
