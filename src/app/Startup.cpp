#include "app/Startup.h"

#include "app/GameSceneSteps.h"
#include "vnk/ViewClass.h"

namespace app {

namespace {

constexpr const char* kTag = "Startup";

engine::EngineConfig engineConfigFor(const StartupOptions& options) {
  engine::EngineConfig c;
  c.title = "Brindlewick";
  c.viewWidth = options.screenWidth;
  c.viewHeight = options.screenHeight;
  c.headless = options.headless;
  c.resourceDirectory = options.resourceDirectory;
  c.documentDirectory = options.documentDirectory;
  c.seed = options.seed;
  c.simulatedAudio = options.simulatedAudio;
  return c;
}

std::string osBrandFor(Platform platform) {
  switch (platform) {
    case Platform::iOS:
      return engine::kOsIos;
    case Platform::Android:
      return engine::kOsAndroid;
    case Platform::Desktop:
      break;
  }
  return {};
}

// Before start-up proper, the host runs the flavour files an Android build carries.
void runAndroidPrelude(Context& ctx, const BuildConfiguration& build) {
  for (const std::string& file : build.androidFlavourFiles) {
    if (!ctx.androidOverrides.applyFlavourFile(file)) ctx.engine.log.warn(kTag, "unknown flavour file: " + file);
  }
}

// The 0.2 s step: the service libraries start once the splash scene shows.
void startServiceLibraries(Context& ctx) {
  (void)ctx;
  // Step "ad policy": init of adsManager preloads the first interstitial (free edition only).
  // Step "social network": init of facebook registers its bridge listeners.
  // Step "micro-blog": init of twitter registers its bridge listeners.
}

// Steps 1 to 15 of main: switches, device profile, framework, library, game modules, singletons.
std::string runMain(Context& ctx) {
  const bool android = ctx.vnk.VNK.isAndroid();

  // 1. Every switch starts false.
  ctx.buildSwitches = vnk::BuildSwitches{};

  // 2. The device profile has recorded the OS brand and version (the vnk context made it).

  // 3. Only an Android build takes its edition and store from the flavour overrides; every
  // other platform ignores them even when set.
  if (android) ctx.buildSwitches.applyAndroidOverrides(ctx.androidOverrides);

  // 4. Step "app delegate": appDelegate fixes APP_NAMESPACE and its edition-dependent links
  // from the switches now in force. The links come with the delegate; the package suffix the
  // sound module needs is fixed here.
  ctx.APP_NAMESPACE = ctx.buildSwitches.BUILD_DELUXE_VERSION ? "brindlewickdeluxe" : "brindlewick";

  // 5. The view class, global scale and suffixes. The asset band is read on Android only.
  ctx.vnk.VNK.init(android ? ctx.androidOverrides.OVERRIDE_ANDROID_BUILD_APK : std::nullopt,
                   ctx.buildSwitches.BUILD_OSX);
  if (!ctx.vnk.VNK.hasViewClass()) {
    const auto why = vnk::checkLogicalResolution(ctx.vnk.VNK.getViewWidth(), ctx.vnk.VNK.getViewHeight());
    return "the screen " + std::to_string(static_cast<int>(ctx.vnk.VNK.getScreenWidth())) + "x" +
           std::to_string(static_cast<int>(ctx.vnk.VNK.getScreenHeight())) + " cannot be used: " + why.value_or("");
  }

  // 6. Step "app delegate init": init of appDelegate registers the lifecycle and back-key
  // listeners; enableLoopFlags sets its loop flags.

  // 7.
  ctx.buildSwitches.BUILD_VERSION = "1.0";

  // 8. The text bundle with the English catalogue.
  ctx.textBundle = engine::MoCatalog::load(ctx.engine.environment.resourcePath("strings/en_uk.mo"));

  // 9. The framework's services. Making them registers the scene manager's input listeners and
  // starts its per-frame loop and the layout manager's; the scene manager draws into the
  // engine's render table.
  ctx.framework = std::make_unique<cv::Framework>(ctx.engine.actionTree, ctx.vnk.VNK, ctx.engine.random,
                                                  &ctx.engine.environment, &ctx.engine.log);
  ctx.framework->sceneManager.setRenderTarget(&ctx.engine.renderTable);
  ctx.framework->clock = ctx.engine.clock.get();
  // A transition still running when an engine pause ends goes on under the restored root.
  ctx.vnk.enginePause.addResumeListener([&ctx](const std::shared_ptr<engine::Action>& root) {
    ctx.framework->sceneManager.onEngineResumed(root);
  });
  // The window record: viewWidth is the view's height, so the application's view scale is 1.
  ctx.config.title = "Brindlewick";
  ctx.config.screenWidth = ctx.vnk.VNK.getViewWidth();
  ctx.config.screenHeight = ctx.vnk.VNK.getViewHeight();
  ctx.config.viewWidth = ctx.vnk.VNK.getViewHeight();
  ctx.config.landscape = ctx.vnk.VNK.isLandscape();
  ctx.config.mainScene = "";
  // The loop settings: a fixed step of 1/60 s, allow-boost and long-delay, boost threshold 0.
  ctx.engine.simLoop.setStep(1.0 / 60.0);
  ctx.engine.simLoop.clearFlags();
  ctx.engine.simLoop.setFlags(engine::SimLoopFlags{true, true, 0.0});

  // 10. The game's modules, in order.
  //  1. Localization replaces the text bundle with a new, empty catalogue; nothing loads one
  //     into it afterwards, so the screens show the English texts written in them.
  ctx.textBundle = engine::MoCatalog{};
  //  2-3. LinkedList and VNKList are plain types.
  //  4. GameData lives in the vnk context.
  //  5. Step "atlas loader": the texture-packer module and newSpriteFromSheet.
  //  6. VNKTimer lives in the vnk context.
  //  7. Step "gestures": VNKGesture and VNKFlickTracker.
  //  8. The utilities are plain functions; the engine pause lives in the vnk context.
  //  9. The sound facade.
  ctx.androidAudio = std::make_unique<vnk::AndroidAudioStandIn>(
      ctx.engine.audio, ctx.engine.environment.resourceDirectory(), ctx.engine.log);
  ctx.VnKAudio = std::make_unique<vnk::VnKAudio>(ctx.vnk.VNK, ctx.engine.audio, ctx.engine.actionTree,
                                                 ctx.vnk.VNKTimer, *ctx.androidAudio, ctx.engine.log,
                                                 ctx.engine.environment.resourceDirectory());
  // 10. Step "banner queue": VNKNotification builds its queue and geometry from the profile;
  //     it becomes the engine pause's resume listener.
  // 11. Step "asset sets": the atlas sets "game", "dialog", "menu" and "tutorial".
  // 12. Step "dialog constants": the dialog layout constants.
  // 13. Step "game engine module": GameEngine, the game states, the collision categories and
  //     the play-field offsets of the view class.
  // 14. Step "game helpers": GameHandler, adsManager, musicManager, powerUpGenerate,
  //     levelSelectHelper, rankingHelper, cameraManager, JSONHelper and DesignLevelHelper.
  //     The music rotation's module loads here; it is made below, beside the gameAudio it plays
  //     through (it first plays when a level starts).
  // 15. Step "hud": hud and its button handlers.
  // 16-18. Step "play-field classes": Launchers, Xtree, Obstacle.

  // 11. Step "gameEngine": a new GameEngine, initialised later by init of GameHandler.
  // 12. The service singletons in this order: steps "analytics", "playhaven", "chartboost",
  //     "facebook", "share" and "twitter"; then gameAudio; then steps "particleGenerate", "sgs"
  //     (GameCircle on Android, Game Center elsewhere) and "backgroundManager".
  ctx.gameAudio = std::make_unique<game::GameAudio>(*ctx.VnKAudio, ctx.vnk.VNK, ctx.APP_NAMESPACE);
  ctx.framework->buttonSound = [&ctx] { ctx.gameAudio->playButtonSound(); };
  ctx.musicManager = std::make_unique<game::MusicManager>(*ctx.gameAudio, ctx.vnk.VNK, ctx.engine.random);
  // 13. Step "leaderboard init": init of sgs.
  // 14. Step "rating prompt": loaded; nothing initialises it.

  // 15. The scene names. Step "gameScenes": the registry of open scenes is created empty.
  ctx.SPLASH_SCENE = "scripts/splash-scene";
  ctx.MENU_SCENE = "scripts/menu-scene";
  ctx.DIALOG_SCENE = "scripts/dialog";
  ctx.GAME_SCENE = "scripts/game-scene";

  // The game engine over the level file, the HUD, the game flow and the game scene's handler
  // (steps "game engine module", "game helpers", "hud" and "gameEngine" above), made once the
  // scene names exist. A broken level file leaves the run without a game scene; the binary
  // refuses to go on.
  if (std::string error = makeGameModules(ctx); !error.empty()) ctx.engine.log.error(kTag, error);
  return {};
}

// Step 16 of main: window, sound, saved records, splash scene and the two timers.
void start(Context& ctx, const StartupOptions& options) {
  // 1. The window at the device's screen size and input; a frame-rate monitor nothing starts.
  cv::Application& application = ctx.framework->application;
  if (options.openWindow) {
    application.setWindowOpener([&ctx](const std::string& title, int width, int height) {
      std::string error;
      if (!ctx.engine.openWindow(title, width, height, &error)) ctx.engine.log.error(kTag, "no window: " + error);
    });
  }
  // The input manager's initialize is the application's input starter.
  application.setInputStarter([&ctx] { ctx.framework->inputManager.initialize(ctx.engine.input, ctx.engine.clock.get()); });
  application.start(ctx.config);
  ctx.fpsMonitor = std::make_unique<cv::FpsMonitor>(ctx.engine.actionTree, ctx.framework->logger,
                                                    [&ctx] { return ctx.engine.simLoop.fps(); }, 1.0);

  // 2. The engine's sound system starts on every platform whatever the OS brand, so a Linux
  // desktop is not silent (the facade's own init starts nothing there); then the facade.
  ctx.engine.audio->start();
  ctx.VnKAudio->init();
  // 3. On Android the seven effects are preloaded.
  if (ctx.vnk.VNK.isAndroid()) ctx.gameAudio->loadSoundForAndroids();

  // 4. The saved state and settings, or their defaults.
  ctx.state = ctx.vnk.GameData.loadState().value_or(vnk::GameState{});
  ctx.gameConfig = ctx.vnk.GameData.loadConfig().value_or(vnk::GameConfig{});

  // 5. Both channels on, whatever the saved `sfx` and `music` fields hold.
  ctx.VnKAudio->enableSFX(true);
  ctx.VnKAudio->enableMusic(true);
  // 6. The master volumes from the settings, each 0.8 when absent.
  ctx.VnKAudio->setMasterMusicVolume(ctx.gameConfig.musicVolume());
  ctx.VnKAudio->setMasterSoundVolume(ctx.gameConfig.sfxVolume());

  // 7. Step "splash": openScene of the scene manager with SPLASH_SCENE and no parameters, so
  // without a transition.

  // 8. Both delays start at the same moment.
  ctx.librariesTimer = ctx.vnk.VNKTimer.startTimer(0.2, [&ctx] { startServiceLibraries(ctx); });
  // The 3 s step: the game scene replaces the splash scene for the rest of the run.
  ctx.gameSceneTimer = ctx.vnk.VNKTimer.startTimer(3.0, [&ctx] { openGameScene(ctx); });
}

}  // namespace

StartupOptions StartupOptions::fromCommandLine(const CommandLineOptions& cl,
                                               const std::filesystem::path& resourceDirectory) {
  StartupOptions o;
  switch (cl.platform) {
    case CommandLineOptions::Platform::Desktop:
      o.platform = Platform::Desktop;
      break;
    case CommandLineOptions::Platform::iOS:
      o.platform = Platform::iOS;
      break;
    case CommandLineOptions::Platform::Android:
      o.platform = Platform::Android;
      break;
  }
  o.screenWidth = cl.viewWidth;
  o.screenHeight = cl.viewHeight;
  o.deluxe = cl.deluxe;
  o.amazon = cl.amazon;
  o.assetBand = cl.assetBand;
  o.resourceDirectory = resourceDirectory;
  o.documentDirectory = cl.documents;
  o.seed = cl.seed;
  o.openWindow = true;
  o.headless = cl.headless;
  return o;
}

BuildConfiguration BuildConfiguration::fromOptions(const StartupOptions& options) {
  BuildConfiguration build;
  if (options.platform != Platform::Android) return build;
  if (options.amazon) {
    build.androidFlavourFiles.push_back("android/amazon");
  } else if (options.assetBand == "1x2x") {
    build.androidFlavourFiles.push_back("android/phone");
  } else if (options.assetBand == "2x4x") {
    build.androidFlavourFiles.push_back("android/tablet");
  } else {
    build.androidFlavourFiles.push_back("android/debug");
  }
  build.androidFlavourFiles.push_back(options.deluxe ? "android/deluxe" : "android/free");
  return build;
}

StartupResult startup(const StartupOptions& options, std::unique_ptr<engine::Clock> clock) {
  return startup(options, BuildConfiguration::fromOptions(options), std::move(clock));
}

StartupResult startup(const StartupOptions& options, const BuildConfiguration& build,
                      std::unique_ptr<engine::Clock> clock) {
  StartupResult result;
  auto ctx = std::make_unique<Context>(engineConfigFor(options), osBrandFor(options.platform), std::move(clock));
  runAndroidPrelude(*ctx, build);
  if (options.platform != Platform::Android && (options.deluxe || options.amazon || options.assetBand != "default")) {
    ctx->engine.log.warn(kTag,
                         "the edition, store and band options take effect only on Android; this run is the free "
                         "edition on the default band");
  }
  result.error = runMain(*ctx);
  if (!result.error.empty()) return result;
  start(*ctx, options);
  result.context = std::move(ctx);
  return result;
}

}  // namespace app
