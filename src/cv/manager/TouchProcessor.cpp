#include "cv/manager/TouchProcessor.h"

#include <algorithm>
#include <unordered_set>

#include "cv/core/Assert.h"
#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/manager/TouchEvent.h"
#include "engine/gfx/Layer.h"

namespace cv {

namespace {

using Delivered = std::unordered_set<const engine::Prop*>;

// Sends the event to o and each group above it, once per object: the walk ends at an object whose
// touch is off (nothing above it hears the touch) and never reaches a layer or a scene. Objects
// already in `delivered` are passed over but the walk goes on above them. Whether the event ends
// up stopped is decided by the last object that received it.
void deliverAlongChain(std::shared_ptr<engine::Prop> o, TouchEvent& event, Delivered& delivered) {
  while (o) {
    if (dynamic_cast<engine::Layer*>(o.get()) || dynamic_cast<Layer*>(o.get()) || dynamic_cast<Scene*>(o.get())) return;
    auto object = std::dynamic_pointer_cast<DisplayObject>(o);
    if (object && !object->isTouchEnabled()) return;
    if (object && delivered.insert(object.get()).second) object->dispatchEvent(event);
    o = o->getParent();
  }
}

}  // namespace

std::shared_ptr<TouchProcessor> TouchProcessor::create(Layer& layer) {
  return std::make_shared<TouchProcessor>(layer.getLayer());
}

std::function<std::shared_ptr<LayerTouchProcessor>(Layer& layer)> TouchProcessor::factory() {
  return [](Layer& layer) -> std::shared_ptr<LayerTouchProcessor> { return TouchProcessor::create(layer); };
}

void TouchProcessor::install(Framework& framework) { framework.touchProcessorFactory = factory(); }

TouchProcessor::TouchProcessor(const std::shared_ptr<Layer>& layer) : layer_(layer) {
  require(layer != nullptr, "layer is nil!");
}

TouchProcessor::~TouchProcessor() { setEventSource(nullptr); }

void TouchProcessor::setEventSource(EventDispatcher* source) {
  // Removal goes by identity (a plain pointer to this processor), so it also works while the
  // processor is being destroyed.
  const EventSource me(static_cast<TouchProcessor*>(this));
  const bool previousAlive = !sourceTracked_ || !sourceLife_.expired();
  if (source_ && previousAlive) {
    source_->removeEventListener(Event::TOUCH_DOWN, &TouchProcessor::touchDownHandler, me);
    source_->removeEventListener(Event::TOUCH_UP, &TouchProcessor::touchUpHandler, me);
    source_->removeEventListener(Event::TOUCH_MOVE, &TouchProcessor::touchMoveHandler, me);
    source_->removeEventListener(Event::TOUCH_CANCEL, &TouchProcessor::touchCancelHandler, me);
  }
  source_ = source;
  sourceLife_.reset();
  sourceTracked_ = false;
  if (!source) return;
  if (auto* prop = dynamic_cast<engine::Prop*>(source)) {
    sourceLife_ = prop->weak_from_this();
    sourceTracked_ = !sourceLife_.expired();
  }
  const EventSource tracked(shared_from_this());
  source->addEventListener(Event::TOUCH_DOWN, &TouchProcessor::touchDownHandler, tracked);
  source->addEventListener(Event::TOUCH_UP, &TouchProcessor::touchUpHandler, tracked);
  source->addEventListener(Event::TOUCH_MOVE, &TouchProcessor::touchMoveHandler, tracked);
  source->addEventListener(Event::TOUCH_CANCEL, &TouchProcessor::touchCancelHandler, tracked);
}

void TouchProcessor::fillPoint(TouchPoint& point, const Event& e, const Layer& layer) const {
  const engine::Vec2 world = layer.engineLayer()->windowToWorld({e.x, e.y});
  point.idx = e.idx;
  point.tapCount = e.tapCount;
  if (point.started) {
    point.oldX = point.x;
    point.oldY = point.y;
  } else {
    point.oldX = world.x;
    point.oldY = world.y;
    point.started = true;
  }
  point.x = world.x;
  point.y = world.y;
  point.screenX = e.x;
  point.screenY = e.y;
  point.moveX = point.x - point.oldX;
  point.moveY = point.y - point.oldY;
}

std::shared_ptr<engine::Prop> TouchProcessor::pick(const TouchPoint& point, const Layer& layer) const {
  const engine::Layer& engineLayer = *layer.engineLayer();
  // A layer only holds what it shows inside its viewport, so a touch outside it picks nothing.
  const engine::PixelRect& vp = engineLayer.viewport().pixels;
  if (vp.w > 0 && vp.h > 0) {
    if (point.screenX < vp.x || point.screenX > vp.x + vp.w || point.screenY < vp.y || point.screenY > vp.y + vp.h)
      return nullptr;
  }
  return engineLayer.pickProp({point.x, point.y});
}

void TouchProcessor::touchDownHandler(Event& e) {
  if (!enabled_) return;
  // A listener may dispose the layer (a dialog closing from a button): keep both until done.
  auto keepAlive = shared_from_this();
  std::shared_ptr<Layer> layer = layer_.lock();
  if (!layer) return;
  layer->touchBegan();

  auto it = std::find_if(points_.begin(), points_.end(), [&](const TouchPoint& p) { return p.idx == e.idx; });
  if (it == points_.end()) {
    points_.push_back(TouchPoint{});
    it = points_.end() - 1;
  }
  TouchPoint& point = *it;
  fillPoint(point, e, *layer);
  std::shared_ptr<engine::Prop> prop = pick(point, *layer);
  point.touchingProp = prop;

  TouchEvent event(Event::TOUCH_DOWN);
  event.fill(point);
  event.points = points_;
  Delivered delivered;
  if (prop) deliverAlongChain(prop, event, delivered);
  if (!event.stoped) layer->dispatchEvent(event);
  if (event.stoped) e.stop();
}

void TouchProcessor::endOrMove(Event& e, const char* type, bool ends) {
  if (!enabled_) return;
  auto keepAlive = shared_from_this();
  std::shared_ptr<Layer> layer = layer_.lock();
  if (!layer) return;

  auto it = std::find_if(points_.begin(), points_.end(), [&](const TouchPoint& p) { return p.idx == e.idx; });
  TouchPoint point = it != points_.end() ? *it : TouchPoint{};
  fillPoint(point, e, *layer);
  if (it != points_.end()) *it = point;

  TouchEvent event(type);
  event.fill(point);
  // The objects under the finger now and those touched at the down hear the touch once each.
  Delivered delivered;
  std::shared_ptr<engine::Prop> touching = point.touchingProp.lock();
  if (touching) deliverAlongChain(touching, event, delivered);
  std::shared_ptr<engine::Prop> under = pick(point, *layer);
  if (under && under != touching) deliverAlongChain(under, event, delivered);
  if (!event.stoped) layer->dispatchEvent(event);
  if (event.stoped) e.stop();
  if (!ends) return;

  layer->touchEnded();
  std::erase_if(points_, [&](const TouchPoint& p) { return p.idx == point.idx; });
}

void TouchProcessor::touchUpHandler(Event& e) { endOrMove(e, Event::TOUCH_UP, true); }
void TouchProcessor::touchMoveHandler(Event& e) { endOrMove(e, Event::TOUCH_MOVE, false); }
void TouchProcessor::touchCancelHandler(Event& e) { endOrMove(e, Event::TOUCH_CANCEL, true); }

}  // namespace cv
