// The whole game started over a copy of its art in which one file is broken: the fault is
// logged naming the file and what is wrong, and the game still starts and plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Context.h"
#include "app/ScriptedRun.h"
#include "app/Startup.h"
#include "game/engine/GameEngine.h"
#include "game/flow/GameHandler.h"
#include "game/hud/Hud.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;

struct BrokenFile {
  const char* name;
  const char* file;  // under the resource folder (a 1024x768 view: "@2x" art)
  const char* text;
  const char* says;  // what the logged error holds beside the file's name
};
void PrintTo(const BrokenFile& b, std::ostream* os) { *os << b.name; }

class BrokenArt : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenArt, IsLoggedByNameAndTheGameStillPlays) {
  const BrokenFile& b = GetParam();
  testenv::TempDir resources, documents;
  const std::string text = b.text;
  testenv::linkResourcesBut(resources.path(), b.file, &text);
  app::StartupOptions o;
  o.resourceDirectory = resources.path();
  o.documentDirectory = documents.path();
  o.simulatedAudio = true;
  o.openWindow = true;
  o.headless = true;
  auto clock = std::make_unique<engine::ManualClock>();
  engine::ManualClock* time = clock.get();
  // The log goes to standard error from the first step on, the splash scene's among them.
  testing::internal::CaptureStderr();
  auto started = app::startup(o, std::move(clock));
  if (started) {
    // Past the splash into the game scene's title menu.
    app::ScriptedRun::run((*started)->engine, 240, nullptr, time);
  }
  std::istringstream logged(testing::internal::GetCapturedStderr());
  ASSERT_TRUE(started) << started.error();
  app::Context& ctx = **started;
  std::vector<std::string> errors;
  for (std::string line; std::getline(logged, line);)
    if (line.find("[error]") != std::string::npos) errors.push_back(line);
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_NE(errors[0].find(fs::path(b.file).filename().string()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(b.says), std::string::npos) << errors[0];
  ASSERT_NE(ctx.hud, nullptr);
  EXPECT_TRUE(ctx.hud->isShowingMenu());
  // Then a game.
  ctx.state.setIsShowedTutorial(true);
  ctx.hud->hideMenu();
  ctx.GameHandler->newGame(1);
  app::ScriptedRun::run(ctx.engine, 120, nullptr, time);
  EXPECT_FALSE(ctx.hud->isShowingMenu());
  ASSERT_NE(ctx.gameEngine, nullptr);
  EXPECT_NE(ctx.gameEngine->getState(), game::GAME_STATE_INIT);
}

INSTANTIATE_TEST_SUITE_P(OneFile, BrokenArt,
                         testing::Values(BrokenFile{"GameAtlasDescription", "images/game-assets/game-assets@2x.json",
                                                    "{\"frames\": [", "the game atlas could not be loaded"},
                                         BrokenFile{"GameAtlasImage", "images/game-assets/game-assets@2x.png",
                                                    "not a png", "the game atlas could not be loaded"},
                                         BrokenFile{"SplashPicture", "images/splash/game-splash-1024x768.jpg",
                                                    "not a jpeg", "Texture load failed"}),
                         [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

}  // namespace
