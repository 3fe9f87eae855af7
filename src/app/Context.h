#pragma once
// Everything one run of the game holds, created in the fixed start-up order. The long-lived
// singletons are members under the names the game knows them by. A test builds a fresh one.
#include <memory>
#include <string>

#include "app/PlatformScores.h"
#include "cv/core/Framework.h"
#include "cv/util/FpsMonitor.h"
#include "engine/Engine.h"
#include "engine/platform/MoCatalog.h"
#include "vnk/BuildSwitches.h"
#include "vnk/Context.h"
#include "game/atlas/AtlasSets.h"
#include "game/banner/VNKNotification.h"
#include "game/camera/CameraManager.h"
#include "game/audio/GameAudio.h"
#include "game/engine/GameEngine.h"
#include "game/extras/ExtrasRoles.h"
#include "game/flow/GameHandler.h"
#include "game/flow/GameScenes.h"
#include "game/hud/Hud.h"
#include "game/scene/GameEngineFlow.h"
#include "game/scene/GameSceneRoles.h"
#include "game/delegate/AppDelegate.h"
#include "game/delegate/ChannelAppBridge.h"
#include "game/dialog/DialogSceneOpener.h"
#include "game/dialog/DialogServices.h"
#include "game/audio/MusicManager.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/Chartboost.h"
#include "game/services/Facebook.h"
#include "game/services/Playhaven.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Sgs.h"
#include "game/services/Share.h"
#include "game/services/Twitter.h"
#include "game/services/VNKAppRater.h"
#include "game/services/bridge/BridgeChannel.h"
#include "game/services/bridge/ServiceBridges.h"
#include "vnk/audio/DesktopAndroidAudio.h"
#include "vnk/audio/VnKAudio.h"
#include "vnk/data/GameConfig.h"
#include "vnk/data/GameState.h"
#include "vnk/gesture/VNKFlickTracker.h"
#include "vnk/gesture/VNKGesture.h"
#include "vnk/localization/Localization.h"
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
    // The engine's roles reach the HUD and the game flow, which go before it.
    if (gameEngine) gameEngine->setRoles({});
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
  // The interface language: made empty at start-up; nothing chooses a language afterwards.
  std::unique_ptr<vnk::Localization> Localization;
  // The swipe and flick trackers: loaded, fed by nothing.
  std::unique_ptr<vnk::VNKGesture> VNKGesture;
  std::unique_ptr<vnk::VNKFlickTracker> VNKFlickTracker;
  // The package suffix the app delegate fixes from the edition when it loads.
  std::string APP_NAMESPACE;
  // The native Android audio component: on this machine its desktop form, playing through the
  // engine's sound system (the facade uses it only when the simulated platform is Android).
  std::unique_ptr<vnk::DesktopAndroidAudio> androidAudio;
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
  // The in-game banner queue: ready, though nothing in the game shows a banner.
  std::unique_ptr<game::VNKNotification> VNKNotification;
  // The camera manager: made, never initialised (the play field has no camera of its own).
  std::unique_ptr<game::CameraManager> cameraManager;
  // The game engine, made empty here and built by the game scene.
  std::unique_ptr<game::GameEngine> gameEngine;
  // The ids, keys and links of the service wrappers, from the settings file and the environment.
  game::ServiceSettings serviceSettings;
  // The native side of every service bridge and of the app bridge (on this machine it logs; a
  // test may hand a recording one) and the bridges over it.
  std::shared_ptr<game::BridgeChannel> serviceChannel;
  std::unique_ptr<game::ServiceBridges> serviceBridges;
  // The service wrappers, in the order their modules load, and the ad policy over the ad network.
  std::unique_ptr<game::Analytics> analytics;
  std::unique_ptr<game::Playhaven> playhaven;
  std::unique_ptr<game::Chartboost> chartboost;
  std::unique_ptr<game::AdsManager> adsManager;
  std::unique_ptr<game::Facebook> facebook;
  std::unique_ptr<game::Share> share;
  std::unique_ptr<game::Twitter> twitter;
  // The leaderboard facade: GameCircle on Android, Game Center elsewhere.
  std::unique_ptr<game::Sgs> sgs;
  // The rating prompt: loaded, never initialised.
  std::unique_ptr<game::VNKAppRater> VNKAppRater;

  // The saved game state and settings.
  vnk::GameState state;
  vnk::GameConfig gameConfig;

  // The app bridge over the service channel and the app delegate over it; the service wrappers
  // reach the delegate.
  std::unique_ptr<game::ChannelAppBridge> appBridge;
  std::unique_ptr<game::AppDelegate> appDelegate;
  // What the dialog scene reaches, and the opener every dialog request goes through.
  std::unique_ptr<game::DialogServices> dialogServices;
  std::unique_ptr<game::DialogSceneOpener> dialogs;

  // The module paths of the scene handlers.
  std::string SPLASH_SCENE;
  std::string MENU_SCENE;
  std::string DIALOG_SCENE;
  std::string GAME_SCENE;

  // The registry of open scenes, the game engine's roles served by the screens (sceneRoles) and
  // by the platform services (platformScores), the HUD, the score posts
  // (through the social wrappers), the dialog opener and the game flow. The game flow is declared last so it goes
  // first.
  game::GameScenes gameScenes;
  std::unique_ptr<game::GameEngineFlow> gameEngineFlow;
  PlatformScores platformScores{*this};
  std::unique_ptr<game::GameSceneRoles> sceneRoles;
  // The scenery, effects, parachutes and tutorial roles of the engine.
  std::unique_ptr<game::ExtrasRoles> extras;
  std::unique_ptr<game::Hud> hud;
  std::unique_ptr<game::SocialPoster> social;
  std::unique_ptr<game::DialogOpener> dialogOpener;
  std::unique_ptr<game::GameHandler> GameHandler;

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
