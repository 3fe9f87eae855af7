#include "app/Startup.h"

#include <cstdlib>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSceneSteps.h"
#include "app/MenuSceneSteps.h"
#include "game/services/bridge/DesktopChannel.h"
#include "cv/event/Event.h"
#include "engine/input/InputEvent.h"
#include "cv/display/Scene.h"
#include "game/splash/SplashScene.h"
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
    case Platform::iOS: return engine::kOsIos;
    case Platform::Android: return engine::kOsAndroid;
    case Platform::Desktop: break;
  }
  return {};
}

// One start-up step. Steps run in the order of the list below, each once; a module may use,
// while it is set up, only what the steps before it made. A step that cannot go on writes the
// reason to run.error, and start-up stops there.
struct StartupRun {
  Context& ctx;
  const StartupOptions& options;
  const BuildConfiguration& build;
  std::string error;
};
using StepFunction = void (*)(StartupRun&);
struct Step {
  const char* name;
  StepFunction run;
};

void runSteps(std::initializer_list<Step> steps, StartupRun& run) {
  for (const Step& step : steps) {
    run.ctx.engine.log.info(kTag, std::string("step: ") + step.name);
    step.run(run);
    if (!run.error.empty()) return;
  }
}

// Before start-up proper, the host runs the flavour files an Android build carries.
void runAndroidFlavourFiles(StartupRun& run) {
  for (const std::string& file : run.build.androidFlavourFiles) {
    if (!run.ctx.androidOverrides.applyFlavourFile(file))
      run.ctx.engine.log.warn(kTag, "unknown flavour file: " + file);
  }
  const StartupOptions& o = run.options;
  if (o.platform != Platform::Android && (o.deluxe || o.amazon || o.assetBand != "default")) {
    run.ctx.engine.log.warn(kTag,
                            "the edition, store and band options take effect only on Android; this run is the free "
                            "edition on the default band");
  }
}

// Every switch starts false; only an Android build takes its edition and store from the flavour
// overrides (every other platform ignores them even when set). The device profile has already
// recorded the OS brand and version: the vnk context made it.
void settleBuildSwitches(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.buildSwitches = vnk::BuildSwitches{};
  if (ctx.vnk.VNK.isAndroid()) ctx.buildSwitches.applyAndroidOverrides(ctx.androidOverrides);
}

// The app delegate fixes the package suffix from the switches now in force.
void fixAppNamespace(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.APP_NAMESPACE = ctx.buildSwitches.BUILD_DELUXE_VERSION ? "brindlewickdeluxe" : "brindlewick";
}

// The app delegate loads once the edition is settled: it fixes its edition's links then, from
// the same settings as the service wrappers. Its bridge travels the services' channel.
void makeAppDelegate(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.appBridge = std::make_unique<game::ChannelAppBridge>(*ctx.serviceChannel, ctx.vnk.VNK);
  game::AppDelegate::BackKeyRoute route;
  route.currentScene = [&ctx]() -> std::shared_ptr<cv::Scene> {
    return ctx.framework ? ctx.framework->sceneManager.getCurrentScene() : nullptr;
  };
  route.menuScene = [&ctx]() -> std::shared_ptr<cv::Scene> { return ctx.gameScenes.menu.lock(); };
  route.gameScene = [&ctx]() -> std::shared_ptr<cv::Scene> { return ctx.gameScenes.game.lock(); };
  route.processAndroidBackButton = [&ctx]() -> std::optional<bool> {
    if (!ctx.gameEngine) return std::nullopt;
    return ctx.gameEngine->processAndroidBackButton();
  };
  // The engine's app events are the window hidden and shown again; a simulated iOS hears them as
  // its application's lifecycle events. Hidden, the app is in the background, where the platform
  // may end it without a word: the saves queued so far are written first.
  const auto listen = [&ctx](std::function<void(bool)> handler) {
    ctx.engine.input.setWindowListener([&ctx, handler = std::move(handler)](bool shown) {
      if (!shown) (void)ctx.vnk.GameData.flush();  // a failed save is logged and keeps the old file
      if (handler) handler(shown);
    });
  };
  game::ChannelAppBridge* bridge = ctx.appBridge.get();
  if (ctx.vnk.VNK.isiOS()) listen([bridge](bool shown) { bridge->onWindowShown(shown); });
  ctx.appDelegate = std::make_unique<game::AppDelegate>(
      game::AppDelegate::Services{ctx.vnk.VNK, ctx.buildSwitches, ctx.engine.log, *ctx.appBridge, route, listen,
                                  // On iOS, entering the foreground starts the ad network again.
                                  [&ctx] {
                                    if (ctx.chartboost) ctx.chartboost->init();
                                  }},
      game::AppLinks::forEdition(ctx.buildSwitches.BUILD_DELUXE_VERSION, ctx.serviceSettings.appDelegate,
                                 ctx.serviceSettings.facebook));
}

