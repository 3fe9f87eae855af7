#pragma once
// Everything one run of the game holds, created in the fixed start-up order. The long-lived
// singletons are members under the names the game knows them by. A test builds a fresh one.
#include <memory>
#include <string>

#include "cv/core/Framework.h"
#include "cv/util/FpsMonitor.h"
#include "engine/Engine.h"
#include "engine/platform/MoCatalog.h"
#include "vnk/BuildSwitches.h"
#include "vnk/Context.h"
#include "game/atlas/AtlasSets.h"
#include "game/audio/GameAudio.h"
#include "game/engine/GameEngine.h"
#include "game/audio/MusicManager.h"
#include "vnk/audio/AndroidAudioStandIn.h"
#include "vnk/audio/VnKAudio.h"
#include "vnk/data/GameConfig.h"
#include "vnk/data/GameState.h"
#include "vnk/timer/VNKTimer.h"

namespace app {

class Context {
public:
  // A context over a fresh engine whose environment reports osBrand (the simulated platform;
  // empty keeps the machine's). Start-up fills the rest in order.
  Context(engine::EngineConfig engineConfig, const std::string& osBrand, std::unique_ptr<engine::Clock> clock)
      : engine(std::move(engineConfig), std::move(clock)),
        vnk(engine.actionTree, engine.log, engine.clock.get(), simulatedEnvironment(engine, osBrand)) {}
  ~Context() {
    // Timers and loops hold callbacks into this context: drop them before the members go.
    engine.actionTree.restore(nullptr);
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Advances the game by n fixed steps, as the simulation loop does once per frame.
  void step(int n = 1) { engine.step(n); }

  // The engine: loop, action tree, log, clock, environment, window, input.
  engine::Engine engine;

  // What the Android flavour files set (absent elsewhere) and the switches in force.
  vnk::AndroidOverrides androidOverrides;
  vnk::BuildSwitches buildSwitches;

  // The maker's library: VNK, VNKTimer, the engine pause and GameData.
  vnk::Context vnk;
  // The message catalogue; Localization starts it afresh and empty.
  engine::MoCatalog textBundle;
  // The package suffix the app delegate fixes from the edition when it loads.
  std::string APP_NAMESPACE;
  // The native Android audio component: on this machine a stand-in that plays through the
  // engine's sound system (the facade uses it only when the simulated platform is Android).
  std::unique_ptr<vnk::AndroidAudioStandIn> androidAudio;
  // The sound facade, made when its module loads.
  std::unique_ptr<vnk::VnKAudio> VnKAudio;

  // Corvane's services (application object, logger, managers), made when the framework loads.
  std::unique_ptr<cv::Framework> framework;
  // The window record handed to the application object.
  cv::ApplicationConfig config;
  // The frame-rate monitor start makes; nothing starts it.
  std::unique_ptr<cv::FpsMonitor> fpsMonitor;

  // The game's sounds and the music rotation.
  std::unique_ptr<game::GameAudio> gameAudio;
  std::unique_ptr<game::MusicManager> musicManager;

  // The four atlas sets ("game", "dialog", "menu", "tutorial"), each loaded by the screen that
  // shows it.
  std::unique_ptr<game::AtlasSets> atlasSets;
  // The game engine, made empty here and built by the game scene.
  std::unique_ptr<game::GameEngine> gameEngine;

  // The saved game state and settings.
  vnk::GameState state;
  vnk::GameConfig gameConfig;

  // The module paths of the scene handlers.
  std::string SPLASH_SCENE;
  std::string MENU_SCENE;
  std::string DIALOG_SCENE;
  std::string GAME_SCENE;

  // The two timers start sets going when the splash scene opens: the service libraries after
  // 0.2 s and the game scene after 3 s.
  vnk::TimerHandle librariesTimer;
  vnk::TimerHandle gameSceneTimer;

private:
  // Sets the simulated OS brand on the engine's environment, before the device profile reads it.
  static vnk::DeviceEnvironment simulatedEnvironment(engine::Engine& e, const std::string& osBrand) {
    if (!osBrand.empty()) e.environment.setOsBrand(osBrand);
    return vnk::deviceEnvironmentOf(e.environment);
  }
};

}  // namespace app
