/*
 * Starts the app for several platforms with simulated audio and a manual clock, then reads the log
 * to see which native service calls were made. One test steps frame by frame to pin when and in
 * what order the service libraries start; the other checks that showing a level-up ad counts on
 * from the saved state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Startup.h"
#include "support/TestEnv.h"

namespace {

using app::Platform;

// The sink is attached only after start-up has returned, so bridgeLines holds nothing logged
// during it. It captures this, so a ServicesRun must stay where it was built.
struct ServicesRun {
  ServicesRun(Platform platform, bool deluxe) {
    app::StartupOptions o;
    o.platform = platform;
    o.deluxe = deluxe;
    o.resourceDirectory = resources.path();
    o.documentDirectory = documents.path();
    o.simulatedAudio = true;
    auto started = app::startup(o, std::make_unique<engine::ManualClock>());
    error = started.error();
    if (started) {
      context = std::move(*started);
      context->engine.log.setSink([this](std::string_view line) {
        // Only the bridge calls the desktop's native side logs.
        if (line.find("VNKKESH") != std::string_view::npos) bridgeLines.emplace_back(line);
      });
    }
  }
  // Both directories are declared before the context, so they outlive it: members are destroyed in
  // reverse order.
  testenv::TempDir resources;
  testenv::TempDir documents;
  std::unique_ptr<app::Context> context;  // none when start-up failed
  std::string error;                      // why it failed
  std::vector<std::string> bridgeLines;
};

// The whole log line with its tabs, as the sink receives it, so the lists below compare by exact
// equality.
std::string line(const char* bridge, const char* op) { return std::string("[debug]\t") + bridge + "\t" + op; }

TEST(StartupServices, ServiceLibrariesStartInOrderOnceTheSplashShows) {
  struct Case {
    Platform platform;
    bool deluxe;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {Platform::iOS,
       false,
       {line("VNKKESHChartBoostIOS", "init"), line("VNKKESHChartBoostIOS", "loadInterstitial"),
        line("VNKKESHFacebookIOS", "init")}},
      {Platform::Android,
       true,
       {line("VNKKESHChartboostAndroid", "init"), line("VNKKESHFacebookAndroid", "init"),
        line("VNKKESHTwitterAndroid", "init")}},
      {Platform::Desktop, false, {}},
  };
  for (const Case& c : cases) {
    ServicesRun run(c.platform, c.deluxe);
    ASSERT_NE(run.context, nullptr) << run.error;
    app::Context& ctx = *run.context;
    // After 11 steps nothing may have been called; by the 13th every expected call must have been
    // logged, with no extras.
    ctx.step(11);
    EXPECT_TRUE(run.bridgeLines.empty());
    ctx.step(2);
    EXPECT_EQ(run.bridgeLines, c.lines);
    EXPECT_EQ(ctx.sgs->gameCircle() != nullptr, c.platform == Platform::Android);
    EXPECT_FALSE(ctx.VNKAppRater->isInitialised());
  }
}

TEST(StartupServices, LevelClearCountOfTheAdPolicyIsTheSavedStates) {
  testenv::TempDir documents;
  // Written before start-up, so the count of 3 is in place whenever the state is first loaded; the
  // one ad call below must then save 4.
  testenv::writeFile(documents / "state-data.json", R"({"levelUpCount": 3})");
  app::StartupOptions o;
  o.platform = Platform::iOS;
  o.resourceDirectory = documents.path();
  o.documentDirectory = documents.path();
  o.simulatedAudio = true;
  auto r = app::startup(o, std::make_unique<engine::ManualClock>());
  ASSERT_TRUE(r) << r.error();
  std::vector<std::string> shows;
  (*r)->engine.log.setSink([&](std::string_view l) {
    if (l.find("showInterstitial") != std::string_view::npos) shows.emplace_back(l);
  });
  (*r)->adsManager->showLevelUpAds();
  EXPECT_EQ(shows.size(), 1u);
  EXPECT_EQ((*r)->vnk.GameData.loadState()->levelUpCount(), 4);
}

}  // namespace
