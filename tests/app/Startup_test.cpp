/*
 * Starts the whole application on a manual clock with simulated audio and checks the context that
 * comes back. A fixture builds start-up options around two temporary directories. Most tests then
 * follow the same path: adjust the options, start up, make sure a context came back, and read the
 * records, switches and view class that start-up settled. Where timing matters the context is
 * stepped by hand, so a delay is counted in simulation steps and not in real time. The last test
 * sets itself up without the fixture and looks at how framework and engine are joined.
 */
#include "app/Startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/display/SceneHandler.h"
#include "support/TestEnv.h"

namespace {

using app::Platform;
using app::StartupOptions;

// GoogleTest builds a new fixture object for each test, so the directories start out fresh and a
// record saved by one test can't turn up in another.
class StartupTest : public ::testing::Test {
protected:
  // The default screen of 1024x768 has art of its own, so a test that doesn't care about the size
  // starts up without being refused. Both directories point into the fixture, which keeps saved
  // records out of the user's own files.
  StartupOptions options(Platform platform, int w = 1024, int h = 768) {
    StartupOptions o;
    o.platform = platform;
    o.screenWidth = w;
    o.screenHeight = h;
    o.resourceDirectory = resources.path();
    o.documentDirectory = documents.path();
    o.simulatedAudio = true;
    return o;
  }
  // Leaves the build flavours to the options: deluxe, amazon and assetBand take effect through
  // this overload.
  engine::Result<std::unique_ptr<app::Context>> run(const StartupOptions& o) {
    return app::startup(o, std::make_unique<engine::ManualClock>());
  }
  // Here the flavours come from b and not from the options. A test can thereby give a combination
  // the options wouldn't produce, such as no flavour files while o.amazon is set.
  engine::Result<std::unique_ptr<app::Context>> run(const StartupOptions& o, const app::BuildConfiguration& b) {
    return app::startup(o, b, std::make_unique<engine::ManualClock>());
  }

