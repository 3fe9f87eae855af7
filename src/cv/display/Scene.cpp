/*
 * Passes lifecycle calls, frames and input on to a handler and to event listeners, and asks the
 * scene manager for a rebuild when children or visibility change. Lifecycle calls reach the
 * handler first and then dispatch an event; input takes the opposite order. Code called from here
 * can close the scene, so the lifecycle, render and input paths hold a strong reference to it
 * while they run. Once destroyed_ is set, frames and input no longer reach the handler.
 */
#include "cv/display/Scene.h"

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/manager/SceneManager.h"

namespace cv {

std::shared_ptr<Scene> Scene::create(Framework& framework) { return make<Scene>(framework); }

void Scene::init() {
  Group::init({});
  const Application& app = framework().application;
  setSize(app.screenWidth, app.screenHeight);
  setLoc(0, 0);
}

void Scene::requestRender() {
  if (sceneManager_) sceneManager_->updateRender();
}

bool Scene::addChild(const std::shared_ptr<DisplayObject>& child) {
  const bool added = Group::addChild(child);
  requestRender();
  return added;
}

void Scene::removeChild(const std::shared_ptr<DisplayObject>& child) {
  Group::removeChild(child);
  requestRender();
}

void Scene::setVisible(bool value) {
  // Naming engine::Prop skips the overrides of the classes in between, which is how the children
  // keep their own visibility.
  engine::Prop::setVisible(value);
  requestRender();
  // The local copy keeps the handler alive even if it replaces itself through setSceneHandler
  // during the call.
  if (auto handler = handler_) handler->onVisible(value);
}

void Scene::orderToFront() {
  if (sceneManager_) sceneManager_->orderToFront(std::static_pointer_cast<Scene>(self()));
}

void Scene::orderToBack() {
  if (sceneManager_) sceneManager_->orderToBack(std::static_pointer_cast<Scene>(self()));
}

void Scene::forgetTouches() {
  for (const auto& child : getChildren()) {
    if (auto layer = std::dynamic_pointer_cast<Layer>(child))
      layer->forgetTouches();
    else if (auto nested = std::dynamic_pointer_cast<Scene>(child))
      nested->forgetTouches();
  }
}

// Walks the children depth first: layer A, a nested scene with B and C, then layer D give A, B, C,
// D. Children that are neither layers nor scenes are left out.
std::vector<std::shared_ptr<Layer>> Scene::getRenderTable() const {
  std::vector<std::shared_ptr<Layer>> table;
  for (const auto& child : getChildren()) {
    if (auto layer = std::dynamic_pointer_cast<Layer>(child)) {
      table.push_back(layer);
    } else if (auto nested = std::dynamic_pointer_cast<Scene>(child)) {
      auto inner = nested->getRenderTable();
      table.insert(table.end(), inner.begin(), inner.end());
    }
  }
  return table;
}

void Scene::onRender() {
  if (destroyed_) return;
  auto keepAlive = self();
  for (const auto& child : getChildren())
    if (auto nested = std::dynamic_pointer_cast<Scene>(child)) nested->onRender();
  if (auto handler = handler_) handler->onRender();
}

void Scene::lifecycle(void (SceneHandler::*call)(), const char* eventType) {
  // A destroyed scene has let go of its handler and gets no further call.
  if (destroyed_) return;
  // The handler may close this scene from inside the call: both stay alive until it returns.
  auto keepAlive = self();
  if (auto handler = handler_) (handler.get()->*call)();
  dispatchEvent(eventType);
}

void Scene::onCreate(ParamTable& params) {
  auto keepAlive = self();
  if (auto handler = handler_) handler->onCreate();
  Event created(Event::CREATE);
  // The event points at the caller's table and no copy is made, so a listener should not hold on
  // to it past the dispatch.
  created.params = &params;
  dispatchEvent(created);
}

void Scene::onStart() { lifecycle(&SceneHandler::onStart, Event::START); }
void Scene::onResume() { lifecycle(&SceneHandler::onResume, Event::RESUME); }
void Scene::onPause() { lifecycle(&SceneHandler::onPause, Event::PAUSE); }
void Scene::onStop() { lifecycle(&SceneHandler::onStop, Event::STOP); }
void Scene::onEnterFrame() { lifecycle(&SceneHandler::onEnterFrame, Event::ENTER_FRAME); }

void Scene::onDestroy() {
  if (destroyed_) return;
  // Set before anything is called, so that an onDestroy re-entered from the handler, a listener or
  // dispose returns at once.
  destroyed_ = true;
  auto keepAlive = self();
  std::shared_ptr<SceneHandler> handler = handler_;
  if (handler) handler->onDestroy();
  dispatchEvent(Event::DESTROY);
  // Comes after the handler and the listeners, which can therefore still reach the scene's
  // children.
  dispose();
  // The handler lasted this opening only; one the opener supplied lives on with the opener.
  handler_.reset();
  sceneManager_ = nullptr;
}

void Scene::input(Event& event, void (SceneHandler::*call)(Event&), bool sensitive) {
  // A listener (a button's click) may close this scene: it and its handler outlive the dispatch.
  auto keepAlive = self();
  std::shared_ptr<SceneHandler> handler = handler_;
  // Dispatching may change the event's target; it is put back afterwards so that the handler sees
  // the one the event arrived with.
  EventDispatcher* target = event.target;
  dispatchEvent(event);
  event.target = target;
  // A scene closed by one of its listeners has had its handler's onDestroy: nothing follows it.
  if (destroyed_) return;
  if (handler && (!event.stoped || sensitive)) (handler.get()->*call)(event);
}

void Scene::onTouchDown(Event& event) { input(event, &SceneHandler::onTouchDown, sensitiveTouch_); }
void Scene::onTouchUp(Event& event) { input(event, &SceneHandler::onTouchUp, sensitiveTouch_); }
void Scene::onTouchMove(Event& event) { input(event, &SceneHandler::onTouchMove, sensitiveTouch_); }
void Scene::onTouchCancel(Event& event) { input(event, &SceneHandler::onTouchCancel, sensitiveTouch_); }
// Keys pass false, so sensitive touch has no effect on them: a stopped key does not reach the
// handler.
void Scene::onKeyDown(Event& event) { input(event, &SceneHandler::onKeyDown, false); }
void Scene::onKeyUp(Event& event) { input(event, &SceneHandler::onKeyUp, false); }

}  // namespace cv
