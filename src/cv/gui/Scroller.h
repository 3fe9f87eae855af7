#pragma once
// A component whose children are scrollable content. The finger drags the content inside the
// scroller's parent; a flick leaves it coasting with a momentum that decays every frame; content
// dragged or coasting past its bounds moves with resistance, and content left outside its bounds
// glides back. A thin scroll bar shows at each touch and fades.
//
// The scroller's location is the scroll offset: (0, 0) at rest. Its bounds run on x from
// (parent width - scroller width) to 0 and likewise on y; without a parent all are 0. Since the
// scroller sizes itself to at least its parent, the lower bounds are never above 0.
#include <functional>
#include <memory>
#include <optional>

#include "cv/gui/Component.h"
#include "engine/action/Ease.h"

namespace engine {
class Action;
}

namespace cv {

class Animation;
class Sprite;

// A scroller's definition: the component's fields and the scroller's switches.
struct ScrollerDef : ComponentDef {
  bool autoResizing = true;
  bool hScrollEnabled = true;
  bool vScrollEnabled = true;
  bool hBounceEnabled = true;
  bool vBounceEnabled = true;
  bool scrollBarsEnabled = true;
  // The share of the momentum lost per frame.
  double friction = 0.1;
};

class Scroller : public Component {
public:
  // The scroll bar's image.
  static constexpr const char* SCROLL_BAR_TEXTURE = "skins/scroll-bar.png";

  // The scroll bounds: minimum and maximum of each axis.
  struct Bounds {
    double minX, minY, maxX, maxY;
  };

  explicit Scroller(Framework& framework);
  ~Scroller() override;
  // A scroller of the definition; its per-frame loop starts at once and ends when it is disposed.
  static std::shared_ptr<Scroller> create(Framework& framework, const ScrollerDef& def = {});
  void init(const ScrollerDef& def = {});

  void setAutoResizing(bool value) { autoResizing_ = value; }
  bool isAutoResizing() const { return autoResizing_; }
  void setHScrollEnabled(bool value) { hScrollEnabled_ = value; }
  bool isHScrollEnabled() const { return hScrollEnabled_; }
  void setVScrollEnabled(bool value) { vScrollEnabled_ = value; }
  bool isVScrollEnabled() const { return vScrollEnabled_; }
  void setHBounceEnabled(bool value) { hBounceEnabled_ = value; }
  bool isHBouncelEnabled() const { return hBounceEnabled_; }
  void setVBounceEnabled(bool value) { vBounceEnabled_ = value; }
  bool isVBounceEnabled() const { return vBounceEnabled_; }
  // The share of the momentum lost per frame (0.1 at start).
  void setFriction(double value) { friction_ = value; }
  double getFriction() const { return friction_; }

  // Sets the momentum per axis: 0 on a disabled axis or below the minimum in size, clamped to
  // the maximum.
  void setScrollingForce(double x, double y);
  engine::Vec2 getScrollingForce() const { return {forceX_, forceY_}; }
  void setMaxScrollingForce(double x, double y);
  engine::Vec2 getMaxScrollingForce() const { return {maxForceX_, maxForceY_}; }
  void setMinScrollingForce(double x, double y);
  engine::Vec2 getMinScrollingForce() const { return {minForceX_, minForceY_}; }
  // True when the momentum is not 0 on either axis.
  bool isScrolling() const { return forceX_ != 0 || forceY_ != 0; }
  // Whether a touch holds the content.
  bool isTouching() const { return touchDownFlag_; }
  // Whether a move happened since the last touch-down.
  bool wasScrolling() const { return wasMoving_; }

  // Scrolls to the point (clipped to the bounds) in an animation of sec seconds with the ease
  // (sharp ease-in when none); callback runs when it completes.
  void scrollTo(double x, double y, double sec, std::optional<engine::EaseType> mode = {},
                std::function<void()> callback = {});
  Bounds scrollBoundaries() const;
  bool isPositionOutOfBounds(double left, double top) const;
  engine::Vec2 clipScrollPosition(double left, double top) const;

  // Clips each axis whose bounce is off to its bounds.
  void ajustScrollPosition();
  // While auto-resizing: the scroller takes its content's size, at least its parent's.
  void ajustScrollSize();

  bool isAnimating() const;
  void stopAnimation();

  // The component's parent step, then ajustScrollSize.
  void setParent(const std::shared_ptr<engine::Prop>& parent) override;
  // The component's layout step, then ajustScrollSize.
  void updateLayout() override;

  // Shows the bar at full colour and fades it out (wait 1 s, fade 1.5 s).
  void fadeScrollBars();
  void setScrollBarsEnabled(bool value);
  bool isScrollBarsEnabled() const { return scrollBarsEnabled_; }
  // The bar sprite (made at the first shown touch), or none.
  const std::shared_ptr<Sprite>& getScrollBar() const { return bar_; }

  // Only when the global scale is not 1: extra room at both ends of one axis.
  void fixScale(double adjust, bool horizontal);

  // One frame of the scroll (the per-frame loop calls it).
  void updateScroll();

  // Disposes the component, stops the bar's fade and destroys the bar; the frame loop ends.
  void dispose() override;
  bool isDisposed() const { return disposed_; }

  bool callSetter(const std::string& name, std::span<const Value> args) override;

  // The resistance of content pulled d units past a bound: 1 at 0, else d^-0.667, never more
  // than 1, so crossing a bound never amplifies a move.
  static double attenuation(double d);

protected:
  void touchDownHandler(Event& e) override;
  void touchUpHandler(Event& e) override;
  void touchMoveHandler(Event& e) override;
  void touchCancelHandler(Event& e) override;

private:
  void moveBy(double dx, double dy);

  bool autoResizing_ = true;
  double friction_ = 0.1;
  bool hScrollEnabled_ = true;
  bool vScrollEnabled_ = true;
  double forceX_ = 0, forceY_ = 0;
  double maxForceX_ = 100, maxForceY_ = 100;
  double minForceX_ = 0.1, minForceY_ = 0.1;
  bool touchDownFlag_ = false;
  std::optional<int> touchDownIndex_;
  bool wasMoving_ = false;
  std::shared_ptr<Animation> scrollToAnimation_;
  bool hBounceEnabled_ = true;
  bool vBounceEnabled_ = true;
  double fixScaleAdjustX_ = 0, fixScaleAdjustY_ = 0;
  bool scrollBarsEnabled_ = true;
  std::shared_ptr<Sprite> bar_;
  std::shared_ptr<Animation> anim_;
  bool disposed_ = false;
};

}  // namespace cv
