/*
 * Turns a scene name and a request into a scene and a handler that refer to each other, asking the
 * registry for a handler only when the request brings none.
 */
#include "cv/factory/SceneFactory.h"

#include "cv/core/Assert.h"
#include "cv/display/Scene.h"
#include "cv/factory/SceneHandlerRegistry.h"

namespace cv {

engine::Result<std::shared_ptr<Scene>> SceneFactory::createScene(const std::string& name, SceneRequest& request) {
  require(!name.empty(), "name is nil!");
  std::shared_ptr<SceneHandler> handler = request.handler;
  if (!handler) {
    engine::Result<std::shared_ptr<SceneHandler>> made = handlers_->make(name);
    if (!made) return engine::fail(made.error());
    handler = *made;
  }
  std::shared_ptr<Scene> scene;
  if (request.sceneClass) scene = request.sceneClass(*framework_);
  // Also catches a sceneClass function that returned null, not just a missing one.
  if (!scene) scene = Scene::create(*framework_);

  scene->setName(name);
  scene->setSceneHandler(handler);
  handler->scene = scene;
  request.params.set("scene", scene);
  return scene;
}

}  // namespace cv
