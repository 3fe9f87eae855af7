// A first run as a new player sees it, rendered headless with the game's art: the splash, the
// title menu over a snowy level 1, and the first level's spotlight tutorial. The frames are kept
// under test-pictures in the working folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ScriptedRun.h"
#include "app/Startup.h"
#include "cv/display/Scene.h"
#include "engine/gfx/Window.h"
#include "game/splash/SplashScene.h"
#include "support/DeviceProfile.h"
#include "support/TestEnv.h"
#include "GameRun.h"

namespace {

// From the very first frame, before the splash has gone.
struct FirstRun : apptest::GameRun {
  FirstRun(int width, int height) : GameRun(width, height, 0, 5), width(width), height(height) {}
  std::string sceneName() {
    auto s = ctx().framework->sceneManager.getCurrentScene();
    return s ? s->getName() : "";
  }
  // The last frame's pixels (premultiplied RGBA rows from the top), kept as a picture too.
  std::vector<std::uint8_t> keep(const std::string& name) {
    const auto dir = std::filesystem::current_path() / "test-pictures";
    std::filesystem::create_directories(dir);
    const std::string file =
        (dir / (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string();
    EXPECT_TRUE(ctx().engine.screenshot(file));
    return ctx().engine.window()->renderer().readPixels();
  }
  // Mean of the three channels at a window pixel.
  double brightness(const std::vector<std::uint8_t>& px, engine::Vec2 at) const {
    const auto i =
        (static_cast<std::size_t>(at.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(at.x)) * 4;
    return (px[i] + px[i + 1] + px[i + 2]) / 3.0;
  }
  // A control-layer point in window pixels.
  engine::Vec2 onScreen(engine::Vec2 p) const { return {p.x + width / 2.0, p.y + height / 2.0}; }

  int width, height;
};

class FirstRunTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FirstRunTest, SplashForThreeSecondsThenTheMenuThenTheSpotlightTutorial) {
  FirstRun run(GetParam().first, GetParam().second);
  ASSERT_NE(run.context, nullptr);
  run.frames(60);
  EXPECT_EQ(run.sceneName(), "scripts/splash-scene");
  run.keep("first-run-splash");
  run.frames(119);
  EXPECT_EQ(run.sceneName(), "scripts/splash-scene");  // 179 frames: still the splash
  run.frames(2);
  EXPECT_EQ(run.sceneName(), "scripts/game-scene");
  EXPECT_EQ(run.ctx().framework->sceneManager.getScenesCount(), 1u);
  run.frames(240);
  EXPECT_TRUE(run.ctx().hud->isShowingMenu());
  ASSERT_NE(run.ctx().extras, nullptr);
  EXPECT_GT(run.ctx().extras->snowfall()->particleSystem->particleCount(), 0);
  run.keep("first-run-menu");

  // The first level started from the level grid.
  run.ctx().hud->hideMenu();
  run.ctx().GameHandler->newGame(1);
  run.frames(30);
  game::Tut& tut = run.ctx().extras->tutHandler();
  EXPECT_EQ(tut.getCurrentStep(), game::Tut::STEP_INIT);
  const auto before = run.keep("first-run-level");
  // The tutorial's font was made with the level, ahead of the frame that shows its first text.
  const int fontsLoaded = run.ctx().framework->fontManager.loadCount();
  run.frames(60);
  ASSERT_EQ(tut.getCurrentStep(), 1);
  EXPECT_EQ(run.ctx().framework->fontManager.loadCount(), fontsLoaded);
  const auto lit = run.keep("first-run-tutorial");
  // The barrel under its light keeps its brightness; the snow far from it shows at 30 %.
  const engine::Vec2 barrel = run.onScreen(*tut.info[0].lightPos);
  EXPECT_NEAR(run.brightness(lit, barrel), run.brightness(before, barrel), 8);
  const engine::Vec2 far{run.width * 0.55, run.height - 12.0};
  EXPECT_NEAR(run.brightness(lit, far), 0.3 * run.brightness(before, far), 8);

  // Four touch-downs anywhere end it; it is recorded as seen.
  auto script = app::TouchScript::parse("0 down 40 40\n2 up 40 40\n", "tap.txt");
  ASSERT_TRUE(script) << script.error();
  for (int n = 2; n <= 4; ++n) {
    run.frames(10, &*script);
    EXPECT_EQ(tut.getCurrentStep(), n);
    EXPECT_EQ(tut.pointLights.length(), 1);
    run.keep("first-run-tutorial-step-" + std::to_string(n));
  }
  run.frames(10, &*script);
  EXPECT_TRUE(run.ctx().state.isShowedTutorial());
  EXPECT_FALSE(run.ctx().gameEngine->getIsShowingTutorial());
  EXPECT_EQ(tut.darkBg, nullptr);
  EXPECT_EQ(tut.text, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Classes, FirstRunTest, ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

struct SplashCase {
  const char* name;
  int w, h;
  const char* picture;
};
// The case prints as its name in test listings.
void PrintTo(const SplashCase& c, std::ostream* os) { *os << c.name; }

class SplashPicture : public ::testing::TestWithParam<SplashCase> {};

TEST_P(SplashPicture, EachClassShowsThePictureOfItsBackgroundSize) {
  const vnk::VNK profile = testenv::iosProfile(GetParam().w, GetParam().h);
  const std::string path = game::splashPicturePath(profile);
  EXPECT_EQ(path, std::string("images/splash/game-splash-") + GetParam().picture + ".jpg");
  EXPECT_TRUE(std::filesystem::exists(testenv::resourceDir() / path)) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SplashPicture,
    ::testing::Values(SplashCase{"Pad", 1024, 768, "1024x768"}, SplashCase{"PadRetina", 2048, 1536, "2048x1536"},
                      SplashCase{"Phone", 480, 320, "480x320"}, SplashCase{"PhoneRetina", 960, 640, "960x640"},
                      SplashCase{"PhoneWide", 1136, 640, "1136x640"}, SplashCase{"Wide720", 1280, 720, "1280x800"},
                      SplashCase{"Wide800", 1280, 800, "1280x800"}, SplashCase{"Wide1600", 2560, 1600, "2560x1600"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
