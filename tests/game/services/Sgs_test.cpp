/*
 * Checks that scores, leaderboards, achievements and cloud saves reach the back end belonging to
 * the platform. The rig builds the service over a recording channel and real saved data in a
 * temporary folder. Tests call the service directly, or run init and then emit native events, and
 * compare the recorded operations and arguments. Android goes through GameCircle, while iOS and
 * desktop use the Game Center side, with desktop recording no calls.
 */
#include "game/services/Sgs.h"

#include <gtest/gtest.h>

#include "engine/platform/Serializer.h"
#include "game/services/ServiceRig.h"

namespace {

using engine::Json;
using game::BridgeArgs;
using game::Sgs;
using servicetest::ServiceRig;

struct SgsRig : ServiceRig {
  explicit SgsRig(std::string_view platform) : ServiceRig(platform) {}
  Sgs sgs{vnk, gameData, bridges, log};
};

struct PlatformCase {
  const char* name;
  const char* platform;
  std::vector<std::string> ops;
  BridgeArgs args;  // of the one call, when there is one
};
// The case prints as its name in test listings.
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class SgsScore : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(SgsScore, SubmissionReachesTheBackEndInItsOwnArgumentOrder) {
  SgsRig rig(GetParam().platform);
  // The id is read from the object because it differs by platform: Android uses bwk_lb_highscores,
  // while iOS and desktop put grp. in front.
  rig.sgs.submitScore(rig.sgs.LEADERBOARD_ID, 7);
  EXPECT_EQ(rig.channel.ops(), GetParam().ops);
  // Desktop expects no operation, so there is no first call to look at and indexing the list would
  // be invalid.
  if (!GetParam().ops.empty()) {
    // The same score of 7 is expected first on iOS, before the board id, and second on Android,
    // after it. It is compared as the double 7.0.
    EXPECT_EQ(rig.channel.calls()[0].args, GetParam().args);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, SgsScore,
    ::testing::Values(PlatformCase{"iOS", "iOS", {"GameCenter.reportScore"}, {7.0, "grp.bwk_lb_highscores"}},
                      PlatformCase{
                          "Android", "Android", {"VNKKESHAmazonGameCircle.submitScore"}, {"bwk_lb_highscores", 7.0}},
                      PlatformCase{"Desktop", "Desktop", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class SgsButton : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(SgsButton, LeaderboardButtonShowsThePlatformsBoard) {
  SgsRig rig(GetParam().platform);
  rig.sgs.showLeaderboard(rig.sgs.LEADERBOARD_ID);
  rig.sgs.showLeaderboards();
  // The button and the all-boards request show the same one board.
  std::vector<std::string> twice = GetParam().ops;
  // Two requests must give the expected list twice over. For desktop that is still an empty list,
  // and the loop over the calls then checks nothing.
  twice.insert(twice.end(), GetParam().ops.begin(), GetParam().ops.end());
  EXPECT_EQ(rig.channel.ops(), twice);
  for (const auto& call : rig.channel.calls()) EXPECT_EQ(call.args, GetParam().args);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, SgsButton,
    ::testing::Values(PlatformCase{"iOS", "iOS", {"GameCenter.showDefaultLeaderboard"}, {}},
                      PlatformCase{
                          "Android", "Android", {"VNKKESHAmazonGameCircle.showLeaderboard"}, {"bwk_lb_highscores"}},
                      PlatformCase{"Desktop", "Desktop", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sgs, BackEndIsChosenByPlatform) {
  SgsRig android("Android");
  EXPECT_NE(android.sgs.gameCircle(), nullptr);
  EXPECT_EQ(android.sgs.gamecenter(), nullptr);
  SgsRig desktop("Desktop");
  // Desktop has a Game Center object too, so code testing this pointer cannot take it as proof of
  // running on iOS.
  EXPECT_NE(desktop.sgs.gamecenter(), nullptr);
  EXPECT_EQ(desktop.sgs.LEADERBOARD_ID, "grp.bwk_lb_highscores");
}

TEST(Sgs, ReportAchievementOnAnEmptyAuditCreatesBothMapsAndSaves) {
  // A new rig for each platform keeps the saved data and recorded calls of one run out of the
  // next.
  for (const char* platform : {"Android", "Desktop"}) {
    SgsRig rig(platform);
    vnk::Audit audit;
    rig.sgs.reportAchievement("first-star", audit);
    // Reading the audit back from storage shows that the report saved it; looking at the local
    // audit would show just the change in memory.
    const auto saved = rig.gameData.loadAudit();
    ASSERT_TRUE(saved.has_value()) << platform;
    EXPECT_EQ(saved->record()["localAchievementsUnlocked"], (Json{{"first-star", true}})) << platform;
    EXPECT_EQ(saved->record()["achievementsUnlocked"], (Json{{"first-star", true}})) << platform;
    const auto unlocks = rig.channel.callsOf("unlockAchievement");
    // Desktop marks the achievement in both maps like Android but sends no unlock call.
    EXPECT_EQ(unlocks.size(), std::string(platform) == "Android" ? 1u : 0u) << platform;
  }
}

TEST(Sgs, CloudConflictGoesFromEventToResolveCall) {
  SgsRig rig("Android");
  rig.sgs.init();
  // Builds a saved record as text, so value(3) stands for a save whose level is 3.
  const auto value = [](int level) { return engine::Serializer::toText(Json{{"levelData", {{"level", level}}}}); };
  const std::string bridge = game::GameCircleBridge::kAndroidName;
  ASSERT_TRUE(rig.channel.emit(bridge, "ON_WHISPERSYNC_CONFLICTS", {"progress", "game1", value(3), value(5)}));
  ASSERT_TRUE(rig.channel.emit(bridge, "ON_WHISPERSYNC_CONFLICTS", {"progress", "game2", value(4), value(4)}));
  // Not one of the game's keys: left alone.
  ASSERT_TRUE(rig.channel.emit(bridge, "ON_WHISPERSYNC_CONFLICTS", {"progress", "games", value(9), "not a record"}));
  ASSERT_TRUE(rig.channel.emit(bridge, "ON_WHISPERSYNC_CONFLICTS", {"progress", "level", value(9), value(1)}));
  const auto resolves = rig.channel.callsOf("resolveWhispersyncConflict");
  // Four conflicts give three answers, as the key "level" gets no resolve call at all.
  ASSERT_EQ(resolves.size(), 3u);
  // With levels 3 and 5, the second value is further on and the answer is false. The tie at 4 and
  // 4 answers true, and so does "games", although its second value is not a record.
  EXPECT_EQ(resolves[0].args, (BridgeArgs{"progress", "game1", false}));
  EXPECT_EQ(resolves[1].args, (BridgeArgs{"progress", "game2", true}));
  EXPECT_EQ(resolves[2].args, (BridgeArgs{"progress", "games", true}));
}

TEST(Sgs, GameCenterAsksForTheRankOnceAuthenticatedAndKeepsIt) {
  SgsRig rig("iOS");
  rig.sgs.init();
  // Init asks for authentication and nothing else; the rank request has to wait for the
  // AUTHENTICATED event.
  EXPECT_EQ(rig.channel.ops(), (std::vector<std::string>{"GameCenter.authenticateLocalPlayer"}));
  ASSERT_TRUE(rig.channel.emit("GameCenter", "AUTHENTICATED"));
  ASSERT_EQ(rig.channel.callsOf("getLocalPlayerRank").size(), 1u);
  EXPECT_EQ(rig.channel.callsOf("getLocalPlayerRank")[0].args, (BridgeArgs{"grp.bwk_lb_highscores"}));
  // The rank reads 0 until the native side answers, so 0 here means not known yet.
  EXPECT_EQ(rig.sgs.gamecenter()->getLocalPlayerRank(), 0);
  ASSERT_TRUE(rig.channel.emit("GameCenter", "LOCAL_PLAYER_RANK", {12}));
  EXPECT_EQ(rig.sgs.gamecenter()->getLocalPlayerRank(), 12);
}

}  // namespace
