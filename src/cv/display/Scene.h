#pragma once
// One screen: a group of layers as large as the screen, whose behaviour lives in its handler.
// The scene manager calls the lifecycle operations and forwards input; the scene hands each call
// to its handler and reports it as an event on itself. Touches go to the scene's listeners (the
// touch processors of its layers, in the order they were attached) before the handler.
#include <memory>
#include <string>
#include <vector>

#include "cv/display/Group.h"
#include "cv/display/SceneHandler.h"

namespace cv {

class Layer;
class SceneManager;

class Scene : public Group {
public:
  explicit Scene(Framework& framework) : Group(framework) {}
  // A visible scene of the application's screen size at (0, 0), without a handler.
  static std::shared_ptr<Scene> create(Framework& framework);
  void init();

  // The handler the calls go to (none: calls only dispatch their events).
  void setSceneHandler(std::shared_ptr<SceneHandler> handler) { handler_ = std::move(handler); }
  const std::shared_ptr<SceneHandler>& getSceneHandler() const { return handler_; }
  // The scene manager asked for render-table rebuilds and stack moves (none: nothing is asked).
  void setSceneManager(SceneManager* manager) { sceneManager_ = manager; }
  SceneManager* getSceneManager() const { return sceneManager_; }

  // The group operations, each followed by a request to rebuild the render table.
  bool addChild(const std::shared_ptr<DisplayObject>& child) override;
  void removeChild(const std::shared_ptr<DisplayObject>& child) override;

  // Stores whether the render table includes the scene (the children keep their own visibility),
  // requests a rebuild, then tells the handler.
  void setVisible(bool value) override;

  // Asks the scene manager to move this scene to the top or the bottom of the stack.
  void orderToFront();
  void orderToBack();

  // The scene's layers in child order (a nested scene's layers in its place).
  std::vector<std::shared_ptr<Layer>> getRenderTable() const;
  // Tells the handlers that the scene's part of the render table is being built: the nested
  // scenes' first, then this one's.
  void onRender();

  // Lifecycle: the handler's function of the same name, then the scene's event.
  void onCreate(ParamTable& params);
  void onStart();
  void onResume();
  void onPause();
  void onStop();
  void onEnterFrame();
  // The handler's onDestroy, the "destroy" event, then the scene is disposed (its layers with it)
  // and lets go of its handler. Idempotent.
  void onDestroy();
  // True once onDestroy has run.
  bool isDestroyed() const { return destroyed_; }

  // Input entry points: the event goes to the scene's listeners first; the handler gets a touch
  // unless it was stopped (always, with sensitive touch) and a key unless it was stopped.
  void onTouchDown(Event& event);
  void onTouchUp(Event& event);
  void onTouchMove(Event& event);
  void onTouchCancel(Event& event);
  void onKeyDown(Event& event);
  void onKeyUp(Event& event);

  // Every layer of the scene (nested scenes' included) forgets the touches it was counting: the
  // scene manager calls it when input moves on to another scene.
  void forgetTouches();

  // Sensitive touch: the handler receives touches even when a layer stopped them.
  void enableSensitiveTouch(bool enable) { sensitiveTouch_ = enable; }
  bool isSensitiveTouch() const { return sensitiveTouch_; }

private:
  void requestRender();
  void input(Event& event, void (SceneHandler::*call)(Event&), bool sensitive);
  void lifecycle(void (SceneHandler::*call)(), const char* eventType);

  std::shared_ptr<SceneHandler> handler_;
  SceneManager* sceneManager_ = nullptr;
  bool sensitiveTouch_ = false;
  bool destroyed_ = false;
};

}  // namespace cv
