#pragma once
// The framework's context: every long-lived service of Corvane (event cache, logger, executors,
// application object, resource, texture and font managers, scene handlers, input and scene
// managers) as members of one object, built over the engine's action tree, the view metrics and
// the seeded random generator. A test builds a fresh one. Display objects keep a pointer to it, so it must outlive
// them.
#include <filesystem>
#include <functional>
#include <memory>

#include "cv/core/Application.h"
#include "cv/core/ViewMetrics.h"
#include "cv/display/LayerTouchProcessor.h"
#include "cv/event/EventCache.h"
#include "cv/factory/SceneHandlerRegistry.h"
#include "cv/manager/FocusManager.h"
#include "cv/manager/FontManager.h"
#include "cv/manager/InputManager.h"
#include "cv/manager/LayoutManager.h"
#include "cv/manager/ResourceManager.h"
#include "cv/manager/SceneManager.h"
#include "cv/manager/TextureManager.h"
#include "cv/manager/ThemeManager.h"
#include "cv/shader/ShaderManager.h"
#include "cv/util/Executors.h"
#include "cv/util/Logger.h"

namespace engine {
class ActionTree;
class Clock;
class Environment;
class Log;
class Random;
class RenderTable;
}  // namespace engine

namespace cv {

// What the framework is handed by the layers around it when it is built: the clock the button's
// click rule reads, the game's button sound (the framework knows no game sound) and the engine's
// render table the scene manager draws into. Each may be none.
struct FrameworkLinks {
  const engine::Clock* clock = nullptr;
  std::function<void()> buttonSound;
  engine::RenderTable* renderTarget = nullptr;
};

class Framework {
  // The engine services come first: the members below are built in order and may use them.
  engine::ActionTree* actions_;
  ViewMetrics viewMetrics_;
  engine::Random* random_;
  const engine::Environment* environment_;

public:
  // A framework over the engine services; files are looked up under the environment's resource
  // folder (or resourceDir when given), console lines go to the engine's log when given.
  Framework(engine::ActionTree& actions, ViewMetrics viewMetrics, engine::Random& random,
            const engine::Environment* environment = nullptr, const engine::Log* log = nullptr,
            std::filesystem::path resourceDir = {}, FrameworkLinks links = {});
  // Higher layers may extend the context with services of their own (a subclass).
  virtual ~Framework() = default;
  Framework(const Framework&) = delete;
  Framework& operator=(const Framework&) = delete;

  // The engine's action tree every timed thing of the framework hangs in.
  engine::ActionTree& actions() const { return *actions_; }
  // The view size, scales and art suffix of the device.
  const ViewMetrics& viewMetrics() const { return viewMetrics_; }
  // The seeded random generator.
  engine::Random& random() const { return *random_; }
  // The environment, or none.
  const engine::Environment* environment() const { return environment_; }

  // The services, under the names the framework gives them.
  EventCache eventCache;
  Logger logger;
  Executors executors;
  Application application;
  ResourceManager resourceManager;
  TextureManager textureManager;
  FontManager fontManager;
  // The shader registry: meshes take their vertex-colour shader from it.
  ShaderManager shaderManager{resourceManager};

  // Makes the touch processor of a layer when its touch is first enabled (the framework's own
  // touch routing unless replaced); none makes layers route nothing.
  std::function<std::shared_ptr<LayerTouchProcessor>(class Layer& layer)> touchProcessorFactory;

  // The scene-handler modules by path, the input manager and the scene manager, which listens
  // to the input manager and runs its frame loop from the framework's construction on.
  SceneHandlerRegistry sceneHandlers;
  InputManager inputManager;
  SceneManager sceneManager{*this, inputManager, sceneHandlers};

  // The widget services: the layout manager's per-frame validation, the theme and the focus.
  LayoutManager layoutManager{executors};
  ThemeManager themeManager{&eventCache, &resourceManager};
  FocusManager focusManager{&eventCache};
  // The clock whose whole seconds the button's click rule inside a scroller compares; none
  // reads as second 0.
  const engine::Clock* clock = nullptr;
  // Plays the game's button sound (none: buttons are silent).
  std::function<void()> buttonSound;
  // The current clock second (whole seconds).
  long clockSecond() const;
};

}  // namespace cv
