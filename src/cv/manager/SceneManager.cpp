#include "cv/manager/SceneManager.h"

#include <algorithm>

#include "cv/core/Assert.h"
#include "cv/core/Framework.h"
#include "cv/display/Animation.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/factory/SceneFactory.h"
#include "cv/manager/InputManager.h"
#include "engine/action/Action.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/RenderTable.h"

namespace cv {

SceneManager::SceneManager(Framework& framework, InputManager& input, const SceneHandlerRegistry& handlers)
    : framework_(&framework),
      input_(&input),
      animations_(framework),
      factory_(std::make_shared<SceneFactory>(framework, handlers)) {
  input.addEventListener(Event::TOUCH_DOWN, &SceneManager::touchDownHandler, this);
  input.addEventListener(Event::TOUCH_UP, &SceneManager::touchUpHandler, this);
  input.addEventListener(Event::TOUCH_MOVE, &SceneManager::touchMoveHandler, this);
  input.addEventListener(Event::TOUCH_CANCEL, &SceneManager::touchCancelHandler, this);
  input.addEventListener(Event::KEY_DOWN, &SceneManager::keyDownHandler, this);
  input.addEventListener(Event::KEY_UP, &SceneManager::keyUpHandler, this);
  frameLoop_ = framework.executors.callLoop([this] {
    onFrame();
    return false;
  });
}

SceneManager::~SceneManager() {
  engine::stopAction(frameLoop_);
  if (transition_) transition_->stop();
  input_->removeEventListener(Event::TOUCH_DOWN, &SceneManager::touchDownHandler, this);
  input_->removeEventListener(Event::TOUCH_UP, &SceneManager::touchUpHandler, this);
  input_->removeEventListener(Event::TOUCH_MOVE, &SceneManager::touchMoveHandler, this);
  input_->removeEventListener(Event::TOUCH_CANCEL, &SceneManager::touchCancelHandler, this);
  input_->removeEventListener(Event::KEY_DOWN, &SceneManager::keyDownHandler, this);
  input_->removeEventListener(Event::KEY_UP, &SceneManager::keyUpHandler, this);
  // The run is over: scenes still open let go of their handlers (which may hold their requests,
  // and through them the scenes) and of this manager.
  for (const auto& scene : scenes_) {
    scene->setSceneHandler(nullptr);
    scene->setSceneManager(nullptr);
  }
}

std::shared_ptr<Scene> SceneManager::findSceneByName(const std::string& name) const {
  for (const auto& scene : scenes_)
    if (scene->getName() == name) return scene;
  return nullptr;
}

bool SceneManager::onStack(const std::shared_ptr<Scene>& scene) const {
  return scene && std::find(scenes_.begin(), scenes_.end(), scene) != scenes_.end();
}

void SceneManager::removeFromStack(const std::shared_ptr<Scene>& scene) { std::erase(scenes_, scene); }

// ---------------------------------------------------------------------------------------------
// Opening

std::shared_ptr<Scene> SceneManager::openScene(const std::string& name, ParamTable params) {
  return openScene(name, SceneRequest::fromTable(std::move(params)));
}

std::shared_ptr<Scene> SceneManager::openScene(const std::string& name, SceneRequest request) {
  if (transitioning_) {
    framework_->logger.warn("SceneManager", "openScene()", "Scene transitioning!");
    return nullptr;
  }
  const bool currentClosing = request.currentClosing;
  if (findSceneByName(name)) return nullptr;

  // Made before the current scene is touched, so that a scene that cannot be made leaves it as it was.
  engine::Result<std::shared_ptr<Scene>> made = factory_->createScene(name, request);
  if (!made) {
    framework_->logger.error("SceneManager", "openScene()", made.error());
    return nullptr;
  }
  std::shared_ptr<Scene> scene = *made;
  std::shared_ptr<Scene> previous = current_;
  if (previous) {
    previous->onPause();
    // Input goes to the new scene from now on: the covered one never sees its touches end.
    previous->forgetTouches();
    if (currentClosing) previous->onStop();
  }
  scene->setSceneManager(this);
  scene->onCreate(request.params);
  scenes_.push_back(scene);

  updateRender();
  startChange(previous, scene, request,
              [this, previous, scene, currentClosing] { completeOpening(previous, scene, currentClosing); });
  return scene;
}

std::shared_ptr<Scene> SceneManager::openNextScene(const std::string& name, SceneRequest request) {
  request.currentClosing = true;
  return openScene(name, std::move(request));
}

std::shared_ptr<Scene> SceneManager::openNextScene(const std::string& name, ParamTable params) {
  return openNextScene(name, SceneRequest::fromTable(std::move(params)));
}

void SceneManager::completeOpening(const std::shared_ptr<Scene>& previous, const std::shared_ptr<Scene>& scene,
                                   bool currentClosing) {
  if (previous && currentClosing) {
    removeFromStack(previous);
    // No scene is current while the replaced one is destroyed: a scene its handler opens then
    // goes over the new one and becomes current, so the current scene stays the top.
    current_.reset();
    previous->onDestroy();
  }
  if (scenes_.empty() || scenes_.back() == scene) current_ = scene;
  scene->onStart();
  // The scene may have closed itself from onStart, or be covered already.
  if (current_ == scene && !scene->isDestroyed()) scene->onResume();
  forceUpdateRender();
  updateRender();
  transitioning_ = false;
}

// ---------------------------------------------------------------------------------------------
// Closing

std::shared_ptr<Scene> SceneManager::closeScene(ParamTable params) {
  return closeScene(SceneRequest::fromTable(std::move(params)));
}

std::shared_ptr<Scene> SceneManager::closeScene(SceneRequest request) {
  if (transitioning_) {
    framework_->logger.warn("SceneManager", "closeScene()", "Scene transitioning!");
    return nullptr;
  }
  if (scenes_.empty()) return nullptr;
  std::shared_ptr<Scene> closing;
  if (const auto* name = std::get_if<std::string>(&request.closingScene))
    closing = findSceneByName(*name);
  else if (const auto* given = std::get_if<std::shared_ptr<Scene>>(&request.closingScene))
    closing = *given;
  else
    closing = current_;
  // Only a scene on the stack can be closed (a scene already taken off is not closed twice).
  if (!onStack(closing)) return nullptr;

  std::shared_ptr<Scene> next;
  if (closing == current_ && scenes_.size() >= 2) next = scenes_[scenes_.size() - 2];
  closing->onStop();

  updateRender();
  // The transition is handed the closing scene as the one leaving, current or not.
  const bool animated = startChange(closing, next, request, [this, closing, next, done = request.onCloseComplete] {
    completeClose(closing, next, done);
  });
  if (!animated) SceneAnimations::removeDimmedLayer(current_);
  return next;
}

void SceneManager::completeClose(const std::shared_ptr<Scene>& closing, const std::shared_ptr<Scene>& next,
                                 const std::function<void()>& onCloseComplete) {
  removeFromStack(closing);
  // The scene that is current once the close is over: the one revealed, else the current one
  // when another was closed.
  std::shared_ptr<Scene> after = next ? next : (current_ == closing ? nullptr : current_);
  // No scene is current while the closed one is destroyed: a close its handler asks for finds
  // nothing, and a scene it opens becomes current over the rest.
  current_.reset();
  closing->onDestroy();
  if (!current_) {
    if (!onStack(after)) after = scenes_.empty() ? nullptr : scenes_.back();
    current_ = after;
    if (after) {
      // A scene a transition hid while it was covered is shown again when it is revealed.
      if (!after->getVisible()) SceneAnimations::show(*after);
      after->onResume();
    }
  }
  updateRender();
  transitioning_ = false;
  if (onCloseComplete) onCloseComplete();
}

// ---------------------------------------------------------------------------------------------
// Changes

bool SceneManager::startChange(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                               const SceneRequest& request, Completion completion) {
  SceneAnimations::Transition transition = request.customTransition;
  if (!transition && !request.transition.empty()) {
    transition = animations_.get(request.transition);
    if (!transition) framework_->logger.warn("SceneManager", "unknown transition", request.transition);
  }

  std::shared_ptr<Animation> anim;
  if (transition) {
    transitioning_ = true;
    anim = transition(current, next, request.seconds.value_or(animations_.getDefaultSecond()));
  }
  if (!anim) {
    if (next) SceneAnimations::show(*next);
    completion();
    return false;
  }
  transition_ = anim;
  anim->autoRelease();
  // The completion names the animation by address only, so that it holds no reference to it.
  const Animation* playing = anim.get();
  anim->play([this, playing, completion = std::move(completion)](Animation&, PlayContext&) {
    if (transition_.get() == playing) transition_.reset();
    completion();
  });
  return true;
}

void SceneManager::onEngineResumed(const std::shared_ptr<engine::Action>& restoredRoot) {
  if (transition_ && transition_->isRunning()) transition_->swapRootAction(restoredRoot);
}

// ---------------------------------------------------------------------------------------------
// Order, frame loop and render table

void SceneManager::orderToFront(const std::shared_ptr<Scene>& scene) {
  if (scenes_.size() <= 1 || transitioning_ || !onStack(scene)) return;
  removeFromStack(scene);
  scenes_.push_back(scene);
  current_ = scene;
  updateRender();
}

void SceneManager::orderToBack(const std::shared_ptr<Scene>& scene) {
  if (scenes_.size() <= 1 || transitioning_ || !onStack(scene)) return;
  removeFromStack(scene);
  scenes_.insert(scenes_.begin(), scene);
  current_ = scenes_.back();
  updateRender();
}

void SceneManager::onFrame() {
  if (updateRenderFlag_) {
    updateRenderFlag_ = false;
    forceUpdateRender();
  }
  if (transitioning_) return;
  if (auto scene = current_) scene->onEnterFrame();
}

void SceneManager::forceUpdateRender() {
  auto listed = [this](const std::shared_ptr<Layer>& layer) {
    return std::find(backgroundLayers_.begin(), backgroundLayers_.end(), layer) != backgroundLayers_.end() ||
           std::find(frontLayers_.begin(), frontLayers_.end(), layer) != frontLayers_.end();
  };
  std::vector<std::shared_ptr<engine::Layer>> table;
  for (const auto& layer : backgroundLayers_) table.push_back(layer->engineLayer());
  const auto scenes = scenes_;
  for (const auto& scene : scenes) {
    if (!scene->getVisible()) continue;
    scene->onRender();
    // A scene's layer that is also a background or front layer is drawn once, in that place.
    for (const auto& layer : scene->getRenderTable())
      if (!listed(layer)) table.push_back(layer->engineLayer());
  }
  for (const auto& layer : frontLayers_) table.push_back(layer->engineLayer());
  renderTable_ = std::move(table);
  ++renderBuilds_;
  if (renderTarget_) renderTarget_->set(renderTable_);
}

void SceneManager::setSceneFactory(std::shared_ptr<SceneFactory> factory) {
  require(factory != nullptr, "sceneFactory is nil!");
  factory_ = std::move(factory);
}

namespace {

bool addLayer(std::vector<std::shared_ptr<Layer>>& list, const std::shared_ptr<Layer>& layer) {
  if (!layer || std::find(list.begin(), list.end(), layer) != list.end()) return false;
  list.push_back(layer);
  return true;
}

std::size_t removeLayer(std::vector<std::shared_ptr<Layer>>& list, const std::shared_ptr<Layer>& layer) {
  auto it = std::find(list.begin(), list.end(), layer);
  if (it == list.end()) return 0;
  const auto position = static_cast<std::size_t>(it - list.begin()) + 1;
  list.erase(it);
  return position;
}

std::shared_ptr<Layer> layerAt(const std::vector<std::shared_ptr<Layer>>& list, std::size_t i) {
  return i >= 1 && i <= list.size() ? list[i - 1] : nullptr;
}

}  // namespace

bool SceneManager::addBackgroundLayer(const std::shared_ptr<Layer>& layer) {
  const bool added = addLayer(backgroundLayers_, layer);
  updateRender();
  return added;
}

bool SceneManager::addFrontLayer(const std::shared_ptr<Layer>& layer) {
  const bool added = addLayer(frontLayers_, layer);
  updateRender();
  return added;
}

std::size_t SceneManager::removeBackgroundLayer(const std::shared_ptr<Layer>& layer) {
  const std::size_t position = removeLayer(backgroundLayers_, layer);
  updateRender();
  return position;
}

std::size_t SceneManager::removeFrontLayer(const std::shared_ptr<Layer>& layer) {
  const std::size_t position = removeLayer(frontLayers_, layer);
  updateRender();
  return position;
}

std::shared_ptr<Layer> SceneManager::getBackgroundLayerAt(std::size_t i) const { return layerAt(backgroundLayers_, i); }
std::shared_ptr<Layer> SceneManager::getFrontLayerAt(std::size_t i) const { return layerAt(frontLayers_, i); }

std::shared_ptr<Layer> SceneManager::getFrontLayer() const {
  return frontLayers_.empty() ? nullptr : frontLayers_.back();
}

// ---------------------------------------------------------------------------------------------
// Input

void SceneManager::forward(Event& event, void (Scene::*entry)(Event&)) {
  if (transitioning_) return;
  // The scene that had the input before does not see the rest of its touches: it forgets them.
  if (auto before = inputScene_.lock(); before && before != current_) before->forgetTouches();
  inputScene_ = current_;
  // The scene may close itself from inside the call: it lives until the call returns.
  if (auto scene = current_) (scene.get()->*entry)(event);
}

void SceneManager::touchDownHandler(Event& e) { forward(e, &Scene::onTouchDown); }
void SceneManager::touchUpHandler(Event& e) { forward(e, &Scene::onTouchUp); }
void SceneManager::touchMoveHandler(Event& e) { forward(e, &Scene::onTouchMove); }
void SceneManager::touchCancelHandler(Event& e) { forward(e, &Scene::onTouchCancel); }
void SceneManager::keyDownHandler(Event& e) { forward(e, &Scene::onKeyDown); }
void SceneManager::keyUpHandler(Event& e) { forward(e, &Scene::onKeyUp); }

}  // namespace cv
