#pragma once
// The game's image button: a normal image, and optionally a pressed image shown while it is held
// and a disabled image. A touch that goes down on it and comes up without having left it is a
// click: the button sound plays (through the hook the game sets on the framework) and the
// button dispatches "click". Inside a scroller (the container) a release is a click only when
// the finger moved at most 6 units and came up within one clock second of the press.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cv/gui/Component.h"

namespace cv {

class Layer;
class Scroller;

// What a button is made with, and the defaults of each field.
struct Button2Def {
  // The layer the button is drawn on (made touch-enabled), or none.
  std::shared_ptr<Layer> layer;
  // The normal image (it also gives the button its size), and the held and disabled images.
  std::shared_ptr<DisplayObject> image;
  std::shared_ptr<DisplayObject> imagePressed;
  std::shared_ptr<DisplayObject> imageDisabled;
  // False: made with the disabled look.
  bool enabled = true;
  // The centre.
  double x = 0, y = 0;
  // The click listener, or none.
  EventCallback onClick;
  // Whether a click plays the button sound.
  bool autoPlayButtonSound = true;
};

class Button2 : public Component {
public:
  static constexpr const char* STATE_SELECTED = "selected";
  static constexpr const char* STATE_OVER = "over";
  // The largest travel (world units) and clock-second difference of a click inside a scroller.
  static constexpr double CONTAINER_CLICK_DISTANCE = 6;
  static constexpr long CONTAINER_CLICK_SECONDS = 1;

  explicit Button2(Framework& framework);
  ~Button2() override;
  static std::shared_ptr<Button2> create(Framework& framework, const Button2Def& def = {});
  // A bare component, then the definition; the theme name "Button" is set last, so the theme
  // stays the base component's (empty).
  void init(const Button2Def& def = {});

  // The one managed listener of "click", "buttonDown" and "buttonUp".
  void setOnClick(EventCallback func) { setEventListener(Event::CLICK, std::move(func)); }
  void setOnButtonDown(EventCallback func) { setEventListener(Event::BUTTON_DOWN, std::move(func)); }
  void setOnButtonUp(EventCallback func) { setEventListener(Event::BUTTON_UP, std::move(func)); }

  // The held look: state "selected", "buttonDown", the pressed image in place of the normal one.
  void doDownButton();
  // The released look: state "normal", "buttonUp", the normal image back.
  void doUpButton();
  bool isButtonDown() const { return selected_; }
  bool isSelected() const { return selected_; }
  // Whether a touch owns the button.
  bool isTouching() const { return touching_; }

  // True: the normal look in state "normal"; false: every image hidden, state "disabled". Either
  // way a touch that held the button lets it go.
  void show(bool show);
  bool isShown() const { return visible_; }
  // The enabled look.
  void enable();
  // The disabled look; permanent also takes the normal and pressed images off the button.
  void disable(bool permanent = false);
  // State "disabled" with the normal image tinted; the images stay as they are.
  void disableWithColor(double r, double g, double b, double a);

  // Replace an image: the old one leaves the button; a new normal image is added shown, a new
  // pressed or disabled image is added hidden.
  void setButtonImage(const std::shared_ptr<DisplayObject>& img);
  void setButtonImagePressed(const std::shared_ptr<DisplayObject>& img);
  void setButtonImageDisabled(const std::shared_ptr<DisplayObject>& img);

  // Adds the child and keeps it above the images whenever the images change.
  void addOverlayChild(const std::shared_ptr<DisplayObject>& child);
  // Forgets it as an overlay; it stays a child.
  void removeOverlayChild(const std::shared_ptr<DisplayObject>& child);
  const std::vector<std::shared_ptr<DisplayObject>>& getOverlays() const { return overlays_; }

  // Toggle mode: a toggle clicks at touch-down and stays held until the next touch-down; a
  // forced toggle cannot be released by a touch.
  void setToggle(bool value) { toggle_ = value; }
  bool isToggle() const { return toggle_; }
  void setForceOnToggle(bool value) { forceToggle_ = value; }

  // Plays the button sound when clicks play sound and the game has set the hook.
  void playButtonSound();
  void setAutoPlayButtonSound(bool value) { autoPlayButtonSound_ = value; }

  // Starts the bounce of the normal image (it carries over to the pressed image while held).
  void bounce(int force = 100);
  // Starts the colour effect of the normal image.
  void autoTransformColor();

  // Multiplies the size (and so the touch area around the centre) by the factors.
  void expandTouchArea(double scaleWidth = 1.3, double scaleHeight = 1.3);
  // Moves the centre.
  void reposition(double x, double y) { setPos(x, y); }
  // Sets the scale outright.
  void setScale(double x, double y) { setScl(x, y); }
  // Stores the switch; false invalidates the display, which changes nothing on this button.
  void setSkinResizable(bool value);
  // Stores a text; the button shows no text of its own.
  void setText(const std::string& text) { text_ = text; }
  const std::string& getText() const { return text_; }

  // The images leave their layer and are forgotten; the overlays are disposed, last first.
  void destroy();
  // Ends the effects of all three images, disposes the overlays, then the component.
  void dispose() override;
  // The layer's release of its registered buttons: a cancel without an event.
  void cancelPress() override;

  // The scroller that holds the button (set by the owner), or none.
  std::weak_ptr<Scroller> container;
  std::shared_ptr<DisplayObject> image;
  std::shared_ptr<DisplayObject> imagePressed;
  std::shared_ptr<DisplayObject> imageDisabled;

protected:
  void touchDownHandler(Event& e) override;
  void touchUpHandler(Event& e) override;
  void touchMoveHandler(Event& e) override;
  void touchCancelHandler(Event& e) override;
  void enabledChangedHandler(Event& e) override;

private:
  void click();
  void cancelTouch();
  // Ends a touch's ownership and drops the held look.
  void releaseHold();
  // Takes each overlay off and puts it back last; with clearPriority it is drawn over everything
  // inserted before it.
  void raiseOverlays(bool clearPriority);
  void detach(const std::shared_ptr<DisplayObject>& img);
  void attach(const std::shared_ptr<DisplayObject>& img, bool visible);

  bool selected_ = false;
  bool touching_ = false;
  std::optional<int> touchIndex_;
  bool toggle_ = false;
  bool forceToggle_ = false;
  bool autoPlayButtonSound_ = true;
  bool visible_ = true;
  bool skinResizable_ = true;
  std::string text_;
  std::optional<long> touchTime_;
  std::optional<engine::Vec2> touchPos_;
  std::vector<std::shared_ptr<DisplayObject>> overlays_;
  bool isBouncing_ = false;
  int bounceForce_ = 100;
  bool isTransformColor_ = false;
};

}  // namespace cv
