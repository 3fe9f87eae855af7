/*
 * Checks ad calls at the bridge channel, where each call is recorded with its arguments. The first
 * half runs single Chartboost operations through a table of platforms and editions and compares
 * the exact calls. The second half puts AdsManager on top, which decides from a count of cleared
 * levels, kept in the saved state, whether a level-up ad is due. Both halves share a rig, so an ad
 * counts as shown when a showInterstitial call reaches the channel.
 */
#include <gtest/gtest.h>

#include "game/services/AdsManager.h"
#include "game/services/Chartboost.h"
#include "game/services/ServiceRig.h"

namespace {

using game::BridgeArgs;
using game::Chartboost;
using servicetest::ServiceRig;

// Every pair differs, so a call shows which one was chosen.
game::ChartboostSettings distinctCredentials() {
  game::ChartboostSettings s;
  // The signature is derived from the id, so a pair mixed from two editions shows up too.
  const auto set = [](game::ChartboostCredentials& c, const char* id) {
    c.appId = id;
    c.appSignature = game::Secret(std::string(id) + "-signature");
  };
  set(s.ios.free, "ios-free");
  set(s.ios.deluxe, "ios-deluxe");
  set(s.android.free, "play-free");
  set(s.android.deluxe, "play-deluxe");
  set(s.amazon.free, "amazon-free");
  set(s.amazon.deluxe, "amazon-deluxe");
  return s;
}

struct AdRig : ServiceRig {
  AdRig(std::string_view platform, bool deluxe, bool amazon = false) : ServiceRig(platform, deluxe, amazon) {}
  Chartboost chartboost{vnk, switches, distinctCredentials(), bridges.chartboostIOS, bridges.chartboostAndroid};
};

struct NetworkCase {
  const char* name;
  const char* platform;
  bool amazon;
  bool deluxe;
  const char* operation;
  // The calls as "bridge.op", and the arguments of the first.
  std::vector<std::string> ops;
  BridgeArgs args;
};
// The case prints as its name in test listings.
void PrintTo(const NetworkCase& c, std::ostream* os) { *os << c.name; }

// Maps the operation name of a row to its call. A name that matches no branch makes no call, so a
// row expecting nothing must spell its operation exactly. Preloading and showing use different
// locations here, yet the rows expect both to reach the bridge as Default.
void run(Chartboost& c, const std::string& op) {
  if (op == "init") c.init();
  if (op == "preloadAds") c.preloadAds(Chartboost::LOCATION_GAME_OVER);
  if (op == "showAds") c.showAds(Chartboost::LOCATION_LEVEL_UP);
  if (op == "preloadMoreApps") c.preloadMoreApps();
  if (op == "showMoreApps") c.showMoreApps();
  if (op == "cancelAds") c.cancelAds();
}

class AdNetwork : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(AdNetwork, OperationMakesExactlyTheseBridgeCalls) {
  const NetworkCase& c = GetParam();
  AdRig rig(c.platform, c.deluxe, c.amazon);
  run(rig.chartboost, c.operation);
  // The whole list is compared, so an additional call fails the row as much as a missing one.
  EXPECT_EQ(rig.channel.ops(), c.ops);
  // With no expected calls there is no first call to index.
  if (!c.ops.empty()) {
    EXPECT_EQ(rig.channel.calls()[0].args, c.args);
  }
}

const char* kIos = "VNKKESHChartBoostIOS.";
const char* kAndroid = "VNKKESHChartboostAndroid.";
std::string op(const char* bridge, const char* name) { return std::string(bridge) + name; }

// Amazon rows run on the Android platform and bridge; the amazon flag changes the credentials.
// Deluxe rows still start the network and open more apps but make no interstitial calls, and the
// Desktop rows reach no bridge. For example, Android with amazon and deluxe set must send
// amazon-deluxe and its signature.
INSTANTIATE_TEST_SUITE_P(
    Table, AdNetwork,
    ::testing::Values(
        NetworkCase{"iOSFreeInit", "iOS", false, false, "init", {op(kIos, "init")}, {"ios-free", "ios-free-signature"}},
        NetworkCase{
            "iOSDeluxeInit", "iOS", false, true, "init", {op(kIos, "init")}, {"ios-deluxe", "ios-deluxe-signature"}},
        NetworkCase{"PlayFreeInit",
                    "Android",
                    false,
                    false,
                    "init",
                    {op(kAndroid, "init")},
                    {"play-free", "play-free-signature"}},
        NetworkCase{"PlayDeluxeInit",
                    "Android",
                    false,
                    true,
                    "init",
                    {op(kAndroid, "init")},
                    {"play-deluxe", "play-deluxe-signature"}},
        NetworkCase{"AmazonFreeInit",
                    "Android",
                    true,
                    false,
                    "init",
                    {op(kAndroid, "init")},
                    {"amazon-free", "amazon-free-signature"}},
        NetworkCase{"AmazonDeluxeInit",
                    "Android",
                    true,
                    true,
                    "init",
                    {op(kAndroid, "init")},
                    {"amazon-deluxe", "amazon-deluxe-signature"}},
        NetworkCase{
            "iOSFreeShowIsDefault", "iOS", false, false, "showAds", {op(kIos, "showInterstitial")}, {"Default"}},
        NetworkCase{"AndroidFreePreloadIsDefault",
                    "Android",
                    false,
                    false,
                    "preloadAds",
                    {op(kAndroid, "loadInterstitial")},
                    {"Default"}},
        NetworkCase{"iOSDeluxeShowNothing", "iOS", false, true, "showAds", {}, {}},
        NetworkCase{"AmazonDeluxePreloadNothing", "Android", true, true, "preloadAds", {}, {}},
        NetworkCase{"iOSDeluxeMoreApps", "iOS", false, true, "showMoreApps", {op(kIos, "showMoreApps")}, {}},
        NetworkCase{"AndroidDeluxePreloadMoreApps",
                    "Android",
                    false,
                    true,
                    "preloadMoreApps",
                    {op(kAndroid, "loadMoreApps")},
                    {}},
        NetworkCase{"AndroidDeluxeCancel", "Android", false, true, "cancelAds", {op(kAndroid, "cancelAds")}, {}},
        NetworkCase{"DesktopInitNothing", "Desktop", false, false, "init", {}, {}},
        NetworkCase{"DesktopShowNothing", "Desktop", false, false, "showAds", {}, {}},
        NetworkCase{"DesktopMoreAppsNothing", "Desktop", false, false, "showMoreApps", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PolicyRig : AdRig {
  explicit PolicyRig(bool deluxe = false) : AdRig("iOS", deluxe) {}
  game::AdsManager adsManager{chartboost, switches, appDelegate, state, gameData};
  std::size_t shown() const { return channel.callsOf("showInterstitial").size(); }
};

TEST(AdsManager, FirstThreeClearsShowNothingAndTheCountSurvivesARestart) {
  PolicyRig rig;
  std::vector<std::size_t> shownAfter;
  for (int clear = 1; clear <= 3; ++clear) {
    rig.adsManager.showLevelUpAds();
    shownAfter.push_back(rig.shown());
  }
  // The next run reads the count back from the saved state.
  vnk::GameState nextState = rig.reloadedState();
  EXPECT_EQ(nextState.levelUpCount(), 3);
  // The second manager gets the reloaded state but the same network and channel, so shown() keeps
  // adding up across both runs.
  game::AdsManager nextRun{rig.chartboost, rig.switches, rig.appDelegate, nextState, rig.gameData};
  nextRun.showLevelUpAds();  // the fourth clear
  shownAfter.push_back(rig.shown());
  nextRun.showLevelUpAds();  // a replay counts too
  shownAfter.push_back(rig.shown());
  // Clears one to three stay quiet, the fourth shows the first ad and the fifth the second.
  EXPECT_EQ(shownAfter, (std::vector<std::size_t>{0, 0, 0, 1, 2}));
  // Three clears from the first run plus two from the next, read back from what was saved.
  EXPECT_EQ(rig.reloadedState().levelUpCount(), 5);
}

TEST(AdsManager, EveryGameOverShowsAnAdFromTheFirst) {
  PolicyRig rig;
  rig.adsManager.showGameOverAds();
  EXPECT_EQ(rig.shown(), 1u);
}

TEST(AdsManager, DeluxeNeverCountsNorShowsButOpensMoreApps) {
  PolicyRig rig(true);
  rig.adsManager.init();
  // Six clears go past the point where the free edition starts showing ads, so the silence here
  // comes from the edition.
  for (int i = 0; i < 6; ++i) rig.adsManager.showLevelUpAds();
  rig.adsManager.showGameOverAds();
  rig.adsManager.showMoreGamesAds();
  EXPECT_EQ(rig.state.levelUpCount(), 0);
  // Nothing may be written either, which the zero count in memory would not show.
  EXPECT_FALSE(rig.gameData.loadState().has_value());
  // Here init makes no loadInterstitial call, unlike in the free edition.
  EXPECT_EQ(rig.channel.ops(), (std::vector<std::string>{op(kIos, "init"), op(kIos, "showMoreApps")}));
}

TEST(AdsManager, InitStartsTheNetworkThenPreloads) {
  PolicyRig rig;
  rig.adsManager.init();
  // The list comparison also fixes the order: the network has to be started before an ad is
  // loaded.
  EXPECT_EQ(rig.channel.ops(), (std::vector<std::string>{op(kIos, "init"), op(kIos, "loadInterstitial")}));
}

}  // namespace
