/*
 * Makes a shared camera with its clipping planes already set.
 */
#include "engine/gfx/Camera.h"

namespace engine {

std::shared_ptr<Camera> Camera::create(double nearPlane, double farPlane) {
  auto camera = std::make_shared<Camera>();
  camera->setPlanes(nearPlane, farPlane);
  return camera;
}

}  // namespace engine
