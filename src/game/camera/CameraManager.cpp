/*
 * Steers the camera by moving anchors that a camera fitter keeps in view, and by changing the
 * smallest span the fitter may show. Two small squares serve as movable anchors for scrolling and
 * for zooming in and out, while other props can be attached as targets of their own. Following an
 * object and letting it go are timer chains that lower and raise the shared fitterMin_ step by
 * step. init() must run before these have an effect, and destroy() ends them.
 */
#include "game/camera/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "cv/display/Animation.h"
#include "vnk/Utilities.h"
#include "vnk/ui/SafeDestroy.h"

namespace game {

namespace {

constexpr double kDamping = 0.97;
constexpr double kStep = 1.0 / 60.0;

}  // namespace

// The normal minimum for the device's screen class. The close-up on an object goes down to 65 % of
// it, and the release climbs back to it.
double CAMERA_FITTER_MIN(const vnk::VNK& vnk) {
  if (vnk.isGfx_3_2_320() || vnk.isGfx_3_2_640() || vnk.isGfx_16_9_640()) return 240;
  if (vnk.isGfx_4_3_768() || vnk.isGfx_4_3_1536()) return 600;
  return 550;
}

CameraManager::CameraManager(cv::Framework& framework, const vnk::VNK& vnk, vnk::VNKTimer& timers)
    : framework_(framework), vnk_(vnk), timers_(timers), fitterMin_(CAMERA_FITTER_MIN(vnk)) {}

CameraManager::~CameraManager() {
  vnk::VNKTimer::cancelTimer(followTimer_);
  vnk::VNKTimer::cancelTimer(releaseTimer_);
}

engine::Rect CameraManager::viewRect() const {
  const double w = vnk_.getViewWidth() * vnk_.GLOBAL_SCALE_X() / 2;
  const double h = vnk_.getViewHeight() * vnk_.GLOBAL_SCALE_Y() / 2;
  // The view is centred on the origin, and with y growing downwards yMin is its top edge.
  return {-w, -h, w, h};
}

void CameraManager::init(std::shared_ptr<engine::Camera> camera, const engine::Viewport& viewport,
                         std::shared_ptr<engine::Prop> layer) {
  camera_ = std::move(camera);
  layer_ = std::move(layer);
  const engine::Rect v = viewRect();
  // A viewport's scale of 0 spans one world unit per pixel.
  const double width = viewport.scale.x != 0 ? std::abs(viewport.scale.x) : viewport.pixels.w;
  const double height = viewport.scale.y != 0 ? std::abs(viewport.scale.y) : viewport.pixels.h;
  fitter_ = std::make_unique<engine::CameraFitter>(camera_, width, height);
  fitter_->setDamper(kDamping);
  fitter_->setBounds(v);
  fitter_->setMin(CAMERA_FITTER_MIN(vnk_));
  // Needs the fitter to exist already: attachCamera hands an anchor to the fitter just when there
  // is one, and the squares would otherwise not steer the camera.
  initScaleAnchor();
  fitter_->start(framework_.actions());
  // Starts from the full minimum again, even if an earlier follow left a lowered value behind.
  fitterMin_ = CAMERA_FITTER_MIN(vnk_);
}

void CameraManager::initScaleAnchor() {
  const double side = vnk::iPhoneAdjust(vnk_, 5);
  auto square = [&] {
    auto g = cv::Graphics::create(framework_);
    g->setSize(side, side);
    g->setPenColor(1, 1, 1, 1).fillRect();
    g->setPriority(10000);
    attachCamera(g);
    return g;
  };
  scaleAnchor1_ = square();
  scaleAnchor2_ = square();
}

std::shared_ptr<engine::CameraAnchor> CameraManager::attachCamera(const std::shared_ptr<engine::Prop>& target) {
  if (!target) return nullptr;
  auto anchor = engine::CameraAnchor::create();
  anchor->setParent(target);
  // Keeps one entry per target and sweeps out entries whose target is gone. The list refers to
  // targets weakly and so keeps none of them alive.
  std::erase_if(anchors_, [&target](const auto& entry) {
    const auto t = entry.first.lock();
    return !t || t == target;
  });
  anchors_.emplace_back(target, anchor);
  if (fitter_) fitter_->insertAnchor(anchor);
  return anchor;
}

std::shared_ptr<engine::CameraAnchor> CameraManager::anchorOf(const std::shared_ptr<engine::Prop>& target) const {
  for (const auto& [weak, anchor] : anchors_) {
    if (weak.lock() == target) return anchor;
  }
  return nullptr;
}

void CameraManager::detachCamera(const std::shared_ptr<engine::Prop>& target) {
  const auto anchor = anchorOf(target);
  if (!anchor) return;
  if (fitter_) fitter_->removeAnchor(anchor);
  std::erase_if(anchors_, [&anchor](const auto& entry) { return entry.second == anchor; });
}

void CameraManager::scrollCamera(double deltaX, double /*deltaY*/) {
  if (!scaleAnchor1_ || !scaleAnchor2_) return;
  const engine::Rect v = viewRect();
  const double x = scaleAnchor1_->getLoc().x - deltaX;
  // A drag that would bring the first square to the side of the view or past it is dropped whole.
  // In a view from -320 to 320 with the square at 300, a deltaX of -30 gives 330 and nothing
  // moves.
  if (!(x > v.xMin && x < v.xMax)) return;
  const double move = -2 * vnk::iPhoneAdjust(vnk_, deltaX);
  // Both squares move by the same amount, so their distance, and with it the zoom, stays as it
  // was.
  for (const auto& a : {scaleAnchor1_, scaleAnchor2_}) {
    const engine::Vec2 p = a->getLoc();
    a->setLoc(p.x + move, p.y);
  }
}

void CameraManager::zoomOnTwoTargets(double x1, double y1, double x2, double y2) {
  if (!scaleAnchor1_ || !scaleAnchor2_) return;
  scaleAnchor1_->setLoc(x1, y1);
  scaleAnchor2_->setLoc(x2, y2);
}

void CameraManager::maxZoomOut() {
  isMaxZoomOut_ = true;
  const engine::Rect v = viewRect();
  // Opposite corners of the view make the fitter frame all of it.
  zoomOnTwoTargets(v.xMin, v.yMax, v.xMax, v.yMin);
}

void CameraManager::maxZoomIn(double x, double y) {
  isMaxZoomOut_ = false;
  // Both squares on one point span nothing, so the fitter's minimum decides how close the camera
  // gets.
  zoomOnTwoTargets(x, y, x, y);
}

void CameraManager::attachAnchors(const std::shared_ptr<engine::Prop>& target) {
  if (!target || !scaleAnchor1_ || !scaleAnchor2_) return;
  for (const auto& a : {scaleAnchor1_, scaleAnchor2_}) {
    a->engine::Prop::setParent(target);
    a->setLoc(0, 0);
  }
}

void CameraManager::detactAnchor() {
  for (const auto& a : {scaleAnchor1_, scaleAnchor2_}) {
    if (!a) continue;
    // Letting go keeps the anchor where it was in the world.
    const engine::Vec2 p = a->localToWorld({0, 0});
    // The world position had to be read before this: without a parent, the location set next
    // counts as world coordinates.
    a->engine::Prop::setParent(nullptr);
    a->setLoc(p.x, p.y);
  }
}

std::shared_ptr<engine::CameraAnchor> CameraManager::animAttachToObject(const std::shared_ptr<engine::Prop>& object) {
  auto anchor = attachCamera(object);
  if (!anchor) return nullptr;
  // While the zoom closes in the anchor is moved to the object every step; at the end it is
  // parented to the object at (0, 0).
  anchor->setParent(nullptr);
  followStep(object, anchor);
  return anchor;
}

// Lowers the minimum by one step and starts itself again until the close-up is reached. From 550
// with steps of 5 the limit is 357.5, so it ends on the 39th step at 355, after about 0.63 s. If
// the object or the fitter is gone, no new timer starts and the chain ends.
void CameraManager::followStep(std::weak_ptr<engine::Prop> object, std::shared_ptr<engine::CameraAnchor> anchor) {
  const auto body = object.lock();
  if (!body || !fitter_) return;
  const engine::Vec2 p = body->localToWorld({0, 0});
  anchor->setLoc(p.x, p.y);
  fitterMin_ -= vnk::iPhoneAdjust(vnk_, 5);
  fitter_->setMin(fitterMin_);
  if (fitterMin_ <= 0.65 * CAMERA_FITTER_MIN(vnk_)) {
    anchor->setParent(body);
    anchor->setLoc(0, 0);
    return;
  }
  followTimer_ = timers_.startTimer(kStep, [this, object, anchor] { followStep(object, anchor); });
}

void CameraManager::animDetachFromObject(const std::shared_ptr<engine::Prop>& object, std::function<void()> callback) {
  // The follow must end first, or its steps would go on lowering fitterMin_ while the release
  // raises it.
  vnk::VNKTimer::cancelTimer(followTimer_);
  if (!object) return;
  std::weak_ptr<engine::Prop> weak = object;
  releaseTimer_ = timers_.startTimer(0.5, [this, weak, callback = std::move(callback)]() mutable {
    if (const auto o = weak.lock()) {
      cv::Animation::create(framework_, o, 5.0, engine::EaseType::Linear)->seekLoc(0, 0, 0).play();
    }
    // Runs even when the object is gone, so the zoom is still restored and the callback still
    // called.
    releaseStep(weak, std::move(callback));
  });
}

// Raises the minimum twice as much per step as the follow lowers it. From 355 with steps of 10 the
// 20th step gives 555, which reaches 550 and is set back to exactly that.
void CameraManager::releaseStep(std::weak_ptr<engine::Prop> object, std::function<void()> callback) {
  if (!fitter_) return;
  fitterMin_ += vnk::iPhoneAdjust(vnk_, 10);
  fitter_->setMin(fitterMin_);
  if (fitterMin_ >= CAMERA_FITTER_MIN(vnk_)) {
    fitterMin_ = CAMERA_FITTER_MIN(vnk_);
    fitter_->setMin(fitterMin_);
    releaseTimer_ = timers_.startTimer(0.05, [this, object, callback = std::move(callback)] {
      const auto o = object.lock();
      if (o) {
        // The anchor is taken from the fitter while the object it hangs on still exists;
        // destroying comes after.
        detachCamera(o);
        vnk::safeDestroy(o);
      }
      if (callback) callback();
    });
    return;
  }
  // The closure is mutable so that the callback can be moved on from step to step; in a const
  // closure std::move would copy it.
  releaseTimer_ = timers_.startTimer(
      0.01, [this, object, callback = std::move(callback)]() mutable { releaseStep(object, std::move(callback)); });
}

engine::Vec2 CameraManager::getFitLoc() const { return fitter_ ? fitter_->getFitLoc() : engine::Vec2{}; }

void CameraManager::setBounds(double xMin, double yMin, double xMax, double yMax) {
  if (fitter_) fitter_->setBounds({xMin, yMin, xMax, yMax});
}

void CameraManager::setCameraFitterMin(double value) {
  // fitterMin_ is left alone, so a follow or release in progress replaces this value at its next
  // step.
  if (fitter_) fitter_->setMin(value);
}

void CameraManager::setFitLoc(double x, double y) {
  if (fitter_) fitter_->setFitLoc(x, y);
}

void CameraManager::clearAnchors() {
  if (fitter_) fitter_->clearAnchors();
  // The entries of the two squares go as well; the squares remain but no longer steer the camera
  // until they are attached again.
  anchors_.clear();
}

void CameraManager::destroy() {
  // The timers go first, as their steps use the fitter, and the fitter goes last because
  // clearAnchors still needs it. Afterwards the fitter calls here do nothing until init() builds a
  // new one.
  vnk::VNKTimer::cancelTimer(followTimer_);
  vnk::VNKTimer::cancelTimer(releaseTimer_);
  clearAnchors();
  fitter_.reset();
}

}  // namespace game
