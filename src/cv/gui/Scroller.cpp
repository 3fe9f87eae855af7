/*
 * Scrolls by moving the whole component inside its parent. While a touch holds it,
 * touchMoveHandler turns each movement into a force and moves by it; after the release,
 * updateScroll, run from the framework's loop, goes on moving with the force that is left and
 * shrinks it on every run. When the scroller has come to rest outside its bounds, the same loop
 * starts an animation back inside. touchDownFlag_ keeps the loop from moving the scroller during a
 * touch, and the bounds are worked out afresh from the parent's size on each use.
 */
#include "cv/gui/Scroller.h"

#include <algorithm>
#include <cmath>

#include "cv/core/Framework.h"
#include "cv/display/Animation.h"
#include "cv/display/Graphics.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/layout/BaseLayout.h"

namespace cv {

namespace {
constexpr double kOutOfBoundsRate = 0.35;
constexpr double kReturnSeconds = 0.5;
constexpr double kBarWait = 1.0;
constexpr double kBarFade = 1.5;
}  // namespace

Scroller::Scroller(Framework& framework) : Component(framework) { themeName_ = "Scroller"; }

// Stops the animations here too, for a scroller destroyed without dispose().
Scroller::~Scroller() {
  if (anim_) anim_->stop();
  if (scrollToAnimation_) scrollToAnimation_->stop();
}

std::shared_ptr<Scroller> Scroller::create(Framework& framework, const ScrollerDef& def) {
  return make<Scroller>(framework, def);
}

void Scroller::init(const ScrollerDef& def) {
  // The switches are plain fields, set before the component's fields place the scroller.
  setAutoResizing(def.autoResizing);
  setHScrollEnabled(def.hScrollEnabled);
  setVScrollEnabled(def.vScrollEnabled);
  setHBounceEnabled(def.hBounceEnabled);
  setVBounceEnabled(def.vBounceEnabled);
  setScrollBarsEnabled(def.scrollBarsEnabled);
  setFriction(def.friction);
  Component::init(def);
  std::weak_ptr<Scroller> weak = std::static_pointer_cast<Scroller>(self());
  // The loop holds the scroller weakly, so it does not keep it alive, and it ends by itself when
  // the scroller is gone.
  framework().executors.callLoop([weak]() {
    auto s = weak.lock();
    if (!s || s->disposed_) return true;  // a disposed scroller's loop ends
    s->updateScroll();
    return false;
  });
}

// The share of a movement that is kept at distance d outside the bounds: about 0.25 at d = 8.
// Below 1 the formula would exceed 1 and speed the pull up, so it is capped.
double Scroller::attenuation(double d) {
  if (d == 0) return 1;
  return std::min(1.0, 1.0 / std::pow(d, 0.667));
}

// With a minimum of 0.1 and a maximum of 100, 0.05 becomes 0, -250 becomes -100 and 0.1 itself is
// kept. A disabled axis gets 0 whatever the input.
void Scroller::setScrollingForce(double x, double y) {
  auto clampAxis = [](bool enabled, double v, double minimum, double maximum) {
    if (!enabled) return 0.0;
    if (v > -minimum && v < minimum) return 0.0;
    if (v < -maximum) return -maximum;
    if (v > maximum) return maximum;
    return v;
  };
  forceX_ = clampAxis(hScrollEnabled_, x, minForceX_, maxForceX_);
  forceY_ = clampAxis(vScrollEnabled_, y, minForceY_, maxForceY_);
}

void Scroller::setMaxScrollingForce(double x, double y) {
  maxForceX_ = x;
  maxForceY_ = y;
}

void Scroller::setMinScrollingForce(double x, double y) {
  minForceX_ = x;
  minForceY_ = y;
}

// The range the scroller's location may take. A scroller 1000 wide in a parent 300 wide runs from
// -700 (right end showing) to 0 (left end showing). Without a parent there is no room to move.
Scroller::Bounds Scroller::scrollBoundaries() const {
  auto parent = getParentObject();
  if (!parent) return {0, 0, 0, 0};
  Bounds b{parent->getWidth() - getWidth(), parent->getHeight() - getHeight(), 0, 0};
  // Under a global scale the range widens on both sides by the amounts fixScale stored.
  if (framework().viewMetrics().globalScaleX != 1) {
    b.minX -= fixScaleAdjustX_;
    b.maxX += fixScaleAdjustX_;
    b.minY -= fixScaleAdjustY_;
    b.maxY += fixScaleAdjustY_;
  }
  return b;
}

bool Scroller::isPositionOutOfBounds(double left, double top) const {
  const Bounds b = scrollBoundaries();
  return left < b.minX || left > b.maxX || top < b.minY || top > b.maxY;
}

// The inner max keeps the upper limit from falling below the lower one, which std::clamp requires;
// a scroller smaller than its parent is held at the minimum.
engine::Vec2 Scroller::clipScrollPosition(double left, double top) const {
  const Bounds b = scrollBoundaries();
  return {std::clamp(left, b.minX, std::max(b.minX, b.maxX)), std::clamp(top, b.minY, std::max(b.minY, b.maxY))};
}

void Scroller::moveBy(double dx, double dy) {
  const engine::Vec2 p = getLoc();
  setLoc(p.x + dx, p.y + dy, getLocZ());
}

// An axis that bounces may stay outside for now, and updateScroll brings it back later; an axis
// that does not is clipped at once.
void Scroller::ajustScrollPosition() {
  const engine::Vec2 p = getLoc();
  const engine::Vec2 clipped = clipScrollPosition(p.x, p.y);
  setLoc(hBounceEnabled_ ? p.x : clipped.x, vBounceEnabled_ ? p.y : clipped.y, getLocZ());
}

// Sizes the scroller to its content, but never below its parent. Children whose right edges are at
// 200 and 500 in a parent 320 wide give 500; the first child alone gives 320.
void Scroller::ajustScrollSize() {
  if (!autoResizing_) return;
  double w = 0, h = 0;
  Children content;
  for (const auto& c : getChildren()) {
    // The background shape is sized from the scroller itself, so it is no content.
    if (c == getBackgroundShape()) continue;
    content.push_back(c);
    w = std::max(w, c->getRight());
    h = std::max(h, c->getBottom());
  }
  // A size reported by the layout replaces the measured one; without one the children's edges
  // stand.
  if (const auto& layout = getLayout()) {
    if (auto size = layout->getLayoutSize(content)) {
      w = size->x;
      h = size->y;
    }
  }
  auto parent = getParentObject();
  w = std::max(w, parent ? parent->getWidth() : 0.0);
  h = std::max(h, parent ? parent->getHeight() : 0.0);
  setSize(w, h);
}

void Scroller::scrollTo(double x, double y, double sec, std::optional<engine::EaseType> mode,
                        std::function<void()> callback) {
  // Clipped even where bouncing is enabled, so a requested scroll does not aim outside the bounds.
  const engine::Vec2 target = clipScrollPosition(x, y);
  // An earlier scroll must end first, or two animations would drive the same location.
  stopAnimation();
  scrollToAnimation_ = Animation::create(framework(), self(), sec, mode.value_or(engine::EaseType::SharpEaseIn));
  scrollToAnimation_->seekLoc(target.x, target.y, 0);
  scrollToAnimation_->play([callback = std::move(callback)](Animation&, PlayContext&) {
    if (callback) callback();
  });
}

bool Scroller::isAnimating() const { return scrollToAnimation_ && scrollToAnimation_->isRunning(); }

void Scroller::stopAnimation() {
  if (scrollToAnimation_) scrollToAnimation_->stop();
}

void Scroller::setParent(const std::shared_ptr<engine::Prop>& parent) {
  Component::setParent(parent);
  // The parent's size is the lower limit of the scroller's own, so a new parent calls for a new
  // measurement.
  ajustScrollSize();
}

void Scroller::updateLayout() {
  Component::updateLayout();
  // Measured after the base class has laid out the children, when their edges are up to date.
  ajustScrollSize();
}

void Scroller::updateScroll() {
  if (touchDownFlag_) return;
  const engine::Vec2 p = getLoc();
  if (!isScrolling()) {
    // The isAnimating check lets a running scroll finish instead of starting a new return on each
    // run.
    if (!isAnimating() && isPositionOutOfBounds(p.x, p.y)) {
      const engine::Vec2 target = clipScrollPosition(p.x, p.y);
      scrollTo(target.x, target.y, kReturnSeconds, engine::EaseType::SoftEaseIn);
    }
    return;
  }
  // With friction 0.1 a force of 10 becomes 9, then 8.1. Starting out of bounds, the same 10 drops
  // to 3.15, so an overshoot dies out quickly.
  double rate = 1 - friction_;
  if (isPositionOutOfBounds(p.x, p.y)) rate *= kOutOfBoundsRate;
  moveBy(forceX_, forceY_);
  // Going through setScrollingForce turns a force below the minimum into exactly 0, so the glide
  // ends instead of shrinking on and on.
  setScrollingForce(forceX_ * rate, forceY_ * rate);
  ajustScrollPosition();
}

void Scroller::touchDownHandler(Event& e) {
  if (touchDownFlag_) return;
  // A new touch stops both the glide and, below, any running scroll, so the content halts under
  // the finger.
  forceX_ = 0;
  forceY_ = 0;
  touchDownFlag_ = true;
  touchDownIndex_ = e.idx;
  wasMoving_ = false;
  stopAnimation();
  if (scrollBarsEnabled_) fadeScrollBars();
}

void Scroller::touchMoveHandler(Event& e) {
  // Only the touch that began the scroll moves it, and only while the scroller is on a layer.
  if (!touchDownFlag_ || !touchDownIndex_ || e.idx != *touchDownIndex_ || !getLayer()) return;
  wasMoving_ = true;
  setScrollingForce(e.moveX, e.moveY);
  const Bounds b = scrollBoundaries();
  // Content that fits its parent on an axis has nowhere to scroll on it: it does not move.
  if (b.minX == b.maxX) forceX_ = 0;
  if (b.minY == b.maxY) forceY_ = 0;
  // Resistance is applied to these copies only; the forces keep their full value for the glide
  // after the release.
  double mx = forceX_, my = forceY_;
  const engine::Vec2 p = getLoc();
  const double nx = p.x + mx, ny = p.y + my;
  // The resistance grows with how far the new position lies from the nearest point inside the
  // bounds; one distance serves both axes, so a corner pull resists on each.
  const engine::Vec2 clipped = clipScrollPosition(nx, ny);
  const double d = std::hypot(nx - clipped.x, ny - clipped.y);
  // At x = -695 with a minimum of -700, a move of -10 ends 5 outside and shrinks to about -3.4.
  // Without bounce the whole step is dropped.
  if (nx < b.minX || nx > b.maxX) mx = hBounceEnabled_ ? mx * attenuation(d) : 0;
  if (ny < b.minY || ny > b.maxY) my = vBounceEnabled_ ? my * attenuation(d) : 0;
  moveBy(mx, my);
}

void Scroller::touchUpHandler(Event& e) {
  if (!touchDownFlag_ || !touchDownIndex_ || e.idx != *touchDownIndex_) return;
  // The forces are left standing, and the next updateScroll carries on from them.
  touchDownFlag_ = false;
  wasMoving_ = false;
}

void Scroller::touchCancelHandler(Event& e) {
  if (!touchDownFlag_ || !touchDownIndex_ || e.idx != *touchDownIndex_) return;
  wasMoving_ = false;
  touchDownFlag_ = false;
  touchDownIndex_.reset();
}

void Scroller::fadeScrollBars() {
  auto layer = getLayer();
  if (!layer) return;
  const ViewMetrics& v = framework().viewMetrics();
  const double viewW = layer->getWidth() * v.scaleX * v.globalScaleX;
  const double viewH = layer->getHeight() * v.scaleY * v.globalScaleY;
  const double thickness = v.adjust(5);
  const double sx = v.scrollBarScale * v.gfxScaleX;
  const double sy = v.gfxScaleY;
  // Made on the first fade that finds a layer, then reused until dispose().
  if (!bar_) {
    bar_ = Sprite::create(framework(), SCROLL_BAR_TEXTURE);
    bar_->setLayer(layer);
  }
  auto fade = [this]() {
    // A new fade replaces the running one, so an old fade never darkens a bar shown anew.
    if (anim_) anim_->stop();
    anim_ = Animation::create(framework(), bar_);
    anim_->wait(kBarWait).seekColor(0, 0, 0, 0, kBarFade).play();
  };
  if (hScrollEnabled_) {
    bar_->setScl(sx, sy);
    bar_->setColor(1, 1, 1, 1);
    bar_->setRot(90);
    bar_->setLoc(0, viewH / 2 - thickness - v.adjust(5));
    fade();
  }
  if (vScrollEnabled_) {
    bar_->setColor(1, 1, 1, 1);
    bar_->setScl(sx, sy);
    bar_->setLoc((viewW - thickness) / 2, 0);
    fade();
  }
}

void Scroller::setScrollBarsEnabled(bool value) {
  scrollBarsEnabled_ = value;
  // Before the first touch there may be no bar; the flag alone then decides whether one is made.
  if (bar_) bar_->setVisible(value);
}

// The stored amount also widens the bounds, so an adjustment of 20 puts the scroller at 20, which
// is then the upper limit of that axis. Without a global scale nothing changes.
void Scroller::fixScale(double adjust, bool horizontal) {
  if (framework().viewMetrics().globalScaleX == 1) return;
  if (horizontal) {
    fixScaleAdjustX_ = adjust;
    setLoc(adjust, 0, getLocZ());
  } else {
    fixScaleAdjustY_ = adjust;
    setLoc(0, adjust, getLocZ());
  }
}

void Scroller::dispose() {
  // Tells the loop to end on its next run, even if something still holds the scroller.
  disposed_ = true;
  Component::dispose();
  stopAnimation();
  if (anim_) anim_->stop();
  // The bar is placed on the layer directly and is not a child, so it has to be disposed of here.
  if (bar_) {
    bar_->dispose();
    bar_.reset();
  }
}

namespace {
double num(std::span<const Value> a, std::size_t i, double def) { return optNumber(a, i).value_or(def); }

const SetterTable<Scroller>& scrollerSetters() {
  static const SetterTable<Scroller> table = [] {
    SetterTable<Scroller> t;
    t.add("setAutoResizing", [](Scroller& s, std::span<const Value> a) { s.setAutoResizing(argAt(a, 0).asBool()); });
    t.add("setHScrollEnabled",
          [](Scroller& s, std::span<const Value> a) { s.setHScrollEnabled(argAt(a, 0).asBool()); });
    t.add("setVScrollEnabled",
          [](Scroller& s, std::span<const Value> a) { s.setVScrollEnabled(argAt(a, 0).asBool()); });
    t.add("setHBounceEnabled",
          [](Scroller& s, std::span<const Value> a) { s.setHBounceEnabled(argAt(a, 0).asBool()); });
    t.add("setVBounceEnabled",
          [](Scroller& s, std::span<const Value> a) { s.setVBounceEnabled(argAt(a, 0).asBool()); });
    t.add("setScrollBarsEnabled",
          [](Scroller& s, std::span<const Value> a) { s.setScrollBarsEnabled(argAt(a, 0).asBool()); });
    t.add("setFriction", [](Scroller& s, std::span<const Value> a) { s.setFriction(num(a, 0, s.getFriction())); });
    t.add("setScrollingForce",
          [](Scroller& s, std::span<const Value> a) { s.setScrollingForce(num(a, 0, 0), num(a, 1, 0)); });
    // A missing number keeps the current limit of its axis, so one argument changes x alone;
    // setScrollingForce above takes 0 instead.
    t.add("setMaxScrollingForce", [](Scroller& s, std::span<const Value> a) {
      const engine::Vec2 m = s.getMaxScrollingForce();
      s.setMaxScrollingForce(num(a, 0, m.x), num(a, 1, m.y));
    });
    t.add("setMinScrollingForce", [](Scroller& s, std::span<const Value> a) {
      const engine::Vec2 m = s.getMinScrollingForce();
      s.setMinScrollingForce(num(a, 0, m.x), num(a, 1, m.y));
    });
    return t;
  }();
  return table;
}
}  // namespace

bool Scroller::callSetter(const std::string& name, std::span<const Value> args) {
  if (scrollerSetters().call(*this, name, args)) return true;
  return Component::callSetter(name, args);
}

}  // namespace cv