// The back key (Escape on this machine) reaches the app bridge's back-key event, which the
// delegate binds on Android and on the desktop.
void routeBackKey(StartupRun& run) {
  game::ChannelAppBridge* bridge = run.ctx.appBridge.get();
  const engine::Log& log = run.ctx.engine.log;
  run.ctx.framework->inputManager.addEventListener(cv::Event::KEY_DOWN, [bridge, &log](cv::Event& e) {
    if (e.key != engine::KeyBack) return;
    // A key the game leaves to the platform does nothing on this machine.
    if (bridge->pressBack() == std::optional<bool>(false)) log.info(kTag, "back key left to the platform");
  });
}

// Binds the lifecycle and back-key handlers; the loop flags need nothing on this engine.
void initAppDelegate(StartupRun& run) {
  run.ctx.appDelegate->init();
  run.ctx.appDelegate->enableLoopFlags();
}

// The dialog scene's services and opener. The game flow plugs its calls in when it is made.
void makeDialogs(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.dialogServices = std::make_unique<game::DialogServices>(
      game::DialogServices{*ctx.framework,
                           ctx.vnk.VNK,
                           *ctx.atlasSets,
                           ctx.vnk.VNKTimer,
                           ctx.vnk.GameData,
                           ctx.gameConfig,
                           ctx.state,
                           [&ctx] { return ctx.vnk.GameData.loadAudit().value_or(vnk::Audit{}); },
                           [&ctx](double v) { ctx.VnKAudio->setMasterMusicVolume(v); },
                           [&ctx](double v) { ctx.VnKAudio->setMasterSoundVolume(v); },
                           ctx.appDelegate.get(),
                           [&ctx] { ctx.gameAudio->playButtonSound(); },
                           {},
                           {},
                           {},
                           {},
                           {},
                           // The tutorial reset's event (the wrapper records nothing in the deluxe edition).
                           [&ctx](const std::string& event) { ctx.analytics->logEvent(event); },
                           {}});
  ctx.dialogs = std::make_unique<game::DialogSceneOpener>(*ctx.dialogServices, ctx.DIALOG_SCENE);
}

// The view class, global scale and suffixes (the asset band is read on Android only). A screen
// that gives no view class with art stops start-up.
void chooseViewClass(StartupRun& run) {
  Context& ctx = run.ctx;
  const bool android = ctx.vnk.VNK.isAndroid();
  ctx.vnk.VNK.init(android ? ctx.androidOverrides.OVERRIDE_ANDROID_BUILD_APK : std::nullopt,
                   ctx.buildSwitches.BUILD_OSX);
  // An iOS screen of no class keeps its own size and runs with the unmatched class's art.
  if (ctx.vnk.VNK.hasViewClass() || ctx.vnk.VNK.isiOS()) return;
  const auto why = vnk::checkLogicalResolution(ctx.vnk.VNK.getViewWidth(), ctx.vnk.VNK.getViewHeight());
  run.error = "the screen " + std::to_string(static_cast<int>(ctx.vnk.VNK.getScreenWidth())) + "x" +
              std::to_string(static_cast<int>(ctx.vnk.VNK.getScreenHeight())) + " cannot be used: " + why.value_or("");
}

