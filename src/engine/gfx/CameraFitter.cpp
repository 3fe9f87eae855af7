/*
 * Turns a set of anchors into a target centre and scale, then eases the camera towards them. Each
 * update first recomputes the target from the anchors, the minimum size and the bounds, and then
 * closes part of the remaining gap. Once started, a coroutine in the action tree calls update
 * until stop ends it or the fitter is destroyed.
 */
#include "engine/gfx/CameraFitter.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// v kept within [lo, hi]; when rounding leaves lo a hair above hi, their middle.
double clampWithin(double v, double lo, double hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); }

}  // namespace

std::shared_ptr<CameraAnchor> CameraAnchor::create() { return std::shared_ptr<CameraAnchor>(new CameraAnchor()); }

// The view sizes are floored just above zero because computeFit divides by them.
CameraFitter::CameraFitter(std::shared_ptr<Camera> camera, double viewWidth, double viewHeight)
    : camera_(std::move(camera)), viewWidth_(std::max(viewWidth, 1e-9)), viewHeight_(std::max(viewHeight, 1e-9)) {
  if (camera_) {
    fitLoc_ = camera_->getLoc();
    fitScale_ = camera_->getScl().x;
  }
}

CameraFitter::~CameraFitter() { stop(); }

// Staying below 1 leaves update a fraction above zero to move by.
void CameraFitter::setDamper(double damping) { damping_ = std::clamp(damping, 0.0, 0.999999); }

void CameraFitter::insertAnchor(const std::shared_ptr<CameraAnchor>& anchor) {
  if (!anchor) return;
  if (std::find(anchors_.begin(), anchors_.end(), anchor) == anchors_.end()) anchors_.push_back(anchor);
}

void CameraFitter::removeAnchor(const std::shared_ptr<CameraAnchor>& anchor) { std::erase(anchors_, anchor); }

void CameraFitter::start(ActionTree& tree) {
  // Ending an earlier loop first keeps a second start from easing the camera twice per step.
  stop();
  // The loop holds the fitter by a plain pointer: the fitter stops it when it goes.
  auto loop = Coroutine::create([this] {
    update();
    return false;
  });
  loop_ = tree.start(loop);
}

void CameraFitter::stop() {
  if (auto loop = loop_.lock()) loop->stop();
  loop_.reset();
}

void CameraFitter::setFitLoc(double x, double y) {
  fitLoc_ = {x, y};
  if (camera_) camera_->setLoc(x, y);
}

void CameraFitter::computeFit() {
  double xMin = std::numeric_limits<double>::infinity(), yMin = xMin;
  double xMax = -xMin, yMax = -xMin;
  bool any = false;
  for (const auto& a : anchors_) {
    const Vec2 p = a->localToWorld({0, 0});
    const Rect r = a->rect().normalized();
    // Only the anchor's location goes through its world transform; the rectangle is added
    // unrotated and unscaled.
    xMin = std::min(xMin, p.x + r.xMin);
    yMin = std::min(yMin, p.y + r.yMin);
    xMax = std::max(xMax, p.x + r.xMax);
    yMax = std::max(yMax, p.y + r.yMax);
    any = true;
  }
  // With no anchors the last target stands, so the camera goes on easing to it.
  if (!any) return;
  // The framed size keeps the view's proportions and is never below the minimum.
  const double w = std::max(xMax - xMin, min_);
  const double h = std::max(yMax - yMin, min_);
  // The tighter axis decides: framing 400 x 100 in a 200 x 100 view gives max(2, 1) = 2.
  double scale = std::max(w / viewWidth_, h / viewHeight_);
  Vec2 centre{(xMin + xMax) / 2, (yMin + yMax) / 2};
  if (bounds_.width() > 0 && bounds_.height() > 0) {
    // The scale is capped before the centre is clamped, so the half sizes fit the bounds. With x
    // bounds 0 to 1000, view width 200 and scale 2, halfW is 200 and a centre at 50 moves to 200.
    scale = std::min({scale, bounds_.width() / viewWidth_, bounds_.height() / viewHeight_});
    const double halfW = viewWidth_ * scale / 2, halfH = viewHeight_ * scale / 2;
    centre.x = clampWithin(centre.x, bounds_.xMin + halfW, bounds_.xMax - halfW);
    centre.y = clampWithin(centre.y, bounds_.yMin + halfH, bounds_.yMax - halfH);
  }
  fitLoc_ = centre;
  fitScale_ = scale;
}

void CameraFitter::update() {
  computeFit();
  if (!camera_) return;
  const Vec2 loc = camera_->getLoc();
  const double scl = camera_->getScl().x;
  // With damping 0.9 a gap of 100 closes by 10, then by 9.
  const double k = 1 - damping_;
  camera_->setLoc(loc.x + (fitLoc_.x - loc.x) * k, loc.y + (fitLoc_.y - loc.y) * k);
  const double s = scl + (fitScale_ - scl) * k;
  camera_->setScl(s, s);
}

}  // namespace engine
