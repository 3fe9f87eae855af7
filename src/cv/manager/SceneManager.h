#pragma once
// The owner of the open scenes: keeps them on a stack, opens a scene over the current one or in
// its place, closes one, plays the transition of each change, forwards input to the current
// scene, calls its frame function every frame and builds the render table (background layers,
// the visible scenes' layers bottom first, front layers). While a transition plays, requests to
// open, close or reorder are refused, input goes nowhere and no scene gets the frame call.
//
// Each change is a SceneRequest, kept by the manager until the change completes; the request's
// own parameters go to the new handler's onCreate. The table forms read the request with
// SceneRequest::fromTable.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cv/event/EventDispatcher.h"
#include "cv/lang/ParamTable.h"
#include "cv/manager/SceneRequest.h"
#include "cv/util/SceneAnimations.h"

namespace engine {
class Action;
class Layer;
class RenderTable;
}  // namespace engine

namespace cv {

class Animation;
class Framework;
class InputManager;
class Layer;
class Scene;
class SceneFactory;
class SceneHandlerRegistry;

class SceneManager : public EventDispatcher {
public:
  // A manager listening to the input manager's six events, with its frame loop started and a
  // factory whose handlers come from the registry. The input manager must outlive it.
  SceneManager(Framework& framework, InputManager& input, const SceneHandlerRegistry& handlers);
  ~SceneManager() override;
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Opens the scene named name over the current one; none when refused (a transition plays, or
  // a scene of that name is open) or when it cannot be made (logged, naming it). Without a
  // transition the opening completes before it returns.
  std::shared_ptr<Scene> openScene(const std::string& name, SceneRequest request = {});
  std::shared_ptr<Scene> openScene(const std::string& name, ParamTable params);
  // openScene with currentClosing: the new scene replaces the current one.
  std::shared_ptr<Scene> openNextScene(const std::string& name, SceneRequest request = {});
  std::shared_ptr<Scene> openNextScene(const std::string& name, ParamTable params);
  // Closes the current scene, or the request's closingScene; answers the scene that becomes
  // current (none when the closed scene was not current or was the only one, or when refused).
  std::shared_ptr<Scene> closeScene(SceneRequest request = {});
  std::shared_ptr<Scene> closeScene(ParamTable params);

  std::shared_ptr<Scene> getCurrentScene() const { return current_; }
  bool isTransitioning() const { return transitioning_; }
  std::size_t getScenesCount() const { return scenes_.size(); }
  // The stack, bottom first.
  const std::vector<std::shared_ptr<Scene>>& getScenes() const { return scenes_; }
  // The first scene from the bottom with that name, or none.
  std::shared_ptr<Scene> findSceneByName(const std::string& name) const;

  // Moves the scene to the top (it becomes current) or the bottom (the new top becomes current);
  // nothing with at most one scene, during a transition, or for a scene not on the stack.
  void orderToFront(const std::shared_ptr<Scene>& scene);
  void orderToFront(const std::string& name) { orderToFront(findSceneByName(name)); }
  void orderToBack(const std::shared_ptr<Scene>& scene);
  void orderToBack(const std::string& name) { orderToBack(findSceneByName(name)); }

  // Asks for a rebuild of the render table at the next frame (at most one per frame).
  void updateRender() { updateRenderFlag_ = true; }
  bool isRenderUpdatePending() const { return updateRenderFlag_; }
  // Rebuilds the render table now.
  void forceUpdateRender();
  // The list last built, drawn first to last.
  const std::vector<std::shared_ptr<engine::Layer>>& getRenderTable() const { return renderTable_; }
  // The engine's render table that every rebuild is handed to (none: kept here only).
  void setRenderTarget(engine::RenderTable* target) { renderTarget_ = target; }
  // How many times the render table has been rebuilt.
  int renderBuildCount() const { return renderBuilds_; }

  // Replaces the scene factory; none fails with "sceneFactory is nil!".
  void setSceneFactory(std::shared_ptr<SceneFactory> factory);
  SceneFactory& getSceneFactory() const { return *factory_; }

  // Layers drawn below every scene and above every scene, in the order added. Adding answers
  // false when the layer is already listed; removing answers its position (from 1) or 0.
  bool addBackgroundLayer(const std::shared_ptr<Layer>& layer);
  bool addFrontLayer(const std::shared_ptr<Layer>& layer);
  std::size_t removeBackgroundLayer(const std::shared_ptr<Layer>& layer);
  std::size_t removeFrontLayer(const std::shared_ptr<Layer>& layer);
  // The layer at position i (from 1), or none.
  std::shared_ptr<Layer> getBackgroundLayerAt(std::size_t i) const;
  std::shared_ptr<Layer> getFrontLayerAt(std::size_t i) const;
  const std::vector<std::shared_ptr<Layer>>& getBackgroundLayers() const { return backgroundLayers_; }
  const std::vector<std::shared_ptr<Layer>>& getFrontLayers() const { return frontLayers_; }
  std::size_t getBackgroundLayerSize() const { return backgroundLayers_.size(); }
  std::size_t getFrontLayerSize() const { return frontLayers_.size(); }
  // The last front layer (drawn topmost), or none.
  std::shared_ptr<Layer> getFrontLayer() const;

  // The named transitions and their default duration.
  SceneAnimations& sceneAnimations() { return animations_; }

  // Called when an engine pause ends, with the restored root: a transition started during the
  // pause is moved under it, so it completes instead of being dropped with the temporary root.
  void onEngineResumed(const std::shared_ptr<engine::Action>& restoredRoot);

private:
  using Completion = std::function<void()>;
  // Plays the request's transition (or shows the next scene at once) and then runs completion;
  // answers whether a transition was started.
  bool startChange(const std::shared_ptr<Scene>& current, const std::shared_ptr<Scene>& next,
                   const SceneRequest& request, Completion completion);
  void completeOpening(const std::shared_ptr<Scene>& previous, const std::shared_ptr<Scene>& scene,
                       bool currentClosing);
  void completeClose(const std::shared_ptr<Scene>& closing, const std::shared_ptr<Scene>& next,
                     const std::function<void()>& onCloseComplete);
  void removeFromStack(const std::shared_ptr<Scene>& scene);
  bool onStack(const std::shared_ptr<Scene>& scene) const;
  void onFrame();
  void forward(Event& event, void (Scene::*entry)(Event&));
  void touchDownHandler(Event& e);
  void touchUpHandler(Event& e);
  void touchMoveHandler(Event& e);
  void touchCancelHandler(Event& e);
  void keyDownHandler(Event& e);
  void keyUpHandler(Event& e);

  Framework* framework_;
  InputManager* input_;
  SceneAnimations animations_;
  std::shared_ptr<SceneFactory> factory_;
  std::vector<std::shared_ptr<Scene>> scenes_;
  std::shared_ptr<Scene> current_;
  // The scene the last input event went to.
  std::weak_ptr<Scene> inputScene_;
  bool transitioning_ = false;
  std::shared_ptr<Animation> transition_;
  std::vector<std::shared_ptr<engine::Layer>> renderTable_;
  engine::RenderTable* renderTarget_ = nullptr;
  int renderBuilds_ = 0;
  bool updateRenderFlag_ = false;
  std::vector<std::shared_ptr<Layer>> backgroundLayers_;
  std::vector<std::shared_ptr<Layer>> frontLayers_;
  std::weak_ptr<engine::Action> frameLoop_;
};

}  // namespace cv
