#pragma once
// An event record: a string type, the object it is reported on, data handed to the dispatch,
// and the stop flag that ends the dispatch. Events of a fixed shape carry typed fields; data
// holds what a user's own dispatch hands over.
#include <any>
#include <memory>
#include <string>

namespace cv {

class EventDispatcher;
class EventListener;
class ParamTable;
struct PlayContext;

// The sizes of a "resize" event.
struct SizeChange {
  double oldWidth = 0, oldHeight = 0, newWidth = 0, newHeight = 0;
};

class Event {
public:
  // The type name of every event the framework dispatches, declared here only.
  // Input (the input manager, scenes, layers and components).
  static constexpr const char* TOUCH_DOWN = "touchDown";
  static constexpr const char* TOUCH_UP = "touchUp";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_CANCEL = "touchCancel";
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";
  // Scene lifecycle.
  static constexpr const char* CREATE = "create";
  static constexpr const char* START = "start";
  static constexpr const char* RESUME = "resume";
  static constexpr const char* PAUSE = "pause";
  static constexpr const char* STOP = "stop";
  static constexpr const char* DESTROY = "destroy";
  static constexpr const char* ENTER_FRAME = "enterFrame";
  // Components.
  static constexpr const char* RESIZE = "resize";
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";
  static constexpr const char* ENABLED_CHANGED = "enabledChanged";
  static constexpr const char* STATE_CHANGED = "stateChanged";
  static constexpr const char* ADDED = "added";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* CHILD_ADDED = "childAdded";
  static constexpr const char* CHILD_REMOVED = "childRemoved";
  static constexpr const char* THEME_CHANGED = "themeChanged";
  // Buttons.
  static constexpr const char* CLICK = "click";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* BUTTON_DOWN = "buttonDown";
  static constexpr const char* BUTTON_UP = "buttonUp";
  // Animations.
  static constexpr const char* COMPLETE = "complete";
  // Joysticks: the knob moved.
  static constexpr const char* STICK_CHANGED = "stickChanged";
  // Message boxes: shown and revealing, the last page read, hidden.
  static constexpr const char* MESSAGE_SHOW = "messageShow";
  static constexpr const char* MESSAGE_END = "messageEnd";
  static constexpr const char* MESSAGE_HIDE = "messageHide";
  // Tile-based movement: a step finished on an event tile.
  static constexpr const char* MOVE_ON_TILE = "moveOnTile";
  // Names the framework defines for its users' own events.
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* DOWN = "down";
  static constexpr const char* UP = "up";
  static constexpr const char* MOVE = "move";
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
  // "stateChanged": the new state.
  std::string state;
  // "resize": the old and new sizes.
  SizeChange size;
  // "create": the request's parameters (valid while the dispatch runs).
  ParamTable* params = nullptr;
  // "complete": the play context of the animation.
  std::shared_ptr<PlayContext> playContext;

private:
  std::string type_;
  const EventListener* listener_ = nullptr;
};

}  // namespace cv
