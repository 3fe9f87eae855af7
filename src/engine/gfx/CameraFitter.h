#pragma once
// A 2D camera fitter: moves and zooms an orthographic camera so that a set of anchors stays in
// view, easing towards the framing with a damping factor, kept within bounds and never framing
// less than a minimum size.
#include <memory>
#include <vector>

#include "engine/action/ActionTree.h"
#include "engine/action/Coroutine.h"
#include "engine/core/Types.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Prop.h"

namespace engine {

// A point the fitter keeps in view: its world location (follow a prop by parenting the anchor
// to it), grown by a rectangle around it.
class CameraAnchor : public Prop {
public:
  static std::shared_ptr<CameraAnchor> create();
  // The rectangle around the anchor's location that must stay in view (empty by default).
  void setRect(Rect r) { rect_ = r; }
  const Rect& rect() const { return rect_; }

private:
  Rect rect_;
};

class CameraFitter {
public:
  // Fits `camera` for a view of viewWidth x viewHeight world units (at camera scale 1).
  CameraFitter(std::shared_ptr<Camera> camera, double viewWidth, double viewHeight);
  ~CameraFitter();
  CameraFitter(const CameraFitter&) = delete;
  CameraFitter& operator=(const CameraFitter&) = delete;

  // Each step moves the camera this fraction of the way it still has to go *less*: 0 snaps,
  // 0.97 eases slowly. Clamped to [0, 1).
  void setDamper(double damping);
  // The rectangle the framed area stays inside.
  void setBounds(Rect bounds) { bounds_ = bounds.normalized(); }
  // The smallest width or height, in world units, that the fitter frames.
  void setMin(double minSize) { min_ = minSize; }
  double min() const { return min_; }

  // The fitter holds its anchors until they are removed.
  void insertAnchor(const std::shared_ptr<CameraAnchor>& anchor);
  void removeAnchor(const std::shared_ptr<CameraAnchor>& anchor);
  void clearAnchors() { anchors_.clear(); }
  std::size_t anchorCount() const { return anchors_.size(); }

  // Starts easing the camera once per step under the tree's current root; stop() ends it.
  void start(ActionTree& tree);
  void stop();
  bool isRunning() const { return !loop_.expired(); }

  // The framed centre the camera is easing towards (the current one when nothing is anchored).
  Vec2 getFitLoc() const { return fitLoc_; }
  // The camera scale being eased towards: framed width over view width.
  double getFitScale() const { return fitScale_; }
  // Frames (x, y) and puts the camera there at once.
  void setFitLoc(double x, double y);

  // Recomputes the framing from the anchors and moves the camera one step towards it.
  void update();
  // The framing of the anchors as it is now, without moving the camera.
  void computeFit();

private:
  std::shared_ptr<Camera> camera_;
  double viewWidth_;
  double viewHeight_;
  double damping_ = 0;
  Rect bounds_;
  double min_ = 0;
  std::vector<std::shared_ptr<CameraAnchor>> anchors_;
  Vec2 fitLoc_;
  double fitScale_ = 1;
  std::weak_ptr<Coroutine> loop_;
};

}  // namespace engine
