#pragma once
// What a caller asks of the scene manager when it opens, replaces or closes a scene. The
// transition, its duration, the scene to close and the completion are typed; the handler's own
// parameters travel as a table, since only the handler knows their shape. Scene requests that
// come from outside (a data file, a table-driven caller) are read with fromTable.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "cv/lang/ParamTable.h"
#include "cv/util/SceneAnimations.h"

namespace cv {

class Framework;
class Scene;
class SceneHandler;

struct SceneRequest {
  // Makes a scene of a class other than Scene.
  using SceneClass = std::function<std::shared_ptr<Scene>(Framework&)>;
  // Which scene a close takes off: the current one, the first of a name, or that scene.
  using Closing = std::variant<std::monostate, std::string, std::shared_ptr<Scene>>;

  // A named transition (empty: none); a transition given as code takes its place.
  std::string transition;
  SceneAnimations::Transition customTransition;
  // The transition's duration; the default duration of the transitions when not given.
  std::optional<double> seconds;
  // Opening: whether the new scene replaces the current one (openNextScene sets it).
  bool currentClosing = false;
  // Closing: the scene to close.
  Closing closingScene;
  // Closing: runs once the close has completed.
  std::function<void()> onCloseComplete;
  // Opening: the handler to drive the new scene (a fresh one from the registry when none) and
  // the class of the scene (a plain Scene when none).
  std::shared_ptr<SceneHandler> handler;
  SceneClass sceneClass;
  // The handler's own parameters, handed to its onCreate.
  ParamTable params;

  // A request from a table of the keys "animation" (a name or a transition as an opaque value),
  // "sec", "currentClosing", "closingScene" (a name or a scene), "onCloseComplete",
  // "sceneClass" and "handler"; the whole table also becomes the handler's parameters.
  static SceneRequest fromTable(ParamTable table);
};

}  // namespace cv
