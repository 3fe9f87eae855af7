/*
 * Turns a parameter table into a typed scene request: known keys are read into fields, then the
 * whole table, those keys included, becomes the handler's parameters.
 */
#include "cv/manager/SceneRequest.h"

#include "cv/display/Scene.h"
#include "cv/display/SceneHandler.h"

namespace cv {

SceneRequest SceneRequest::fromTable(ParamTable table) {
  SceneRequest r;
  const Value& animation = table.get("animation");
  if (animation.isString())
    r.transition = animation.asString();
  else if (auto given = animation.asOpaque<SceneAnimations::Transition>())
    r.customTransition = *given;
  if (const Value& sec = table.get("sec"); sec.isNumber()) r.seconds = sec.asNumber();
  r.currentClosing = table.get("currentClosing").truthy();
  const Value& closing = table.get("closingScene");
  // Without the key the variant keeps its monostate, which stands for the current scene.
  if (closing.isString())
    r.closingScene = closing.asString();
  else if (!closing.isNone())
    r.closingScene = closing.asObject<Scene>();  // anything but a scene names no scene on the stack
  if (auto done = table.get("onCloseComplete").asOpaque<std::function<void()>>()) r.onCloseComplete = *done;
  if (auto make = table.get("sceneClass").asOpaque<SceneClass>()) r.sceneClass = *make;
  r.handler = table.get("handler").asObject<SceneHandler>();
  // The move comes last because every read above needs the table intact.
  r.params = std::move(table);
  return r;
}

}  // namespace cv
