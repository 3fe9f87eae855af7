/*
 * Checks which analytics and Playhaven calls reach the bridge channel for each platform and
 * edition. Analytics events go out in the free edition on iOS and Android, each through its own
 * bridge, and are dropped in the other cases; Playhaven requests go out on iOS in both editions.
 * An event travels as one flat argument list, with the name first, then the count, then further
 * values.
 */
#include "game/services/Analytics.h"

#include <gtest/gtest.h>

#include "game/services/Playhaven.h"
#include "game/services/ServiceRig.h"

namespace {

using engine::Json;
using game::BridgeArgs;
using servicetest::ServiceRig;

struct GateCase {
  const char* name;
  const char* platform;
  bool deluxe;
  std::vector<std::string> ops;
};
// The case prints as its name in test listings.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(AnalyticsGate, TutorialResetIsRecordedOnlyInTheFreeEditionOnAPhone) {
  ServiceRig rig(GetParam().platform, GetParam().deluxe);
  game::Analytics analytics(rig.vnk, rig.switches, {}, rig.bridges.analyticsIOS, rig.bridges.analyticsAndroid);
  analytics.logEvent(game::Analytics::RESET_TUTORIAL);
  EXPECT_EQ(rig.channel.ops(), GetParam().ops);
  if (!GetParam().ops.empty()) {
    // No count was passed, so the default of 0 is sent, as a floating-point number.
    EXPECT_EQ(rig.channel.calls()[0].args, (BridgeArgs{"RESET_TUTORIAL", 0.0}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Editions, AnalyticsGate,
    ::testing::Values(GateCase{"iOSFree", "iOS", false, {"VNKKESHAmazonAnalyticsIOS.recordEvent"}},
                      GateCase{"AndroidFree", "Android", false, {"VNKKESHAmazonAnalytics.recordEvent"}},
                      GateCase{"iOSDeluxe", "iOS", true, {}}, GateCase{"AndroidDeluxe", "Android", true, {}},
                      GateCase{"Desktop", "Desktop", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Analytics, CountAndFurtherValuesFollowTheNameInOrder) {
  ServiceRig rig("Android");
  game::AnalyticsSettings keys{game::Secret("app-key"), game::Secret("private-key")};
  game::Analytics analytics(rig.vnk, rig.switches, keys, rig.bridges.analyticsIOS, rig.bridges.analyticsAndroid);
  analytics.init();
  analytics.logEvent("LEVEL", 3, {Json("a"), Json(2)});
  ASSERT_EQ(rig.channel.calls().size(), 2u);
  EXPECT_EQ(rig.channel.calls()[0].args, (BridgeArgs{"app-key", "private-key"}));
  // The first call came from init, so the event is the second. The count 3 arrives as 3.0, with
  // the further values after it in the order given.
  EXPECT_EQ(rig.channel.calls()[1].args, (BridgeArgs{"LEVEL", 3.0, "a", 2}));
}

TEST(Playhaven, PlacementReachesTheBridgeUnchangedOnIOSOnlyInBothEditions) {
  for (const char* platform : {"iOS", "Android", "Desktop"}) {
    for (bool deluxe : {false, true}) {
      // A new rig for each combination keeps its calls apart from the others.
      ServiceRig rig(platform, deluxe);
      game::Playhaven playhaven(rig.vnk, {}, rig.bridges.playhavenIOS);
      playhaven.getContent(game::Playhaven::PLACEMENT_MORE_GAMES);
      const auto calls = rig.channel.callsOf("getContent");
      // Comparing two char pointers would compare addresses, so one side is made a string.
      if (std::string(platform) == "iOS") {
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, (BridgeArgs{"moregames"}));
      } else {
        EXPECT_TRUE(calls.empty()) << platform;
      }
    }
  }
}

}  // namespace