void setBuildVersion(StartupRun& run) { run.ctx.buildSwitches.BUILD_VERSION = "1.0"; }

// The text bundle with the English catalogue.
void loadTextBundle(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.textBundle = engine::MoCatalog::load(ctx.engine.environment.resourcePath("strings/en_uk.mo"));
}

// The framework's services. Making them registers the scene manager's input listeners and
// starts its per-frame loop and the layout manager's; the scene manager draws into the engine's
// render table. A transition still running when an engine pause ends goes on under the
// restored root.
void makeFramework(StartupRun& run) {
  Context& ctx = run.ctx;
  // The game's sounds are made later, from the sound facade; a button pressed before then is silent.
  cv::FrameworkLinks links{ctx.engine.clock.get(),
                           [&ctx] {
                             if (ctx.gameAudio) ctx.gameAudio->playButtonSound();
                           },
                           &ctx.engine.renderTable};
  ctx.framework = std::make_unique<cv::Framework>(ctx.engine.actionTree, ctx.vnk.VNK.viewMetrics(), ctx.engine.random,
                                                  &ctx.engine.environment, &ctx.engine.log, std::filesystem::path{},
                                                  std::move(links));
  ctx.framework->fontManager.setWorkNotes(&ctx.engine.workNotes);
  ctx.vnk.enginePause.addResumeListener(
      [&ctx](const std::shared_ptr<engine::Action>& root) { ctx.framework->sceneManager.onEngineResumed(root); });
}

// The window record: viewWidth is the view's height, so the application's view scale is 1.
void fillWindowRecord(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.config.title = "Brindlewick";
  ctx.config.screenWidth = ctx.vnk.VNK.getViewWidth();
  ctx.config.screenHeight = ctx.vnk.VNK.getViewHeight();
  ctx.config.viewWidth = ctx.vnk.VNK.getViewHeight();
  ctx.config.landscape = ctx.vnk.VNK.isLandscape();
  ctx.config.mainScene = "";
}

// A fixed step of 1/60 s; allow-boost and long-delay, boost threshold 0.
void applyLoopSettings(StartupRun& run) {
  engine::SimLoop& loop = run.ctx.engine.simLoop;
  loop.setStep(1.0 / 60.0);
  loop.clearFlags();
  loop.setFlags(engine::SimLoopFlags{true, true, 0.0});
}

// Localisation replaces the text bundle with a new, empty catalogue and sets the font defaults;
// nothing chooses a language afterwards, so the screens show the English texts written in them.
void startLocalisation(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.Localization = std::make_unique<vnk::Localization>(ctx.textBundle, ctx.state, ctx.vnk.GameData,
                                                         vnk::deviceEnvironmentOf(ctx.engine.environment),
                                                         ctx.engine.environment.resourceDirectory(), ctx.engine.log);
}

// The swipe and flick trackers, on the engine's clock.
void loadGestures(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.VNKGesture = std::make_unique<vnk::VNKGesture>(ctx.vnk.VNK);
  ctx.VNKFlickTracker = std::make_unique<vnk::VNKFlickTracker>(ctx.vnk.VNK, *ctx.engine.clock);
}

// The sound facade, over the desktop's native Android audio component (used only on that
// platform).
void makeSoundFacade(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.androidAudio = std::make_unique<vnk::DesktopAndroidAudio>(
      ctx.engine.audio, ctx.engine.environment.resourceDirectory(), ctx.engine.log);
  ctx.VnKAudio =
      std::make_unique<vnk::VnKAudio>(ctx.vnk.VNK, ctx.engine.audio, ctx.engine.actionTree, ctx.vnk.VNKTimer,
                                      *ctx.androidAudio, ctx.engine.log, ctx.engine.environment.resourceDirectory());
}

