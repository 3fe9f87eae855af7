/*
 * Turns touches on an image button into a held look, events and clicks. The touch handlers check
 * the state and the owning finger, then go through doDownButton and doUpButton, which flip
 * selected_, dispatch their event, swap the normal and pressed images as children and re-add the
 * overlays so that these stay on top. The state string drives the rest: while it is "disabled" the
 * touch handlers ignore input. Code that ends a hold must do so before setting that state, because
 * doUpButton sets "normal".
 */
#include "cv/gui/Button2.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/gui/Scroller.h"

namespace cv {

namespace {
// The effects (bounce, colour) belong to sprites; other images have none.
Sprite* spriteOf(const std::shared_ptr<DisplayObject>& img) { return dynamic_cast<Sprite*>(img.get()); }
}  // namespace

Button2::Button2(Framework& framework) : Component(framework) {}

Button2::~Button2() = default;

std::shared_ptr<Button2> Button2::create(Framework& framework, const Button2Def& def) {
  return make<Button2>(framework, def);
}

void Button2::init(const Button2Def& def) {
  // The base gets an empty definition, so layer, size, position and click listener are applied by
  // the statements below and not by applyFields.
  Component::init({});
  selected_ = false;
  touching_ = false;
  touchIndex_.reset();
  toggle_ = false;
  visible_ = true;
  skinResizable_ = true;
  autoPlayButtonSound_ = def.autoPlayButtonSound;

  if (def.layer) {
    setLayer(def.layer);
    def.layer->setTouchEnabled(true);
  }
  image = def.image;
  imagePressed = def.imagePressed;
  imageDisabled = def.imageDisabled;
  if (image) {
    const ViewMetrics& v = framework().viewMetrics();
    // An image 200 wide under a globalScaleX of 0.5 gives a button 100 wide. Without an image the
    // size is left as the base set it.
    setSize(image->getWidth() * v.globalScaleX, image->getHeight() * v.globalScaleY);
  }
  if (imagePressed) imagePressed->setVisible(false);
  if (imageDisabled) imageDisabled->setVisible(false);
  // The disabled look is set through the state, not through setEnabled. The normal image is still
  // added further down, hidden, and enable() shows it.
  if (!def.enabled) {
    if (image) image->setVisible(false);
    // The disabled look needs the disabled image on the button, not merely shown.
    if (imageDisabled) attach(imageDisabled, true);
    setCurrentState(STATE_DISABLED);
  }
  if (image) addChild(image);
  setPos(def.x, def.y);
  if (def.onClick) setOnClick(def.onClick);
  // Named after construction, so the theme stays the base component's (empty).
  setThemeName("Button");
}

void Button2::attach(const std::shared_ptr<DisplayObject>& img, bool visible) {
  if (!img) return;
  addChild(img);
  img->setVisible(visible);
}

// tryRemoveChild ignores an image that is not a child, so callers detach without checking first;
// the image ends up hidden either way.
void Button2::detach(const std::shared_ptr<DisplayObject>& img) {
  if (!img) return;
  removeChild(img);
  img->setVisible(false);
}

void Button2::doDownButton() {
  if (selected_) return;
  // The flag changes before the events go out, so a listener that calls doDownButton again returns
  // at once. Listeners run while the normal image is still in place.
  selected_ = true;
  setCurrentState(STATE_SELECTED);
  dispatchEvent(Event::BUTTON_DOWN);
  if (imagePressed) {
    Sprite* normal = spriteOf(image);
    if (normal) {
      if (normal->isBouncing())
        normal->stopBounce();
      else if (isTransformColor_)
        normal->stopAutoTransformColor();
    }
    detach(image);
    if (normal && normal->isBouncing())
      if (Sprite* pressed = spriteOf(imagePressed)) pressed->bounce(bounceForce_);
    attach(imagePressed, true);
  }
  detach(imageDisabled);
  // An image put back on a layer is drawn at the layer's next priority, over everything it holds
  // already: the overlays take fresh priorities after it, so they stay drawn above the images.
  raiseOverlays(true);
}

void Button2::doUpButton() {
  if (!selected_) return;
  selected_ = false;
  setCurrentState(STATE_NORMAL);
  dispatchEvent(Event::BUTTON_UP);
  if (image) {
    // isTransformColor_ outlasts the press, which is how the colour effect that doDownButton
    // stopped is known to need a restart here.
    if (Sprite* normal = spriteOf(image)) {
      if (normal->isBouncing())
        normal->bounce(bounceForce_);
      else if (isTransformColor_)
        normal->autoTransformColor();
    }
    attach(image, true);
  }
  if (imagePressed) {
    if (Sprite* pressed = spriteOf(imagePressed))
      if (pressed->isBouncing()) pressed->stopBounce();
    detach(imagePressed);
  }
  raiseOverlays(true);
}

void Button2::raiseOverlays(bool clearPriority) {
  // Removing and adding children dispatches events whose listeners may change overlays_, so the
  // loop walks a copy. The order among overlays survives: with A, B, moving A gives B, A, and
  // moving B gives A, B again.
  const auto copy = overlays_;
  for (const auto& o : copy) {
    removeChild(o);
    if (clearPriority) o->clearPriority();
    addChild(o);
  }
}

void Button2::click() {
  // The sound comes first, so a click listener that switches the sound off affects only later
  // clicks.
  playButtonSound();
  dispatchEvent(Event::CLICK);
}

void Button2::playButtonSound() {
  if (!autoPlayButtonSound_) return;
  if (const auto& sound = widgets().buttonSound) sound();
}

void Button2::touchDownHandler(Event& e) {
  if (getCurrentState() == STATE_DISABLED) return;
  // The container is a weak pointer, so a scroller that is gone counts as none. The early returns
  // come before e.stop() and leave the event unstopped: this covers a scroller in motion and a
  // second finger while the first holds a push button.
  auto box = container.lock();
  if (box && box->isScrolling()) return;
  if (touching_ && !toggle_) return;
  e.stop();
  if (box) {
    touchTime_ = widgets().clockSecond();
    touchPos_ = engine::Vec2{e.x, e.y};
  }
  touching_ = true;
  touchIndex_ = e.idx;
  // A toggle flips and clicks within the same touch-down, so its click listener already sees the
  // new isSelected(). When it is held and forceToggle_ is on, the touch is stopped but nothing
  // changes and no click is sent.
  if (toggle_ && selected_) {
    if (forceToggle_) return;
    doUpButton();
  } else {
    doDownButton();
  }
  if (toggle_) click();
}

void Button2::touchUpHandler(Event& e) {
  if (getCurrentState() == STATE_DISABLED || !touchIndex_ || e.idx != *touchIndex_) return;
  e.stop();
  if (!touching_ || toggle_) return;
  // The button is released and "buttonUp" sent before any click, so a click listener finds it up.
  touching_ = false;
  doUpButton();
  if (container.lock()) {
    bool isClick = false;
    if (touchTime_ && touchPos_) {
      const double dx = e.x - touchPos_->x, dy = e.y - touchPos_->y;
      // Both limits are inclusive. A press at second 10 released at 11 after moving 3 and 4 units
      // travels 5 and is a click; released at 12, or moved 5 and 5 (about 7.07), it is not. Such a
      // release sends "buttonUp" but neither "click" nor "cancel".
      isClick = std::labs(widgets().clockSecond() - *touchTime_) <= CONTAINER_CLICK_SECONDS &&
                std::sqrt(dx * dx + dy * dy) <= CONTAINER_CLICK_DISTANCE;
    }
    touchTime_.reset();
    touchPos_.reset();
    if (isClick) click();
  } else {
    click();
  }
}

void Button2::touchMoveHandler(Event& e) {
  if (getCurrentState() == STATE_DISABLED || !touchIndex_ || e.idx != *touchIndex_) return;
  e.stop();
  if (!touching_ || hitTestWorld(e.x, e.y)) return;
  // Leaving ends the press for good: sliding back does not press again. touchIndex_ is kept, so
  // later moves and the release of this finger are still stopped here.
  touching_ = false;
  if (toggle_) return;
  doUpButton();
  dispatchEvent(Event::CANCEL);
}

void Button2::touchCancelHandler(Event&) { cancelTouch(); }

void Button2::cancelPress() { cancelTouch(); }

void Button2::cancelTouch() {
  // A toggle keeps its position on a cancel, since its click was already sent at touch-down.
  if (getCurrentState() == STATE_DISABLED || toggle_) return;
  touching_ = false;
  doUpButton();
  dispatchEvent(Event::CANCEL);
}

void Button2::enabledChangedHandler(Event&) {
  // Component::setEnabled dispatches this event before it sets the "disabled" state, so the
  // "normal" that doUpButton sets here does not overwrite it.
  if (!isEnabled()) releaseHold();
}

void Button2::releaseHold() {
  touching_ = false;
  touchIndex_.reset();
  doUpButton();
}

void Button2::show(bool show) {
  releaseHold();
  visible_ = show;
  setVisible(show);
  if (show) {
    attach(image, true);
    detach(imagePressed);
    detach(imageDisabled);
    setCurrentState(STATE_NORMAL);
  } else {
    detach(image);
    if (imagePressed) imagePressed->setVisible(false);
    detach(imageDisabled);
    setCurrentState(STATE_DISABLED);
  }
}

void Button2::enable() {
  show(true);
  if (image) {
    // White clears the tint left by disableWithColor; show(true) alone would keep it.
    image->setColor(1, 1, 1, 1);
    attach(image, true);
  }
  detach(imageDisabled);
  raiseOverlays(true);
}

void Button2::disable(bool permanent) {
  releaseHold();
  detach(image);
  attach(imageDisabled, true);
  setCurrentState(STATE_DISABLED);
  if (permanent) {
    if (image) removeChild(image);
    if (imagePressed) removeChild(imagePressed);
  }
  raiseOverlays(true);
}

void Button2::disableWithColor(double r, double g, double b, double a) {
  releaseHold();
  setCurrentState(STATE_DISABLED);
  if (image)
    image->setColor(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}

void Button2::setButtonImage(const std::shared_ptr<DisplayObject>& img) {
  // Passing the image already in use skips the removal, and passing null only takes the old image
  // off.
  if (image && image != img) removeChild(image);
  image = img;
  attach(image, true);
}

void Button2::setButtonImagePressed(const std::shared_ptr<DisplayObject>& img) {
  if (imagePressed && imagePressed != img) removeChild(imagePressed);
  imagePressed = img;
  attach(imagePressed, false);
}

void Button2::setButtonImageDisabled(const std::shared_ptr<DisplayObject>& img) {
  if (imageDisabled && imageDisabled != img) removeChild(imageDisabled);
  imageDisabled = img;
  attach(imageDisabled, false);
}

void Button2::addOverlayChild(const std::shared_ptr<DisplayObject>& child) {
  if (!child) return;
  addChild(child);
  if (std::find(overlays_.begin(), overlays_.end(), child) == overlays_.end()) overlays_.push_back(child);
}

void Button2::removeOverlayChild(const std::shared_ptr<DisplayObject>& child) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), child), overlays_.end());
}

