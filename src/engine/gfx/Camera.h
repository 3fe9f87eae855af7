#pragma once
// An orthographic camera: a prop-like transform whose inverse is applied to the world of every
// layer it is attached to (move the camera right and the world slides left).
#include <memory>

#include "engine/gfx/Prop.h"

namespace engine {

class Camera : public Prop {
public:
  // A camera at the origin with near plane 1 and far plane -1.
  static std::shared_ptr<Camera> create(double nearPlane = 1.0, double farPlane = -1.0);

  // The clipping planes (kept for callers; an orthographic 2D view ignores depth).
  void setPlanes(double nearPlane, double farPlane) {
    near_ = nearPlane;
    far_ = farPlane;
  }
  double nearPlane() const { return near_; }
  double farPlane() const { return far_; }
  // Always true: only orthographic cameras exist.
  bool isOrtho() const { return true; }

  // The view transform: world to camera space.
  Affine2 viewTransform() const { return worldTransform().inverse(); }

private:
  double near_ = 1.0;
  double far_ = -1.0;
};

}  // namespace engine