// The service wrappers' credentials and links are read from the settings file and the
// environment; their bridges reach a native side that, on this machine, only logs (a test may
// hand a recording one). The app bridge travels the same channel.
void makeServiceBridges(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.serviceSettings =
      game::ServiceSettings::load(ctx.engine.environment.resourcePath(game::ServiceSettings::kFileName),
                                  game::ServiceSettings::processEnvironment, ctx.engine.log);
  if (run.options.serviceChannel) {
    ctx.serviceChannel = run.options.serviceChannel;
  } else {
    // BRINDLEWICK_OPEN_LINKS=1 lets the system's browser open web links.
    const char* open = std::getenv("BRINDLEWICK_OPEN_LINKS");
    ctx.serviceChannel = std::make_shared<game::DesktopChannel>(
        ctx.engine.log, game::DesktopChannel::Settings{open && std::string(open) == "1"});
  }
  ctx.serviceBridges = std::make_unique<game::ServiceBridges>(*ctx.serviceChannel);
}

void makeAnalytics(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.analytics =
      std::make_unique<game::Analytics>(ctx.vnk.VNK, ctx.buildSwitches, ctx.serviceSettings.analytics,
                                        ctx.serviceBridges->analyticsIOS, ctx.serviceBridges->analyticsAndroid);
}

void makePlayhaven(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.playhaven =
      std::make_unique<game::Playhaven>(ctx.vnk.VNK, ctx.serviceSettings.playhaven, ctx.serviceBridges->playhavenIOS);
}

// The edition is final here, so the ad network picks its edition's credentials.
void makeChartboost(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.chartboost =
      std::make_unique<game::Chartboost>(ctx.vnk.VNK, ctx.buildSwitches, ctx.serviceSettings.chartboost,
                                         ctx.serviceBridges->chartboostIOS, ctx.serviceBridges->chartboostAndroid);
}

// The ad policy counts level clears in the saved state, which is read later in start-up.
void makeAdPolicy(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.adsManager = std::make_unique<game::AdsManager>(*ctx.chartboost, ctx.buildSwitches,
                                                      ctx.appDelegate->forServices(), ctx.state, ctx.vnk.GameData);
}

// The social network copies the package suffix, the title and the game's page now.
void makeFacebook(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.facebook = std::make_unique<game::Facebook>(ctx.vnk.VNK, ctx.serviceSettings.facebook, ctx.APP_NAMESPACE,
                                                  ctx.appDelegate->forServices(), ctx.serviceBridges->facebookIOS,
                                                  ctx.serviceBridges->facebookAndroid, ctx.state, ctx.vnk.GameData,
                                                  ctx.engine.log);
}

void makeShare(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.share = std::make_unique<game::Share>(ctx.vnk.VNK, ctx.appDelegate->forServices(), ctx.APP_NAMESPACE,
                                            ctx.facebook->DEFAULT_POST_URL, ctx.serviceBridges->shareIOS,
                                            ctx.serviceBridges->shareAndroid);
}

void makeTwitter(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.twitter =
      std::make_unique<game::Twitter>(ctx.vnk.VNK, ctx.serviceSettings.twitter, ctx.facebook->DEFAULT_POST_URL,
                                      ctx.serviceBridges->twitterAndroid, ctx.engine.log);
}

// The leaderboard facade chooses its back end as it is made.
void makeLeaderboard(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.sgs = std::make_unique<game::Sgs>(ctx.vnk.VNK, ctx.vnk.GameData, *ctx.serviceBridges, ctx.engine.log);
}

void initLeaderboard(StartupRun& run) { run.ctx.sgs->init(); }

// The rating prompt is loaded; nothing initialises it, so it never counts nor asks.
void loadRatingPrompt(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.VNKAppRater = std::make_unique<game::VNKAppRater>(ctx.vnk.GameData, *ctx.engine.clock, ctx.textBundle,
                                                        &ctx.appDelegate->forServices());
}

