#pragma once
// Makes scenes for the scene manager: a scene of the requested class bound to its handler, a
// fresh one from the registry for each opening or the one the request supplies.
#include <functional>
#include <memory>
#include <string>

#include "cv/manager/SceneRequest.h"
#include "engine/core/Result.h"

namespace cv {

class Framework;
class Scene;
class SceneHandlerRegistry;

class SceneFactory {
public:
  // Makes a scene of a class other than Scene (the request's sceneClass).
  using SceneClass = SceneRequest::SceneClass;

  SceneFactory(Framework& framework, const SceneHandlerRegistry& handlers)
      : framework_(&framework), handlers_(&handlers) {}
  virtual ~SceneFactory() = default;

  // A new scene named name bound to its handler: the request's handler when it carries one, else
  // a fresh one of the registry's module of that name. Writes the scene under "scene" of the
  // request's parameters. An empty name is the assertion "name is nil!"; a name the registry does
  // not know fails, naming it.
  virtual engine::Result<std::shared_ptr<Scene>> createScene(const std::string& name, SceneRequest& request);

private:
  Framework* framework_;
  const SceneHandlerRegistry* handlers_;
};

}  // namespace cv
