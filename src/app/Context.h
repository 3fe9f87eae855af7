#pragma once
// Everything one run of the game holds, created in the fixed start-up order. The long-lived
// singletons are members under the names the game knows them by. A test builds a fresh one.
#include <memory>
#include <string>

#include "cv/core/Application.h"
#include "cv/util/FpsMonitor.h"
#include "cv/util/Logger.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SimLoop.h"
#include "engine/platform/Environment.h"
#include "engine/platform/MoCatalog.h"
#include "vnk/BuildSwitches.h"
#include "vnk/Context.h"
#include "vnk/data/GameConfig.h"
#include "vnk/data/GameState.h"
#include "vnk/timer/VNKTimer.h"

namespace app {

class Context {
public:
  // A context over the given environment and clock; start-up fills the rest in order.
  Context(engine::Environment environment, std::unique_ptr<engine::Clock> clock)
      : environment(std::move(environment)),
        clock(std::move(clock)),
        logger(&log),
        vnk(actionTree, log, this->clock.get(), vnk::deviceEnvironmentOf(this->environment)),
        application(&this->environment, logger) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Advances the game by n fixed steps, as the simulation loop does once per frame.
  void step(int n = 1) { simLoop.step(n); }

  // --- engine ----------------------------------------------------------------------------
  engine::Log log;
  engine::Environment environment;
  std::unique_ptr<engine::Clock> clock;
  engine::Random random;
  engine::ActionTree actionTree;
  engine::SimLoop simLoop;

  // --- build flavour ---------------------------------------------------------------------
  // What the Android flavour files set (absent elsewhere) and the switches in force.
  vnk::AndroidOverrides androidOverrides;
  vnk::BuildSwitches buildSwitches;

  // --- maker's library -------------------------------------------------------------------
  cv::Logger logger;
  // VNK, VNKTimer, the engine pause and GameData.
  vnk::Context vnk;
  // The message catalogue; Localization starts it afresh and empty.
  engine::MoCatalog textBundle;

  // --- framework -------------------------------------------------------------------------
  // The window record handed to the application object.
  cv::ApplicationConfig config;
  cv::Application application;
  // The frame-rate monitor start makes; nothing starts it.
  std::unique_ptr<cv::FpsMonitor> fpsMonitor;

  // --- saved records ---------------------------------------------------------------------
  vnk::GameState state;
  vnk::GameConfig gameConfig;

  // --- scenes ----------------------------------------------------------------------------
  // The module paths of the scene handlers.
  std::string SPLASH_SCENE;
  std::string MENU_SCENE;
  std::string DIALOG_SCENE;
  std::string GAME_SCENE;

  // The two timers start sets going when the splash scene opens: the service libraries after
  // 0.2 s and the game scene after 3 s.
  vnk::TimerHandle librariesTimer;
  vnk::TimerHandle gameSceneTimer;
};

}  // namespace app