  // The context lives in a local of the test body, so it is destroyed before these directories
  // are.
  testenv::TempDir resources;
  testenv::TempDir documents;
};

TEST_F(StartupTest, FirstRunGivesDefaultRecordsAndTheFixedSettings) {
  auto r = run(options(Platform::Desktop));
  ASSERT_TRUE(r) << r.error();
  // The first star opens the Result and the second the unique_ptr, so the assertion above has to
  // come first. The context stays owned by r.
  app::Context& ctx = **r;
  // Records are compared with those of freshly constructed objects, so a changed default needs no
  // change here. The volumes below are spelled out and do need one.
  EXPECT_EQ(ctx.state.record(), vnk::GameState().record());
  EXPECT_EQ(ctx.gameConfig.record(), vnk::GameConfig().record());
  EXPECT_EQ(ctx.gameConfig.musicVolume(), 0.8);
  EXPECT_EQ(ctx.gameConfig.sfxVolume(), 0.8);
  ASSERT_NE(ctx.VnKAudio, nullptr);
  EXPECT_DOUBLE_EQ(ctx.VnKAudio->getMasterMusicVolume(), 0.8);
  EXPECT_DOUBLE_EQ(ctx.VnKAudio->getMasterSoundVolume(), 0.8);
  // The desktop reports "Linux", where the facade's init starts nothing; the sound system runs
  // all the same.
  EXPECT_TRUE(ctx.engine.audio->isStarted());
  // The switches are joined with "or", so a single one being set fails the check.
  EXPECT_FALSE(ctx.buildSwitches.BUILD_DELUXE_VERSION || ctx.buildSwitches.ANDROID_BUILD_TARGET_AMAZON ||
               ctx.buildSwitches.BUILD_OSX);
  EXPECT_EQ(ctx.buildSwitches.BUILD_VERSION, "1.0");
  EXPECT_TRUE(ctx.vnk.VNK.isGfx_4_3_768());
  EXPECT_EQ(ctx.vnk.VNK.ASSET_SUFFIX(), "@2x");
  // The window record: viewWidth is the view's height.
  EXPECT_EQ(ctx.config.title, "Brindlewick");
  EXPECT_EQ(ctx.config.screenWidth, 1024);
  EXPECT_EQ(ctx.config.screenHeight, 768);
  EXPECT_EQ(ctx.config.viewWidth, 768);
  EXPECT_TRUE(ctx.config.landscape);
  // Unlike the window record above, the framework's application keeps the width in viewWidth: 1024
  // here against 768 there.
  EXPECT_EQ(ctx.framework->application.viewWidth, 1024);
  EXPECT_EQ(ctx.framework->application.viewHeight, 768);
  // The step counts in the delay tests rest on this value: at 60 steps a second, 0.2 s is 12 steps
  // and 3 s is 180.
  EXPECT_DOUBLE_EQ(ctx.engine.simLoop.stepSize(), 1.0 / 60.0);
  EXPECT_TRUE(ctx.engine.simLoop.flags().allowBoost);
  EXPECT_TRUE(ctx.engine.simLoop.flags().longDelay);
  EXPECT_EQ(ctx.engine.simLoop.flags().boostThreshold, 0.0);
  // With no translations loaded, translate gives back the key itself, so the English text doubles
  // as the fallback.
  EXPECT_TRUE(ctx.textBundle.empty());
  EXPECT_EQ(ctx.textBundle.translate("No, Thanks"), "No, Thanks");
  ASSERT_TRUE(ctx.Localization);
  EXPECT_TRUE(ctx.VNKNotification);
  EXPECT_EQ(ctx.Localization->getWordBreakMode(), std::nullopt);
  EXPECT_EQ(ctx.Localization->language(), std::nullopt);
  EXPECT_EQ(ctx.SPLASH_SCENE, "scripts/splash-scene");
  EXPECT_EQ(ctx.MENU_SCENE, "scripts/menu-scene");
  EXPECT_EQ(ctx.DIALOG_SCENE, "scripts/dialog");
  EXPECT_EQ(ctx.GAME_SCENE, "scripts/game-scene");
  // The asset sets and the game engine exist, the engine not yet built (the game scene builds it).
  ASSERT_NE(ctx.atlasSets, nullptr);
  ASSERT_NE(ctx.gameEngine, nullptr);
  EXPECT_EQ(ctx.atlasSets->getGameAssetsId(), "game");
  EXPECT_EQ(ctx.gameEngine->getLaunchers(), nullptr);
}

// Both files must be written before run, because start-up is what reads them. The settings file
// leaves out sfxVolume, which therefore stays at its default of 0.8 while musicVolume becomes 0.3.
TEST_F(StartupTest, SavedSettingsAreReadAndBadFilesKeptAside) {
  testenv::writeFile(documents / "config-data.json", R"({"music": false, "sfx": false, "musicVolume": 0.3})");
  testenv::writeFile(documents / "state-data.json", "{truncated");
  auto r = run(options(Platform::Desktop));
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ((*r)->gameConfig.musicVolume(), 0.3);
  EXPECT_EQ((*r)->gameConfig.sfxVolume(), 0.8);
  // Saved switches off still leave both channels on.
  EXPECT_TRUE((*r)->VnKAudio->isMusicConfigured());
  EXPECT_TRUE((*r)->VnKAudio->isSFXConfigured());
  EXPECT_DOUBLE_EQ((*r)->VnKAudio->getMasterMusicVolume(), 0.3);
  EXPECT_DOUBLE_EQ((*r)->VnKAudio->getMasterSoundVolume(), 0.8);
  // An unreadable state file doesn't stop start-up: the game gets the default record, and the old
  // text is kept under the added ".bad" ending.
  EXPECT_EQ((*r)->state.record(), vnk::GameState().record());
  EXPECT_EQ(testenv::readFile(documents / "state-data.json.bad"), "{truncated");
}

// Three runs on one 1920x1080 screen, so a difference in view class can come only from the band:
// 720 with "1x2x", 1440 with the default.
TEST_F(StartupTest, AndroidFlavoursSettleEditionStoreAndBand) {
  StartupOptions o = options(Platform::Android, 1920, 1080);
  o.deluxe = true;
  o.assetBand = "1x2x";
  auto r = run(o);
  ASSERT_TRUE(r) << r.error();
  EXPECT_TRUE((*r)->buildSwitches.BUILD_DELUXE_VERSION);
  EXPECT_FALSE((*r)->buildSwitches.ANDROID_BUILD_TARGET_AMAZON);
  EXPECT_TRUE((*r)->vnk.VNK.isGfx_16_9_720());  // the phone band never reaches the large classes
  EXPECT_EQ((*r)->APP_NAMESPACE, "brindlewickdeluxe");
  ASSERT_NE((*r)->gameAudio, nullptr);
  EXPECT_NE((*r)->musicManager, nullptr);

  // The options are reused, so assetBand still says "1x2x". Reaching the 1440 class therefore
  // shows that the Amazon build passes over a requested band.
  o.amazon = true;
  o.deluxe = false;
  auto amazon = run(o);
  ASSERT_TRUE(amazon) << amazon.error();
  EXPECT_TRUE((*amazon)->buildSwitches.ANDROID_BUILD_TARGET_AMAZON);
  EXPECT_FALSE((*amazon)->buildSwitches.BUILD_DELUXE_VERSION);
  EXPECT_TRUE((*amazon)->vnk.VNK.isGfx_16_9_1440());  // the Amazon build uses the default band
  EXPECT_EQ((*amazon)->APP_NAMESPACE, "brindlewick");

  // A build missing its flavour files is the free Google Play edition on the default band.
  auto bare = run(o, app::BuildConfiguration{});
  ASSERT_TRUE(bare) << bare.error();
  // o.amazon is still true at this point; the switch stays off because the empty configuration
  // passed in replaces what the options ask for.
  EXPECT_FALSE((*bare)->buildSwitches.BUILD_DELUXE_VERSION || (*bare)->buildSwitches.ANDROID_BUILD_TARGET_AMAZON);
  EXPECT_TRUE((*bare)->vnk.VNK.isGfx_16_9_1440());
}

// Follows the band from the argument list through the parsed options to the profile. The view of
// 480x320 would be the 3:2 class on the default band, so the 1280x800 class can only come from
// "2x4x".
TEST_F(StartupTest, CommandLineBandReachesTheProfile) {
  const auto cl = app::CommandLine::parse({"--platform", "android", "--band", "2x4x", "--view", "480x320"});
  ASSERT_TRUE(cl.ok()) << cl.error();
  StartupOptions o = StartupOptions::fromCommandLine(cl->options, resources.path());
  // Set by hand so that the run keeps its records in the temporary directory.
  o.documentDirectory = documents.path();
  o.openWindow = false;
  o.headless = true;
  o.simulatedAudio = true;
  auto r = run(o);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ((*r)->vnk.VNK.assetBand(), "2x4x");
  EXPECT_TRUE((*r)->vnk.VNK.isGfx_16_10_800());  // the tablet band never reaches 480x320
}

// The flavour files are still read on iOS and the deluxe override is recorded, but neither the
// build switches nor the band follow it.
TEST_F(StartupTest, OverridesAreIgnoredOffAndroid) {
  const app::BuildConfiguration flavours{{"android/tablet", "android/deluxe"}};
  auto r = run(options(Platform::iOS, 480, 320), flavours);
  ASSERT_TRUE(r) << r.error();
  // The override is optional, and value_or(false) makes an unset one fail here as well.
  EXPECT_TRUE((*r)->androidOverrides.OVERRIDE_ANDROID_BUILD_DELUXE_VERSION.value_or(false));
  EXPECT_FALSE((*r)->buildSwitches.BUILD_DELUXE_VERSION);
  EXPECT_EQ((*r)->vnk.VNK.assetBand(), "default");
  EXPECT_TRUE((*r)->vnk.VNK.isGfx_3_2_320());  // "2x4x" would have given 1280x800

  // For the fixture's iOS options no flavour files are named, which is why the run above has to
  // pass its own.
  EXPECT_TRUE(app::BuildConfiguration::fromOptions(options(Platform::iOS)).androidFlavourFiles.empty());
}

// The steps add up as 11 + 1 + 167 + 1 = 180. Each delay is checked one step before it is due and
// again on the step itself, so being early or late by a single step fails.
TEST_F(StartupTest, LibrariesAfterPointTwoSecondsAndGameSceneAfterThree) {
  // The game scene draws the game's art, so this run reads the built resources. Both delays are
  // stamped with the run's clock at start-up and counted from the same step.
  StartupOptions o = options(Platform::Desktop);
  o.resourceDirectory = testenv::resourceDir();
  // A start other than zero tells a timer stamped with the clock's reading from one whose id was
  // merely left at zero.
  auto r = app::startup(o, std::make_unique<engine::ManualClock>(42.0));
  ASSERT_TRUE(r) << r.error();
  app::Context& ctx = **r;
  ASSERT_TRUE(ctx.librariesTimer && ctx.gameSceneTimer);
  EXPECT_EQ(ctx.librariesTimer->id, 42.0);
  EXPECT_EQ(ctx.gameSceneTimer->id, 42.0);
  // 11 steps are about 0.183 s, short of 0.2 s; the twelfth reaches it.
  ctx.step(11);
  EXPECT_TRUE(ctx.librariesTimer->isPending());
  ctx.step(1);
  EXPECT_FALSE(ctx.librariesTimer->isPending());
  // Brings the total to 179 steps, about 2.983 s, one step short of the three seconds.
  ctx.step(167);
  EXPECT_TRUE(ctx.gameSceneTimer->isPending());
  // The splash scene, opened at once, is the only scene until then.
  ASSERT_EQ(ctx.framework->sceneManager.getScenesCount(), 1u);
  EXPECT_EQ(ctx.framework->sceneManager.getCurrentScene()->getName(), "scripts/splash-scene");
  ctx.step(1);
  EXPECT_FALSE(ctx.gameSceneTimer->isPending());
  // The game scene is open, with the title menu over level 1.
  ASSERT_EQ(ctx.framework->sceneManager.getScenesCount(), 1u);
  EXPECT_EQ(ctx.framework->sceneManager.getCurrentScene()->getName(), "scripts/game-scene");
  // The context refers to the game scene weakly, so lock() must yield the very object the scene
  // manager holds as current.
  EXPECT_EQ(ctx.gameScenes.game.lock(), ctx.framework->sceneManager.getCurrentScene());
  EXPECT_TRUE(ctx.hud->isShowingMenu());
  EXPECT_EQ(ctx.gameEngine->getLevel(), 1);
  EXPECT_EQ(ctx.gameEngine->getState(), game::GAME_STATE_INIT);
}

// Each step logs its name as it starts, so a run's log shows the order: the maker's order, but
// for the pieces that wait for what they need.
TEST_F(StartupTest, EachStepIsLoggedByNameInOrder) {
  for (Platform platform : {Platform::iOS, Platform::Android}) {
    StartupOptions o = options(platform);
    o.resourceDirectory = testenv::resourceDir();
    ::testing::internal::CaptureStderr();
    // Start-up and the steps after it run between starting and ending the capture, as the log goes
    // to standard error. 181 steps cover the 180 of the three-second delay with one to spare.
    auto r = run(o);
    ASSERT_TRUE(r) << r.error();
    (*r)->step(181);
    const std::string log = ::testing::internal::GetCapturedStderr();
    std::vector<std::string> steps;
    // "step: " is six characters long. For "step: sound\n" at position 0 the newline is at 11, so
    // 11 - 0 - 6 = 5 characters are taken, giving "sound".
    for (std::size_t at = log.find("step: "); at != std::string::npos; at = log.find("step: ", at + 1))
      steps.push_back(log.substr(at + 6, log.find('\n', at) - at - 6));
    const std::vector<std::string> order{"android flavour files",
                                         "build switches",
                                         "app delegate",
                                         "view class",
                                         "app delegate init",
                                         "build version",
                                         "text bundle",
                                         "framework",
                                         "window record",
                                         "loop settings",
                                         "localisation",
                                         "sound facade",
                                         "banner queue",
                                         "camera manager",
                                         "analytics",
                                         "playhaven",
                                         "chartboost",
                                         "facebook",
                                         "share",
                                         "twitter",
                                         "game audio",
                                         "game engine",
                                         "sgs",
                                         "leaderboard init",
                                         "rating prompt",
                                         "scene names",
                                         "game side",
                                         "application",
                                         "sound",
                                         "saved records",
                                         "sound settings",
                                         "splash scene",
                                         "delays",
                                         "social network",
                                         "micro-blog",
                                         "game scene"};
    // Counts how much of the expected order has been met. Steps not on the list are passed over,
    // but a missing or early one holds the count: if "sound facade" came only before
    // "localisation", next would stop at 11 and the message would name "sound facade".
    std::size_t next = 0;
    for (const std::string& step : steps)
      if (next < order.size() && step == order[next]) ++next;
    EXPECT_EQ(next, order.size()) << "missing or out of order: " << (next < order.size() ? order[next] : "") << "\n"
                                  << log;
    // The loop above would accept further steps after the last expected one; this check doesn't.
    EXPECT_EQ(steps.back(), "game scene");
  }
}

// The refusal must name both the size asked for and a size that would do, so the message is enough
// to correct the command. The two iOS runs show that an odd size alone is no reason to refuse.
TEST_F(StartupTest, RefusesScreensWithoutArt) {
  auto r = run(options(Platform::Desktop, 1000, 700));
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("1000x700"), std::string::npos) << r.error();
  EXPECT_NE(r.error().find("1024x768"), std::string::npos) << r.error();
  // A phone screen that maps onto a view class is fine.
  auto phone = run(options(Platform::iOS, 1334, 750));
  ASSERT_TRUE(phone) << phone.error();
  EXPECT_TRUE((*phone)->vnk.VNK.isGfx_16_9_640());
  // An iOS screen of no class keeps its own size on the unmatched class's art.
  auto tablet = run(options(Platform::iOS, 2732, 2048));
  ASSERT_TRUE(tablet) << tablet.error();
  EXPECT_EQ((*tablet)->vnk.VNK.getViewWidth(), 2732);
  EXPECT_EQ((*tablet)->vnk.VNK.ASSET_SUFFIX(), "@1x");
  (*tablet)->step(2);
}

}  // namespace