void Button2::bounce(int force) {
  isBouncing_ = true;
  bounceForce_ = force;
  if (Sprite* s = spriteOf(image)) s->bounce(force);
}

void Button2::autoTransformColor() {
  isTransformColor_ = true;
  if (Sprite* s = spriteOf(image)) s->autoTransformColor();
}

void Button2::expandTouchArea(double scaleWidth, double scaleHeight) {
  // The factors apply to the current size, so calls compound: a width of 100 becomes 130 after one
  // call with 1.3 and 169 after two.
  setSize(getWidth() * scaleWidth, getHeight() * scaleHeight);
}

void Button2::setSkinResizable(bool value) {
  skinResizable_ = value;
  if (!value) invalidateDisplay();
}

void Button2::destroy() {
  for (auto* img : {&image, &imagePressed, &imageDisabled}) {
    if (*img) (*img)->setLayer(nullptr);
    img->reset();
  }
  const auto copy = overlays_;
  // The list is emptied before the disposals, so anything they trigger finds no overlays here,
  // while the copy keeps the objects alive.
  overlays_.clear();
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)->dispose();
}

void Button2::dispose() {
  // Every image's effect ends here, or its animation would keep running on a disposed button.
  for (const auto& img : {image, imagePressed, imageDisabled}) {
    if (Sprite* s = spriteOf(img)) {
      if (s->isBouncing()) s->endBounce();
      if (s->isTransformColor()) s->endAutoTransformColor();
    }
  }
  const auto copy = overlays_;
  overlays_.clear();
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)->dispose();
  Component::dispose();
}

}  // namespace cv