// The service libraries that start once the splash scene shows.
void initAdPolicy(Context& ctx) { ctx.adsManager->init(); }
void initSocialNetwork(Context& ctx) { (void)ctx.facebook->init(); }
void initMicroBlog(Context& ctx) { ctx.twitter->init(); }

// The game's sounds (the framework's button sound plays through them) and the music rotation,
// which first plays when a level starts.
void makeGameAudio(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.gameAudio = std::make_unique<game::GameAudio>(*ctx.VnKAudio, ctx.vnk.VNK, ctx.APP_NAMESPACE);
  ctx.musicManager = std::make_unique<game::MusicManager>(*ctx.gameAudio, ctx.vnk.VNK, ctx.engine.random);
}

// The atlas sets over the framework's resource folder; nothing is loaded until a screen asks.
void makeAssetSets(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.atlasSets = std::make_unique<game::AtlasSets>(*ctx.framework, ctx.vnk.VNK, &ctx.engine.log);
}

// The game engine, empty until the game scene builds it; it reads the level file then.
void makeGameEngine(StartupRun& run) {
  Context& ctx = run.ctx;
  game::GameEngineServices services{*ctx.framework,
                                    *ctx.atlasSets,
                                    ctx.vnk.VNK,
                                    ctx.vnk.VNKTimer,
                                    ctx.engine.actionTree,
                                    ctx.engine.random,
                                    ctx.vnk.GameData,
                                    ctx.state,
                                    ctx.gameAudio.get(),
                                    ctx.musicManager.get(),
                                    ctx.engine.environment.resourceDirectory(),
                                    &ctx.engine.log};
  services.workNotes = &ctx.engine.workNotes;
  services.sendToGpu = [&engine = ctx.engine](const std::shared_ptr<engine::Texture>& texture) {
    engine.renderer().upload(texture);
  };
  ctx.gameEngine = std::make_unique<game::GameEngine>(services);
}

void nameScenes(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.SPLASH_SCENE = "scripts/splash-scene";
  ctx.MENU_SCENE = "scripts/menu-scene";
  ctx.DIALOG_SCENE = "scripts/dialog";
  ctx.GAME_SCENE = "scripts/game-scene";
}

// The window at the device's screen size and input; then a frame-rate monitor nothing starts.
void startApplication(StartupRun& run) {
  Context& ctx = run.ctx;
  cv::Application& application = ctx.framework->application;
  if (run.options.openWindow) {
    application.setWindowOpener([&ctx](const std::string& title, int width, int height) {
      const engine::Result<> opened = ctx.engine.openWindow(title, width, height);
      if (!opened) ctx.engine.log.error(kTag, "no window: " + opened.error());
    });
  }
  application.setInputStarter(
      [&ctx] { ctx.framework->inputManager.initialize(ctx.engine.input, ctx.engine.clock.get()); });
  application.setClearColorTarget([&ctx](double r, double g, double b, double a) {
    ctx.engine.setClearColor(
        engine::Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)});
  });
  application.start(ctx.config);
  ctx.fpsMonitor = std::make_unique<cv::FpsMonitor>(
      ctx.engine.actionTree, ctx.framework->logger, [&ctx] { return ctx.engine.simLoop.fps(); }, 1.0);
}

// The engine's sound system starts on every platform whatever the OS brand, so a Linux desktop
// is not silent (the facade's own init starts nothing there); then the facade. On Android the
// seven effects are preloaded.
void startSound(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.engine.audio->start();
  ctx.VnKAudio->init();
  if (ctx.vnk.VNK.isAndroid()) ctx.gameAudio->loadSoundForAndroids();
}

// The saved state and settings, or their defaults.
void loadSavedRecords(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.vnk.GameData.setWorkNotes(&ctx.engine.workNotes);
  ctx.state = ctx.vnk.GameData.loadState().value_or(vnk::GameState{});
  ctx.gameConfig = ctx.vnk.GameData.loadConfig().value_or(vnk::GameConfig{});
}

