#pragma once
// The stock virtual stick: a base and a knob. The stick's own coordinates start at the base's
// top-left corner; the knob's location is its centre. In analog mode the knob follows the touch
// within the ellipse inscribed in the base; in digital mode it snaps to the centre (inside the
// dead zone) or to the middle of the nearest edge. Every knob move sends "stickChanged".
#include <memory>
#include <optional>
#include <string>

#include "cv/gui/Component.h"
#include "cv/gui/ComponentDef.h"

namespace cv {

class Sprite;

// What a joystick is made with, besides the component's fields.
struct JoystickDef : ComponentDef {
  std::string stickMode = "analog";
  EventCallback onStickChanged;
};

class Joystick : public Component {
public:
  // The event's name is declared in Event.h with every other; this is the joystick's own name for it.
  static constexpr const char* EVENT_STICK_CHANGED = Event::STICK_CHANGED;
  static constexpr const char* STICK_CENTER = "center";
  static constexpr const char* STICK_LEFT = "left";
  static constexpr const char* STICK_TOP = "top";
  static constexpr const char* STICK_RIGHT = "right";
  static constexpr const char* STICK_BOTTOM = "bottom";
  static constexpr const char* MODE_ANALOG = "analog";
  static constexpr const char* MODE_DIGITAL = "digital";
  static constexpr double RANGE_OF_CENTER_RATE = 0.5;

  // What "stickChanged" carries: input rates of the old and new knob locations (each -1 to 1,
  // -1 in y at the top), the new direction and whether a touch holds the stick.
  struct StickChange {
    double oldX = 0, oldY = 0, newX = 0, newY = 0;
    std::string direction;
    bool down = false;
  };

  explicit Joystick(Framework& framework);
  ~Joystick() override;
  static std::shared_ptr<Joystick> create(Framework& framework, const JoystickDef& def = {});
  // The component's construction, the stick's own fields, then the knob centred at once.
  void init(const JoystickDef& def = {});

  void setStickMode(const std::string& mode) { stickMode_ = mode; }
  const std::string& getStickMode() const { return stickMode_; }
  void setOnStickChanged(EventCallback f) { setEventListener(Event::STICK_CHANGED, std::move(f)); }

  // Moves the knob towards the point (stick coordinates) and reports a change.
  void updateKnob(double x, double y);
  // Puts the knob at the centre without an event.
  void setCenterKnob();
  // Draws the base now (it gives the stick its size), then centres the knob.
  void centreAtOnce();
  engine::Vec2 getCenterLoc() const { return {getWidth() / 2, getHeight() / 2}; }
  engine::Vec2 getKnobNewLoc(double x, double y) const;
  engine::Vec2 getKnobNewLocForAnalog(double x, double y) const;
  engine::Vec2 getKnobNewLocForDigital(double x, double y) const;
  engine::Vec2 getKnobInputRate(double x, double y) const;
  std::string getStickDirection() const;

  const std::shared_ptr<Sprite>& base() const { return base_; }
  const std::shared_ptr<Sprite>& knob() const { return knob_; }

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  void createChildren() override;
  void updateDisplay() override;
  void touchDownHandler(Event& e) override;
  void touchUpHandler(Event& e) override;
  void touchMoveHandler(Event& e) override;
  void touchCancelHandler(Event& e) override;

private:
  engine::Vec2 toStick(double worldX, double worldY) const;

  bool touchDown_ = false;
  std::optional<int> touchIndex_;
  double rangeOfCenterRate_ = RANGE_OF_CENTER_RATE;
  std::string stickMode_ = MODE_ANALOG;
  std::shared_ptr<Sprite> base_;
  std::shared_ptr<Sprite> knob_;
  Event changeEvent_{Event::STICK_CHANGED};
};

}  // namespace cv
