#pragma once
// Routes the touches a scene receives to one of its layers: converts each window point to the
// layer's world, picks the prop under it, sends the touch along that prop's chain (the prop and
// each group above it) and then to the layer, and stops the scene's event when the touch was
// stopped, so later layers and (without sensitive touch) the scene's handler do not get it. It
// counts the touches down on the layer and tells the layer when the last one ends.
#include <functional>
#include <memory>
#include <vector>

#include "cv/display/LayerTouchProcessor.h"
#include "cv/manager/TouchPoint.h"

namespace engine {
class Prop;
}

namespace cv {

class Event;
class EventDispatcher;
class Framework;
class Layer;
class TouchEvent;

class TouchProcessor : public LayerTouchProcessor, public std::enable_shared_from_this<TouchProcessor> {
public:
  // A processor of the layer, listening to nothing yet. The layer is required.
  static std::shared_ptr<TouchProcessor> create(Layer& layer);
  // The factory that makes a layer's processor of this kind.
  static std::function<std::shared_ptr<LayerTouchProcessor>(Layer& layer)> factory();
  // Makes every layer of the framework route its touches through a processor of this kind.
  static void install(Framework& framework);
  explicit TouchProcessor(const std::shared_ptr<Layer>& layer);
  ~TouchProcessor() override;

  // Leaves the previous source and listens to the four touch events of the new one (none: none).
  void setEventSource(EventDispatcher* source) override;
  EventDispatcher* getEventSource() const { return source_; }
  // A disabled processor ignores every touch: no count, no point, no dispatch, no stop.
  void setEnabled(bool enabled) override { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void forgetTouches() override { points_.clear(); }
  // setEventSource(none). Idempotent.
  void dispose() override { setEventSource(nullptr); }

  // The four listeners.
  void touchDownHandler(Event& e);
  void touchUpHandler(Event& e);
  void touchMoveHandler(Event& e);
  void touchCancelHandler(Event& e);

  // The touches now down on the layer, in order of arrival.
  const std::vector<TouchPoint>& getTouchPoints() const { return points_; }

private:
  // Fills the point from the input event: world point through the layer, the previous one, the move.
  void fillPoint(TouchPoint& point, const Event& e, const Layer& layer) const;
  // The topmost prop under the point, when the window point lies in the layer's viewport.
  std::shared_ptr<engine::Prop> pick(const TouchPoint& point, const Layer& layer) const;
  // Up, move and cancel: both chains, then the layer; ends the point on up and cancel.
  void endOrMove(Event& e, const char* type, bool ends);

  std::weak_ptr<Layer> layer_;
  std::vector<TouchPoint> points_;
  EventDispatcher* source_ = nullptr;
  // Guards source_: a source that died takes its listeners with it.
  std::weak_ptr<void> sourceLife_;
  bool sourceTracked_ = false;
  bool enabled_ = true;
};

}  // namespace cv
