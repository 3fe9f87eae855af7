#pragma once
// Wraps the engine's camera fitter for the play field: two scale anchors whose positions steer
// the zoom, objects followed with a closing zoom and let go with a gradual zoom out. The game
// never starts it (its play field has no camera); it stands ready for a camera-driven view.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cv/core/Framework.h"
#include "cv/display/Graphics.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/CameraFitter.h"
#include "engine/gfx/Prop.h"
#include "engine/gfx/Viewport.h"
#include "vnk/VNK.h"
#include "vnk/timer/VNKTimer.h"

namespace game {

// The smallest size the fitter frames, in world units, for the view class.
double CAMERA_FITTER_MIN(const vnk::VNK& vnk);

class CameraManager {
public:
  CameraManager(cv::Framework& framework, const vnk::VNK& vnk, vnk::VNKTimer& timers);
  ~CameraManager();
  CameraManager(const CameraManager&) = delete;
  CameraManager& operator=(const CameraManager&) = delete;

  // Makes the fitter for the viewport and camera (the world units the viewport spans; damping
  // 0.97, bounds the visible world, the class's minimum), the two scale anchors, and starts
  // fitting. The layer is kept for callers.
  void init(std::shared_ptr<engine::Camera> camera, const engine::Viewport& viewport,
            std::shared_ptr<engine::Prop> layer);
  // Two filled white squares of iPhoneAdjust(5) on no layer, priority 10000, each followed.
  void initScaleAnchor();

  // Follows the target: an anchor parented to it joins the fitter; answers that anchor.
  std::shared_ptr<engine::CameraAnchor> attachCamera(const std::shared_ptr<engine::Prop>& target);
  // Stops following the target.
  void detachCamera(const std::shared_ptr<engine::Prop>& target);
  // The anchor that follows the target, if any.
  std::shared_ptr<engine::CameraAnchor> anchorOf(const std::shared_ptr<engine::Prop>& target) const;

  // Moves both scale anchors by -2 * iPhoneAdjust(deltaX) across while the first stays strictly
  // inside the view once moved by -deltaX; deltaY is not used.
  void scrollCamera(double deltaX, double deltaY);
  // Frames both points.
  void zoomOnTwoTargets(double x1, double y1, double x2, double y2);
  // Frames the whole view.
  void maxZoomOut();
  // Frames the minimum around (x, y).
  void maxZoomIn(double x, double y);
  // Both scale anchors follow the target's location; detactAnchor lets go.
  void attachAnchors(const std::shared_ptr<engine::Prop>& target);
  void detactAnchor();

  // Follows the object, closing the zoom in by iPhoneAdjust(5) a step down to 0.65 of the
  // minimum; answers the anchor (which ends parented to the object).
  std::shared_ptr<engine::CameraAnchor> animAttachToObject(const std::shared_ptr<engine::Prop>& object);
  // Stops the closing zoom; 0.5 s later moves the object to (0, 0) over 5 s while the zoom
  // opens back to the minimum, then lets go of the object, destroys it and calls `callback`.
  void animDetachFromObject(const std::shared_ptr<engine::Prop>& object, std::function<void()> callback = {});

  std::shared_ptr<engine::Camera> getCamera() const { return camera_; }
  engine::CameraFitter* getCameraFitter() const { return fitter_.get(); }
  engine::Vec2 getFitLoc() const;
  void setBounds(double xMin, double yMin, double xMax, double yMax);
  // The fitter's minimum (fitterMin itself is not changed).
  void setCameraFitterMin(double value);
  void setFitLoc(double x, double y);
  void clearAnchors();
  // Removes every anchor and drops the fitter.
  void destroy();

  double fitterMin() const { return fitterMin_; }
  bool isMaxZoomOut() const { return isMaxZoomOut_; }
  const std::shared_ptr<cv::Graphics>& scaleAnchor1() const { return scaleAnchor1_; }
  const std::shared_ptr<cv::Graphics>& scaleAnchor2() const { return scaleAnchor2_; }

private:
  // The visible world: view size times the global scale, centred on the origin.
  engine::Rect viewRect() const;
  void followStep(std::weak_ptr<engine::Prop> object, std::shared_ptr<engine::CameraAnchor> anchor);
  void releaseStep(std::weak_ptr<engine::Prop> object, std::function<void()> callback);

  cv::Framework& framework_;
  const vnk::VNK& vnk_;
  vnk::VNKTimer& timers_;
  std::shared_ptr<engine::Camera> camera_;
  std::shared_ptr<engine::Prop> layer_;
  std::unique_ptr<engine::CameraFitter> fitter_;
  double fitterMin_;
  std::shared_ptr<cv::Graphics> scaleAnchor1_;
  std::shared_ptr<cv::Graphics> scaleAnchor2_;
  bool isMaxZoomOut_ = false;
  vnk::TimerHandle followTimer_;
  vnk::TimerHandle releaseTimer_;
  std::vector<std::pair<std::weak_ptr<engine::Prop>, std::shared_ptr<engine::CameraAnchor>>> anchors_;
};

}  // namespace game
