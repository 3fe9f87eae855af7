/*
 * Runs the cloud scenery one tick at a time over the built atlas and compares sprite positions
 * before and after. Two copies of a wide cloud band and a few small clouds drift with the wind;
 * the band must keep covering the view while it wraps, and a small cloud that leaves on one side
 * returns on the other. The wind reaches the manager through a callback, so the tests set it
 * before building a level.
 */
#include "game/scenery/BackgroundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "game/atlas/AtlasWorld.h"
#include "vnk/Utilities.h"
#include "vnk/timer/VNKTimer.h"

namespace {

// Scenery over the built game atlas, with the wind the test sets.
struct SceneryWorld : atlastest::AtlasWorld {
  // The assets have to be loaded before the band is prepared from them. The callback reads the
  // wind field when it is called, so a test can change it between levels.
  SceneryWorld(int w = 1024, int h = 768) : AtlasWorld(w, h), timer(actions) {
    EXPECT_TRUE(sets->loadGameAssets());
    bg = std::make_unique<game::BackgroundManager>(
        game::BackgroundManager::Services{*sets, vnk, timer, random, [this] { return wind; }});
    bg->init(cv::Layer::create(*fw));
    bg->prepareBackground();
  }
  ~SceneryWorld() {
    // The scenery goes first, while the timer and the action tree it was built over still exist.
    bg.reset();
    actions.restore(nullptr);
  }
  double x1() const { return bg->bigCloud1()->getPos().x; }
  double x2() const { return bg->bigCloud2()->getPos().x; }
  // Whether the two band copies together cover the whole width the view shows.
  bool bandCoversView() const {
    const engine::Rect v = bg->visibleArea();
    const double half = bg->bandWidth() / 2;
    const double lo = std::min(x1(), x2()) - half, hi = std::max(x1(), x2()) + half;
    // The copies must also stand exactly one band width apart, or they would overlap or leave a
    // gap that the outer edges do not show. With a width of 1200, centres at 0 and 1200 cover -600
    // to 1800.
    return lo <= v.xMin && hi >= v.xMax && std::abs(std::abs(x1() - x2()) - bg->bandWidth()) < 1e-6;
  }

  vnk::VNKTimer timer;
  engine::Vec2 wind;
  std::unique_ptr<game::BackgroundManager> bg;
};

struct SpeedCase {
  const char* name;
  double windX;
  bool duringPlay;     // setCloudSpeed after the set-up, as every set-up but the first does
  // The small clouds move at twice the band's rate. A wind of 2 gives 1 and 2 right after a build,
  // and a quarter of that, 0.25 and 0.5, once setCloudSpeed has been called.
  double band, small;  // design units per tick
};
// The case prints as its name in test listings.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class CloudSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(CloudSpeed, BandAndSmallCloudsMoveByTheWindEachTick) {
  const SpeedCase& c = GetParam();
  SceneryWorld w;
  w.wind = {c.windX, 0};
  w.bg->constructLevel({});
  if (c.duringPlay) w.bg->setCloudSpeed(c.windX);
  const double band = w.x1();
  std::vector<double> small;
  for (const auto& s : w.bg->clouds()) small.push_back(s->getPos().x);
  w.step(1);
  EXPECT_NEAR(w.x1() - band, c.band, 1e-9);
  for (std::size_t i = 0; i < small.size(); ++i) EXPECT_NEAR(w.bg->clouds()[i]->getPos().x - small[i], c.small, 1e-9);
  EXPECT_GE(w.bg->clouds().size(), 2u);
  EXPECT_LE(w.bg->clouds().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Winds, CloudSpeed,
                         ::testing::Values(SpeedCase{"TitleMenuWindTwo", 2, false, 1, 2},
                                           SpeedCase{"PlayWindTwo", 2, true, 0.25, 0.5},
                                           SpeedCase{"PlayWindMinusTwo", -2, true, -0.25, -0.5},
                                           SpeedCase{"NoWindStandsStill", 0, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GapCase {
  const char* name;
  int w, h;
  std::vector<double> winds;  // one level each
};
// The case prints as its name in test listings.
void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class BandGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(BandGap, BandNeverShowsAGapWhicheverWayTheWindBlows) {
  const GapCase& c = GetParam();
  SceneryWorld w(c.w, c.h);
  // The same world carries on from one wind to the next, so a change of sign meets whatever the
  // previous level left.
  for (double wind : c.winds) {
    w.wind = {wind, 0};
    w.bg->constructLevel({});
    // At the ratio of the speed cases, 2 * 40 = 80 moves the band 10 units a tick, or 30000 in the
    // loop.
    w.bg->setCloudSpeed(wind * 40);  // fast, so a few thousand ticks wrap the band many times
    for (int i = 0; i < 3000; ++i) {
      w.step(1);
      ASSERT_TRUE(w.bandCoversView()) << "wind " << wind << " tick " << i << ": " << w.x1() << ", " << w.x2();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Winds, BandGap,
                         ::testing::Values(GapCase{"Right", 1024, 768, {2}}, GapCase{"Left", 1024, 768, {-2}},
                                           GapCase{"SignChange", 1024, 768, {2, -2, 2}},
                                           GapCase{"SignChangeWide", 1280, 720, {-2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Scenery, TenBuildsLeaveOneTickChain) {
  SceneryWorld w;
  w.wind = {2, 0};
  // Had each build left its own chain running, one tick would move the band ten times as far, 2.5
  // instead of 0.25.
  for (int i = 0; i < 10; ++i) w.bg->constructLevel({});
  w.bg->setCloudSpeed(2);
  const double before = w.x1();
  w.step(1);
  EXPECT_NEAR(w.x1() - before, 0.25, 1e-9);
  w.bg->stopLoop();
  w.step(5);
  EXPECT_NEAR(w.x1() - before, 0.25, 1e-9);
}

// The game layer is scaled and shifted on the wide classes; the band's top edge must still sit on
// the top edge of the screen, not above it.
class BandTop : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BandTop, BandTopSitsOnTheScreenTop) {
  const auto [width, height] = GetParam();
  SceneryWorld w(width, height);
  const auto& band = w.bg->bigCloud1();
  const double half = band->getHeight() * std::abs(band->getScl().y) / 2;
  const engine::Rect view = w.bg->visibleArea();
  EXPECT_NEAR(w.bg->cloudLocY() - half, view.yMin, 1e-6);
  EXPECT_GT(w.bg->bandWidth(), view.xMax - view.xMin - 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Classes, BandTop,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1280, 800},
                                           std::pair{1136, 640}, std::pair{480, 320}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

TEST(Scenery, SmallCloudLeavingOneSideComesBackOnTheOther) {
  SceneryWorld w;
  w.wind = {2, 0};
  w.bg->constructLevel({});
  const auto& cloud = w.bg->clouds().front();
  const double right = w.vnk.getViewWidth() / 2.0 + vnk::iPhoneAdjust(w.vnk, 100);
  // One unit past the limit is enough to wrap. The cloud lands exactly on the opposite limit, with
  // neither the overshoot nor the tick's own move added.
  cloud->setPos(right + 1, cloud->getPos().y);
  w.step(1);
  EXPECT_EQ(cloud->getPos().x, -right);
  const engine::Rect view = w.bg->visibleArea();
  EXPECT_GE(cloud->getPos().y, view.yMin);
  // Negative y lies towards the top of the screen, so the cloud returns in the upper part of the
  // view.
  EXPECT_LE(cloud->getPos().y, -200);
}

}  // namespace