// Both channels on, whatever the saved switches hold; the master volumes from the settings.
void applySoundSettings(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.VnKAudio->enableSFX(true);
  ctx.VnKAudio->enableMusic(true);
  ctx.VnKAudio->setMasterMusicVolume(ctx.gameConfig.musicVolume());
  ctx.VnKAudio->setMasterSoundVolume(ctx.gameConfig.sfxVolume());
}

// The in-game banner queue, its geometry from the profile; after an engine pause it keeps its
// current slide and wait running under the restored root. It draws atlas frames, so it is made
// once the atlas sets exist.
void makeBannerQueue(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.VNKNotification = std::make_unique<game::VNKNotification>(*ctx.framework, ctx.atlasSets->texturePacker(),
                                                                ctx.vnk.VNK, ctx.vnk.VNKTimer);
  ctx.vnk.enginePause.addResumeListener(
      [&ctx](const std::shared_ptr<engine::Action>& root) { ctx.VNKNotification->resume(root); });
}

// The camera manager over the framework's actions; nothing initialises it, as the play field has
// no camera of its own.
void makeCameraManager(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.cameraManager = std::make_unique<game::CameraManager>(*ctx.framework, ctx.vnk.VNK, ctx.vnk.VNKTimer);
}

// The scenery, particle effects, parachute gifts and tutorial over the game engine.
void makeGameExtras(StartupRun& run) {
  Context& ctx = run.ctx;
  auto wordBreak = engine::TextBox::WordBreak::Word;
  if (ctx.Localization && ctx.Localization->getWordBreakMode() == vnk::WordBreakMode::Characters)
    wordBreak = engine::TextBox::WordBreak::Char;
  ctx.extras = std::make_unique<game::ExtrasRoles>(
      game::ExtrasRoles::Services{*ctx.gameEngine, *ctx.atlasSets, ctx.engine.actionTree, wordBreak});
}

// The HUD, the game flow and the game scene's handler over the game engine; the title-menu
// scene's handler.
void makeGameSide(StartupRun& run) {
  makeGameModules(run.ctx);
  makeMenuSceneModule(run.ctx);
}

// The splash picture, named once for the view class's background size, opens at once without a
// transition; the game scene replaces it at 3 s.
void openSplashScene(StartupRun& run) {
  Context& ctx = run.ctx;
  const std::string picture = game::splashPicturePath(ctx.vnk.VNK);
  ctx.framework->sceneHandlers.add(
      ctx.SPLASH_SCENE, [&ctx, picture] { return std::make_shared<game::SplashScene>(*ctx.framework, picture); });
  if (!ctx.framework->sceneManager.openScene(ctx.SPLASH_SCENE))
    ctx.engine.log.error(kTag, "the splash scene could not open");
}

// What runs 0.2 s after the splash scene opens (the service libraries), and 3 s after it (the
// game scene replaces the splash scene for the rest of the run), in order. The context is whole
// by then, so these steps cannot stop anything.
struct DelayedStep {
  const char* name;
  void (*run)(Context&);
};
const std::vector<DelayedStep>& serviceLibrarySteps() {
  static const std::vector<DelayedStep> steps{
      {"ad policy", initAdPolicy},
      {"social network", initSocialNetwork},
      {"micro-blog", initMicroBlog},
  };
  return steps;
}
const std::vector<DelayedStep>& gameSceneSteps() {
  static const std::vector<DelayedStep> steps{{"game scene", openGameScene}};
  return steps;
}
const std::vector<DelayedStep>& menuSceneSteps() {
  static const std::vector<DelayedStep> steps{{"menu scene", openMenuScene}};
  return steps;
}

void runDelayed(Context& ctx, const std::vector<DelayedStep>& steps) {
  for (const DelayedStep& step : steps) {
    ctx.engine.log.info(kTag, std::string("step: ") + step.name);
    step.run(ctx);
  }
}

