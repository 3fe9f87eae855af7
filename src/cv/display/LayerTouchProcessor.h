#pragma once
// What a layer needs of the touch processor that routes touches on it: it listens to an event
// source (the layer's scene), can be switched on and off, and is disposed with the layer.
namespace cv {

class EventDispatcher;

class LayerTouchProcessor {
public:
  virtual ~LayerTouchProcessor() = default;
  // Listens to the source's touch events from now on (none: listens to nothing).
  virtual void setEventSource(EventDispatcher* source) = 0;
  // Switches the routing on or off.
  virtual void setEnabled(bool enabled) = 0;
  // Drops the touches in progress: none of them will reach it again.
  virtual void forgetTouches() = 0;
  // Stops listening for good. Idempotent.
  virtual void dispose() = 0;
};

}  // namespace cv