TEST(StartupWiring, TheFrameworkDrawsIntoTheEngineAndTheGameServesItsRoles) {
  // Declared before the context, so they are destroyed after it.
  testenv::TempDir resources, documents;
  StartupOptions o;
  o.resourceDirectory = resources.path();
  o.documentDirectory = documents.path();
  o.simulatedAudio = true;
  auto r = app::startup(o, std::make_unique<engine::ManualClock>());
  ASSERT_TRUE(r) << r.error();
  app::Context& ctx = **r;

  // The name must be registered before openScene can make a scene of it.
  ctx.framework->sceneHandlers.add("probe", [] { return std::make_shared<cv::SceneHandler>(); });
  auto scene = ctx.framework->sceneManager.openScene("probe");
  ASSERT_NE(scene, nullptr);
  scene->addChild(cv::Layer::create(*ctx.framework));
  ctx.step(2);
  // The splash scene's layer, then the probe's.
  EXPECT_EQ(ctx.engine.renderTable.layers().size(), 2u);

  EXPECT_TRUE(static_cast<bool>(ctx.framework->buttonSound));
  // The application's clear colour is the one the engine clears each frame with.
  ctx.framework->application.setClearColor(0.25, 0.5, 0.75, 1);
  // These fractions are exact in binary, so turning the doubles into floats loses nothing and the
  // colours can be compared for equality.
  EXPECT_EQ(ctx.engine.clearColor(), (engine::Color{0.25f, 0.5f, 0.75f, 1.0f}));
  // Framework and engine must share one clock object; two clocks with equal readings would not
  // pass.
  EXPECT_EQ(ctx.framework->clock, ctx.engine.clock.get());
}
