#pragma once
// The behaviour of one scene: the functions a scene hands each lifecycle call, frame and input
// event to. Every function is optional; the defaults do nothing. A handler lasts one opening of
// its scene: the factory makes a fresh one for each opening (or uses one the opener supplies).
#include <memory>

#include "cv/lang/Object.h"

namespace cv {

class Event;
class Scene;

class SceneHandler : public Object {
public:
  ~SceneHandler() override = default;

  // The scene this handler drives; written by the factory before anything else is called.
  std::weak_ptr<Scene> scene;
  // The scene as a strong handle (none once it is gone).
  std::shared_ptr<Scene> getScene() const { return scene.lock(); }

  // Once, right after the scene is made (the request's parameters go with the scene's "create"
  // event).
  virtual void onCreate() {}
  // Once, when the opening has completed (after the transition).
  virtual void onStart() {}
  // After onStart, and at the end of every close after which the scene is current again.
  virtual void onResume() {}
  // When another scene is opened over this one or in its place.
  virtual void onPause() {}
  // When the scene is being replaced or closed.
  virtual void onStop() {}
  // Once, when the scene leaves the stack.
  virtual void onDestroy() {}
  // Every frame while the scene is current and no transition plays.
  virtual void onEnterFrame() {}
  // Touches (window coordinates) while the scene is current, unless a layer stopped them and
  // the scene has no sensitive touch.
  virtual void onTouchDown(Event& /*event*/) {}
  virtual void onTouchUp(Event& /*event*/) {}
  virtual void onTouchMove(Event& /*event*/) {}
  virtual void onTouchCancel(Event& /*event*/) {}
  // Keys while the scene is current, unless a listener stopped them.
  virtual void onKeyDown(Event& /*event*/) {}
  virtual void onKeyUp(Event& /*event*/) {}
  // Each time the scene's visibility is set.
  virtual void onVisible(bool /*value*/) {}
  // Each time the scene's part of the render table is built.
  virtual void onRender() {}
};

}  // namespace cv