// Both delays start at the same moment.
void startDelays(StartupRun& run) {
  Context& ctx = run.ctx;
  ctx.librariesTimer = ctx.vnk.VNKTimer.startTimer(0.2, [&ctx] { runDelayed(ctx, serviceLibrarySteps()); });
  const bool menu = run.options.menuScene;
  ctx.gameSceneTimer =
      ctx.vnk.VNKTimer.startTimer(3.0, [&ctx, menu] { runDelayed(ctx, menu ? menuSceneSteps() : gameSceneSteps()); });
}

// The whole start-up, in order; each step's name is logged as it starts. A new step is a function
// above and one line here. Where a piece needs another that the maker's order makes later, it
// waits for it: the settings and the bridges' channel come before the app delegate (its links
// and its bridge); the banner queue after the atlas sets (it draws their frames); the ad policy
// after the ad network it drives; the game sounds before the game engine, which plays them; the
// dialogs after the scene names (the dialog scene's), the game extras after the engine they
// decorate, and the HUD and the game flow after the rating prompt, with the wrappers and the
// dialogs they call; the back key once the input exists.
void runStartup(StartupRun& run) {
  runSteps(
      {
          {"android flavour files", runAndroidFlavourFiles},
          {"build switches", settleBuildSwitches},
          {"app namespace", fixAppNamespace},
          {"service bridges", makeServiceBridges},
          {"app delegate", makeAppDelegate},
          {"view class", chooseViewClass},
          {"app delegate init", initAppDelegate},
          {"build version", setBuildVersion},
          {"text bundle", loadTextBundle},
          {"framework", makeFramework},
          {"window record", fillWindowRecord},
          {"loop settings", applyLoopSettings},
          {"localisation", startLocalisation},
          {"gestures", loadGestures},
          {"sound facade", makeSoundFacade},
          {"asset sets", makeAssetSets},
          {"banner queue", makeBannerQueue},
          {"camera manager", makeCameraManager},
          {"analytics", makeAnalytics},
          {"playhaven", makePlayhaven},
          {"chartboost", makeChartboost},
          {"ad policy", makeAdPolicy},
          {"facebook", makeFacebook},
          {"share", makeShare},
          {"twitter", makeTwitter},
          {"game audio", makeGameAudio},
          {"game engine", makeGameEngine},
          {"sgs", makeLeaderboard},
          {"leaderboard init", initLeaderboard},
          {"rating prompt", loadRatingPrompt},
          {"scene names", nameScenes},
          {"dialogs", makeDialogs},
          {"game extras", makeGameExtras},
          {"game side", makeGameSide},
          {"application", startApplication},
          {"back key", routeBackKey},
          {"sound", startSound},
          {"saved records", loadSavedRecords},
          {"sound settings", applySoundSettings},
          {"splash scene", openSplashScene},
          {"delays", startDelays},
      },
      run);
}

}  // namespace

StartupOptions StartupOptions::fromCommandLine(const CommandLineOptions& cl,
                                               const std::filesystem::path& resourceDirectory) {
  StartupOptions o;
  switch (cl.platform) {
    case CommandLineOptions::Platform::Desktop: o.platform = Platform::Desktop; break;
    case CommandLineOptions::Platform::iOS: o.platform = Platform::iOS; break;
    case CommandLineOptions::Platform::Android: o.platform = Platform::Android; break;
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
  o.menuScene = cl.menuScene;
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

engine::Result<std::unique_ptr<Context>> startup(const StartupOptions& options, std::unique_ptr<engine::Clock> clock) {
  return startup(options, BuildConfiguration::fromOptions(options), std::move(clock));
}

engine::Result<std::unique_ptr<Context>> startup(const StartupOptions& options, const BuildConfiguration& build,
                                                 std::unique_ptr<engine::Clock> clock) {
  auto ctx = std::make_unique<Context>(engineConfigFor(options), osBrandFor(options.platform), std::move(clock));
  StartupRun run{*ctx, options, build, {}};
  runStartup(run);
  if (!run.error.empty()) return engine::fail(std::move(run.error));
  return ctx;
}

}  // namespace app
