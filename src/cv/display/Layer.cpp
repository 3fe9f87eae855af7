/*
 * Wraps an engine layer and keeps its viewport, scene membership, props and touch processor in
 * step with this object. Screen and view size changes both end in applyViewportScale, which sets
 * the world span. setScene pairs the weak scene link with the group's child list and redirects the
 * touch processor. Touch counts rise and fall through touchBegan and touchEnded, and reaching 0
 * cancels the registered buttons.
 */
#include "cv/display/Layer.h"

#include "cv/core/Framework.h"
#include "cv/display/Group.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Layer.h"

namespace cv {

Layer::Layer(Framework& framework) : DisplayObject(framework), engineLayer_(engine::Layer::create()) {}

Layer::~Layer() {
  // The processor is shared and can outlive the layer it was made for, so it is disposed here.
  if (touchProcessor_) touchProcessor_->dispose();
}

std::shared_ptr<Layer> Layer::create(Framework& framework, const LayerDef& def) { return make<Layer>(framework, def); }

void Layer::init(const LayerDef& def) {
  DisplayObject::init();
  // Clears the flag through the base class, so that the setTouchEnabled call at the end sees a
  // change when touch is wanted and builds the processor. By then the scene is set and can be its
  // event source.
  DisplayObject::setTouchEnabled(false);
  // The engine layer follows this object (and through it the scene).
  engineLayer_->setParent(shared_from_this());
  const Application& app = framework().application;
  setScreenSize(app.screenWidth, app.screenHeight);
  setViewSize(app.viewWidth, app.viewHeight);
  if (def.scene) setScene(def.scene);
  setTouchEnabled(def.touchEnabled);
}

void Layer::setScreenSize(std::optional<double> width, std::optional<double> height) {
  screenWidth_ = width;
  screenHeight_ = height;
  // Fractions are cut off: 320.7 becomes 320 pixels. With a side missing, the engine keeps its
  // previous rectangle although the recorded size changes.
  if (width && height) engineLayer_->setViewportRect({0, 0, static_cast<int>(*width), static_cast<int>(*height)});
  applyViewportScale();
}

void Layer::setViewSize(std::optional<double> width, std::optional<double> height, bool custom) {
  viewWidth_ = width;
  viewHeight_ = height;
  custom_ = custom;
  applyViewportScale();
}

// The height is negated to make y run down. For a custom view 100 wide, with globalScaleX 2 and
// scaleX 1, the span is 200. An ordinary view needs both sides present, yet their values are not
// used.
void Layer::applyViewportScale() {
  if (!viewWidth_ || !viewHeight_) return;
  const ViewMetrics& v = framework().viewMetrics();
  if (!custom_) {
    engineLayer_->setViewportScale(v.viewportWidth(), -v.viewportHeight());
  } else {
    engineLayer_->setViewportScale(*viewWidth_ * v.globalScaleX * v.scaleX, -*viewHeight_ * v.globalScaleY * v.scaleY);
  }
}

void Layer::setSize(std::optional<double> width, std::optional<double> height, bool custom) {
  setScreenSize(width, height);
  setViewSize(width, height, custom);
}

std::optional<engine::Rect> Layer::getBounds() const {
  return engine::Rect{0, 0, screenWidth_.value_or(0), screenHeight_.value_or(0)};
}

void Layer::setOffset(double x, double y) {
  offsetX_ = x;
  offsetY_ = y;
  engineLayer_->setViewportOffset(x, y);
}

double Layer::getViewScale() const {
  const double vw = viewWidth_.value_or(0);
  // A screen width of 640 over a view width of 320 gives 2; a missing or zero view width gives 0
  // instead of a division by zero.
  return vw != 0 ? screenWidth_.value_or(0) / vw : 0.0;
}

std::shared_ptr<Layer> Layer::getLayer() const {
  // shared_from_this in a const method yields a pointer to const, hence the const cast. The layer
  // must already be owned by a shared_ptr, so this cannot be called from the constructor.
  return std::static_pointer_cast<Layer>(std::const_pointer_cast<engine::Prop>(shared_from_this()));
}

void Layer::setScene(const std::shared_ptr<Group>& scene) {
  auto old = scene_.lock();
  if (old == scene && (scene || scene_.expired())) return;
  // The old scene's child list may hold the last reference, and removeChild would then destroy the
  // layer before it joins the new scene.
  auto keepAlive = self();
  if (old) old->removeChild(keepAlive);
  scene_ = scene;
  if (scene) scene->addChild(keepAlive);
  if (touchProcessor_) touchProcessor_->setEventSource(scene.get());
}

void Layer::setProps(const std::vector<std::shared_ptr<engine::Prop>>& props) {
  // Taken as a copy, since the loop removes props from the engine layer. Display objects go
  // through setLayer so that their own record of the layer changes too; plain props are handled on
  // the engine layer directly.
  const auto current = engineLayer_->props();
  for (const auto& p : current) {
    if (auto d = std::dynamic_pointer_cast<DisplayObject>(p))
      d->setLayer(nullptr);
    else
      engineLayer_->removeProp(*p);
  }
  auto me = getLayer();
  // Null entries fail the cast and the second test, so they are skipped.
  for (const auto& p : props) {
    if (auto d = std::dynamic_pointer_cast<DisplayObject>(p))
      d->setLayer(me);
    else if (p)
      engineLayer_->insertProp(p);
  }
}

void Layer::setTouchEnabled(bool value) {
  if (value == isTouchEnabled()) return;
  DisplayObject::setTouchEnabled(value);
  if (!touchProcessor_) {
    if (!value) return;
    // Without a factory the flag stays on with no processor; switching off and on again retries. A
    // new processor gets the scene but no setEnabled call, which is used just for later changes.
    if (framework().touchProcessorFactory) {
      touchProcessor_ = framework().touchProcessorFactory(*this);
      if (touchProcessor_) touchProcessor_->setEventSource(getScene().get());
    }
    return;
  }
  touchProcessor_->setEnabled(value);
}

void Layer::setTouchProcessor(std::shared_ptr<LayerTouchProcessor> processor) {
  if (touchProcessor_) touchProcessor_->dispose();
  touchProcessor_ = std::move(processor);
}

void Layer::dispose() {
  // Removal from the scene may release the last owner, so the layer holds itself until the
  // processor is disposed.
  auto keepAlive = self();
  if (auto scene = scene_.lock()) scene->removeChild(keepAlive);
  scene_.reset();
  setProps({});
  if (touchProcessor_) touchProcessor_->dispose();
}

std::shared_ptr<engine::Camera> Layer::createCamera(bool, double nearPlane, double farPlane) {
  camera_ = engine::Camera::create(nearPlane, farPlane);
  engineLayer_->setCamera(camera_);
  return camera_;
}

void Layer::fixScale(bool dontAdjLoc) {
  const ViewMetrics& v = framework().viewMetrics();
  if (v.globalScaleX != 2 || !v.downscale) return;
  setScale(v.globalScaleX, v.globalScaleY);
  if (dontAdjLoc) return;
  const double w = screenWidth_.value_or(0), h = screenHeight_.value_or(0);
  // A width of 320 at scale 2 grows by 320, so the layer moves left by 160 and its middle stays in
  // place. A missing screen side counts as 0 and causes no move.
  const double growW = w * v.globalScaleX - w, growH = h * v.globalScaleY - h;
  setLoc(getLoc().x - growW / 2, getLoc().y - growH / 2, getLocZ());
}

void Layer::addButton(const std::shared_ptr<DisplayObject>& button) {
  if (!button) return;
  if (!button->getLayer()) button->setLayer(getLayer());
  buttons_.push_back(button);
}

void Layer::touchBegan() { ++touchCount_; }

// With two touches down, the first end leaves 1 and returns; the second reaches 0 and releases the
// buttons. An end without a matching start would give -1, so the count is set back to 0.
void Layer::touchEnded() {
  touchCount_ -= 1;
  if (touchCount_ > 0) return;
  touchCount_ = 0;
  onTouchReleased();
}

// However many touches were counted, the buttons are released once, and not at all when the count
// is 0.
void Layer::forgetTouches() {
  if (touchProcessor_) touchProcessor_->forgetTouches();
  if (touchCount_ == 0) return;
  touchCount_ = 0;
  onTouchReleased();
}

void Layer::onTouchReleased() {
  // The copy lets cancelPress register buttons without disturbing the loop. Destroyed buttons fail
  // to lock and are passed over, but their entries stay in the registry.
  const auto copy = buttons_;
  for (const auto& w : copy)
    if (auto b = w.lock()) b->cancelPress();
}

namespace {
const SetterTable<Layer>& layerSetters() {
  static const SetterTable<Layer> table = [] {
    SetterTable<Layer> t;
    t.add("setScene", [](Layer& o, std::span<const Value> a) { o.setScene(argAt(a, 0).asObject<Group>()); });
    t.add("setSize", [](Layer& o, std::span<const Value> a) {
      o.setSize(optNumber(a, 0), optNumber(a, 1), argAt(a, 2).truthy());
    });
    t.add("setScreenSize",
          [](Layer& o, std::span<const Value> a) { o.setScreenSize(optNumber(a, 0), optNumber(a, 1)); });
    t.add("setViewSize", [](Layer& o, std::span<const Value> a) {
      o.setViewSize(optNumber(a, 0), optNumber(a, 1), argAt(a, 2).truthy());
    });
    t.add("setOffset", [](Layer& o, std::span<const Value> a) {
      // A missing offset coordinate becomes 0, whereas the size setters pass a missing side on as
      // missing.
      o.setOffset(optNumber(a, 0).value_or(0), optNumber(a, 1).value_or(0));
    });
    return t;
  }();
  return table;
}
}  // namespace

bool Layer::callSetter(const std::string& name, std::span<const Value> args) {
  // The layer's own table is tried first, and the base class is asked just when that call reports
  // no match.
  return layerSetters().call(*this, name, args) || DisplayObject::callSetter(name, args);
}

}  // namespace cv
