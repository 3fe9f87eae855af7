/*
 * Drives the expansion-file check in simulated time, with the timer stepped frame by frame and the
 * bridge's answers emitted by the test. Starting prepares the splash and schedules the check a
 * second later; when the bridge reports that it is done, the first scene opens two seconds after.
 */
#include "game/services/GPApkExpansionLoader.h"

#include <gtest/gtest.h>

#include "engine/action/ActionTree.h"
#include "game/services/ServiceRig.h"

namespace {

using game::GPApkExpansionLoader;

struct Splash : game::ExpansionSplash {
  void prepareBgForApkExpansionCheck() override { ++prepared; }
  std::shared_ptr<cv::Layer> getLayer() override { return nullptr; }
  int prepared = 0;
};

struct ExpansionRig : servicetest::ServiceRig {
  ExpansionRig() : ServiceRig("Android") {}
  // Runs the simulation for the given seconds, frame by frame.
  void run(double seconds) {
    // Adding a half rounds to the nearest frame, because the cast alone would drop one when the
    // product falls just short: 0.9 seconds must give 54.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) tree.step(1.0 / 60.0);
  }
  engine::ActionTree tree;
  vnk::VNKTimer timers{tree};
  Splash splash;
  int firstScene = 0;
  // Declared last, so it is built after the timers and splash it uses and destroyed before them.
  GPApkExpansionLoader loader{bridges.apkExpansion, timers, [this] { return &splash; }, [this] { ++firstScene; }};
};

TEST(GPApkExpansionLoader, CheckRunsASecondAfterStartAndDoneOpensTheFirstSceneTwoSecondsLater) {
  ExpansionRig rig;
  std::vector<std::string> status;
  rig.loader.setStatusLabel([&](const std::string& text) { status.push_back(text); });
  rig.loader.init();
  EXPECT_EQ(rig.channel.ops(), (std::vector<std::string>{"VNKKESHGooglePlayApkExtension.init"}));
  rig.loader.start();
  EXPECT_EQ(rig.splash.prepared, 1);
  // 0.9 seconds stay below the one-second delay, with init as the single call; 0.2 more pass it.
  rig.run(0.9);
  EXPECT_EQ(rig.channel.calls().size(), 1u);
  rig.run(0.2);
  EXPECT_EQ(rig.channel.ops().back(), "VNKKESHGooglePlayApkExtension.checkExpansionFile");

  rig.loader.onNotifyDownloadProgress(40);
  rig.run(0.25);
  ASSERT_TRUE(rig.channel.emit("VNKKESHGooglePlayApkExtension", "DONE_CHECKING"));
  rig.run(0.25);
  EXPECT_EQ(status, (std::vector<std::string>{"Downloading... 40%", "Ready."}));
  EXPECT_EQ(rig.firstScene, 0);
  // With the 0.25 seconds above this makes 2.05, just past the two-second delay.
  rig.run(1.8);
  EXPECT_EQ(rig.firstScene, 1);
}

TEST(GPApkExpansionLoader, WithoutAStatusLabelTheFirstSceneStillOpens) {
  ExpansionRig rig;
  rig.loader.init();
  rig.loader.onNotifyExtracting();
  rig.channel.emit("VNKKESHGooglePlayApkExtension", "DONE_CHECKING");
  rig.run(2.1);
  EXPECT_EQ(rig.firstScene, 1);
}

TEST(GPApkExpansionLoader, PendingReportsDieWithTheLoader) {
  ExpansionRig rig;
  int opened = 0;
  {
    GPApkExpansionLoader shortLived(rig.bridges.apkExpansion, rig.timers, nullptr, [&] { ++opened; });
    shortLived.onNotifyDoneChecking();
  }
  // Three seconds outlast the two-second delay, so a report still pending would have run by now.
  rig.run(3);
  EXPECT_EQ(opened, 0);
}

}  // namespace
