#pragma once
// An event record: a string type, the object it is reported on, data handed to the dispatch,
// and the stop flag that ends the dispatch.
#include <any>
#include <string>

namespace cv {

class EventDispatcher;
class EventListener;

class Event {
public:
  // Event-type names.
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* DOWN = "down";
  static constexpr const char* UP = "up";
  static constexpr const char* MOVE = "move";
  static constexpr const char* CLICK = "click";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* TOUCH_DOWN = "touchDown";
  static constexpr const char* TOUCH_UP = "touchUp";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_CANCEL = "touchCancel";
  static constexpr const char* BUTTON_DOWN = "buttonDown";
  static constexpr const char* BUTTON_UP = "buttonUp";
  static constexpr const char* MOVE_STARTED = "moveStarted";
  static constexpr const char* MOVE_FINISHED = "moveFinished";
  static constexpr const char* MOVE_COLLISION = "moveCollision";
  static constexpr const char* COLLISION = "collision";

  // Listener priorities: lower numbers are called first. Nothing clamps a priority to this range.
  static constexpr double PRIORITY_MIN = 0;
  static constexpr double PRIORITY_DEFAULT = 1000;
  static constexpr double PRIORITY_MAX = 10000000;

  // A new event of the type, not stopped, with no target and no data.
  explicit Event(std::string type) : type_(std::move(type)) {}
  virtual ~Event() = default;

  // The type name, fixed at construction.
  const std::string& type() const { return type_; }

  // Records the listener about to be called.
  void setListener(const EventListener* listener) { listener_ = listener; }
  // The listener being called right now, or none.
  const EventListener* listener() const { return listener_; }
  // Stops the dispatch: listeners after the current one are not called.
  void stop() { stoped = true; }

  // The object the event is reported on, set by every dispatch (valid while it runs).
  EventDispatcher* target = nullptr;
  // Any value handed to the dispatch.
  std::any data;
  // The stop flag (spelled so), cleared at the start of every dispatch.
  bool stoped = false;

  // Touch fields (touch routing fills them): window or world location, window location, the
  // move since the last event, the touch index and the tap count.
  double x = 0, y = 0, screenX = 0, screenY = 0, moveX = 0, moveY = 0;
  int idx = 0;
  int tapCount = 0;
  // The key of a keyboard event.
  int key = 0;
  // The play context on the completion event of an animation.
  std::any context;

private:
  std::string type_;
  const EventListener* listener_ = nullptr;
};

}  // namespace cv
