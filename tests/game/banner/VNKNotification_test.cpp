#include "game/banner/VNKNotification.h"

#include <gtest/gtest.h>

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/event/Event.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/atlas/TexturePacker.h"
#include "support/DeviceProfile.h"
#include "support/FrameworkStart.h"
#include "support/TestEnv.h"

namespace {

constexpr double kStep = 1.0 / 60;

// 1024x768: a 680 x 90 banner; the top one slides 90 + 2 * 60 = 210 units, the bottom one 120.
struct World {
  World() : vnk(testenv::iosProfile(1024, 768)), random(5), timers(actions), packer(testenv::resourceDir().string()) {
    log.setSink([](std::string_view) {});
    fw = std::make_unique<cv::Framework>(actions, vnk.viewMetrics(), random, nullptr, &log, testenv::resourceDir());
    fw->application.start(testenv::startConfig(fw->viewMetrics()));
    banners = std::make_unique<game::VNKNotification>(*fw, packer, vnk, timers);
  }
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(std::lround(s / kStep)); ++i) actions.step(kStep);
  }
  std::shared_ptr<game::BannerRequest> request(const std::string& msg, int position, double speed, double delay) {
    auto r = std::make_shared<game::BannerRequest>();
    r->msg = msg;
    r->position = position;
    r->speed = speed;
    r->delay = delay;
    r->bg = {"BANNER.png", "game", {}, {}};
    return r;
  }
  engine::ActionTree actions;
  vnk::VNK vnk;
  engine::Random random;
  engine::Log log;
  vnk::VNKTimer timers;
  game::TexturePacker packer;
  std::unique_ptr<cv::Framework> fw;
  std::unique_ptr<game::VNKNotification> banners;
};

TEST(VNKNotification, GeometryOfTheVisibleWorld) {
  World w;
  EXPECT_EQ(w.banners->bannerSize(), (engine::Vec2{680, 90}));
  EXPECT_EQ(w.banners->topStart(), (engine::Vec2{0, -534}));
  EXPECT_EQ(w.banners->topRest(), (engine::Vec2{0, -324}));
  EXPECT_EQ(w.banners->bottomStart(), (engine::Vec2{0, 444}));
  EXPECT_EQ(w.banners->bottomRest(), (engine::Vec2{0, 324}));
}

TEST(VNKNotification, RequestsShowOneAfterAnotherInOrder) {
  World w;
  auto a = w.request("a", game::VNKNotification::POSITION_TOP, 210, 1);     // 1 s in, 1 s rest, 1 s out
  auto b = w.request("b", game::VNKNotification::POSITION_BOTTOM, 120, 1);  // the same times
  auto c = w.request("c", game::VNKNotification::POSITION_TOP, 210, 1);
  w.banners->show(a);
  w.banners->show(b);
  w.banners->show(c);
  EXPECT_EQ(w.banners->current(), a);
  EXPECT_EQ(w.banners->queued(), 2);
  // No icon: the text spans 680 * 0.9 - 10.
  EXPECT_DOUBLE_EQ(a->text->getWidth(), 602);
  EXPECT_EQ(a->group->getPriority(), game::VNKNotification::kPriority);
  w.seconds(0.5);
  EXPECT_GT(a->group->getLoc().y, -534);  // on its way down
  EXPECT_LT(a->group->getLoc().y, -324);
  w.seconds(0.6);
  EXPECT_DOUBLE_EQ(a->group->getLoc().y, -324);
  w.seconds(2.0);
  EXPECT_EQ(w.banners->current(), b);
  EXPECT_FALSE(a->group->getLayer());
  w.seconds(1.1);
  EXPECT_DOUBLE_EQ(b->group->getLoc().y, 324);
  w.seconds(2.0);
  EXPECT_EQ(w.banners->current(), c);
  w.seconds(3.1);
  EXPECT_FALSE(w.banners->isShowing());
  EXPECT_EQ(w.banners->current(), nullptr);
}

// A touch during the slide-in or while the banner rests slides it back at once, once; the step
// that was pending never acts on the next banner.
TEST(VNKNotification, ATouchClosesTheBannerAtOnceAndOnce) {
  struct Case {
    const char* when;
    double touchAt;  // seconds after show
    double outTime;  // how long the slide back takes from there
  };
  for (const Case c : {Case{"sliding in", 0.5, 0.5}, Case{"resting", 1.5, 1.0}}) {
    SCOPED_TRACE(c.when);
    World w;
    auto a = w.request("a", game::VNKNotification::POSITION_TOP, 210, 5);
    auto b = w.request("b", game::VNKNotification::POSITION_TOP, 210, 5);
    w.banners->show(a);
    w.banners->show(b);
    w.seconds(c.touchAt);
    a->group->dispatchEvent(cv::Event::TOUCH_DOWN);
    a->group->dispatchEvent(cv::Event::TOUCH_DOWN);  // a second touch starts nothing more
    const double y = a->group->getLoc().y;
    w.seconds(0.1);
    EXPECT_LT(a->group->getLoc().y, y);  // going back up at once
    w.seconds(c.outTime);
    EXPECT_EQ(w.banners->current(), b);
    w.seconds(1.5);
    EXPECT_EQ(w.banners->current(), b);
    EXPECT_DOUBLE_EQ(b->group->getLoc().y, -324);
    // A touch on the gone banner changes nothing for b.
    a->group->dispatchEvent(cv::Event::TOUCH_DOWN);
    w.seconds(1.0);
    EXPECT_DOUBLE_EQ(b->group->getLoc().y, -324);
  }
}

TEST(VNKNotification, ResumeCarriesOnWhatStartedDuringAPause) {
  World w;
  auto a = w.request("a", game::VNKNotification::POSITION_TOP, 210, 1);
  const auto gameRoot = w.actions.swapRoot();  // the engine pauses
  w.banners->show(a);
  w.seconds(0.5);
  const auto paused = w.actions.restore(gameRoot);  // the engine resumes
  w.banners->resume(w.actions.root());
  w.seconds(0.6);
  EXPECT_DOUBLE_EQ(a->group->getLoc().y, -324);
  w.seconds(2.1);
  EXPECT_FALSE(w.banners->isShowing());
}

}  // namespace
