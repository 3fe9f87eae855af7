/*
 * Checks how the camera manager frames the world by moving the anchors of its camera fitter and by
 * changing the fitter's minimum. Each World starts a framework on an iOS profile and hands the
 * manager a camera and a viewport through init, after which the fitter holds two scale anchors.
 * Following and releasing an object work in timed steps, so the tests advance the action tree by
 * sixtieths of a second and then read the minimum.
 */
#include "game/camera/CameraManager.h"

#include <gtest/gtest.h>

#include "cv/core/Framework.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/DeviceProfile.h"
#include "support/FrameworkStart.h"
#include "vnk/timer/VNKTimer.h"

namespace {

// A viewport of the whole window spanning width x height world units, y down.
engine::Viewport viewportOf(double width, double height) {
  engine::Viewport v;
  // The pixel rectangle stays the same for every window size; the world span is what varies.
  v.pixels = {0, 0, 1024, 768};
  v.scale = {width, -height};
  return v;
}

struct World {
  explicit World(int w = 1024, int h = 768) : vnk(testenv::iosProfile(w, h)), random(3), timers(actions) {
    log.setSink([](std::string_view) {});
    fw = std::make_unique<cv::Framework>(actions, vnk.viewMetrics(), random, nullptr, &log, std::filesystem::path{});
    fw->application.start(testenv::startConfig(fw->viewMetrics()));
    camera = engine::Camera::create();
    manager = std::make_unique<game::CameraManager>(*fw, vnk, timers);
    manager->init(camera, viewportOf(w * vnk.GLOBAL_SCALE_X(), h * vnk.GLOBAL_SCALE_Y()), nullptr);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) actions.step(1.0 / 60);
  }
  engine::ActionTree actions;
  vnk::VNK vnk;
  engine::Random random;
  engine::Log log;
  vnk::VNKTimer timers;
  std::unique_ptr<cv::Framework> fw;
  std::shared_ptr<engine::Camera> camera;
  std::unique_ptr<game::CameraManager> manager;
};

TEST(CameraManager, MinimumPerViewClass) {
  struct Row {
    int w, h;
    double min;
  };
  // Doubling the pixels keeps the minimum (480x320 and 960x640 both give 240), and shape alone
  // does not decide it: 1136x640 and 1280x720 are nearly alike, yet give 240 and 550.
  for (const Row& r : {Row{480, 320, 240}, Row{960, 640, 240}, Row{1136, 640, 240}, Row{1024, 768, 600},
                       Row{2048, 1536, 600}, Row{1280, 720, 550}, Row{1280, 800, 550}, Row{2560, 1600, 550}}) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    EXPECT_EQ(game::CAMERA_FITTER_MIN(testenv::iosProfile(r.w, r.h)), r.min);
  }
}

// The fitter frames in the viewport's world units: framing the whole view through a viewport of
// half its span zooms out twice as far.
TEST(CameraManager, TheFitterFramesForItsViewport) {
  struct Case {
    double span;
    double scale;
  };
  // At half span the viewport covers 512 x 384 units, so showing all 1024 x 768 needs a scale of
  // 1024 / 512 = 2.
  for (const Case c : {Case{1.0, 1.0}, Case{0.5, 2.0}}) {
    World w;
    w.manager->init(w.camera, viewportOf(1024 * c.span, 768 * c.span), nullptr);
    w.manager->maxZoomOut();
    w.manager->getCameraFitter()->computeFit();
    EXPECT_NEAR(w.manager->getCameraFitter()->getFitScale(), c.scale, 1e-9) << c.span;
  }
}

TEST(CameraManager, ScaleAnchorsSteerTheZoom) {
  World w;
  ASSERT_TRUE(w.manager->scaleAnchor1());
  EXPECT_EQ(w.manager->getCameraFitter()->anchorCount(), 2u);
  EXPECT_EQ(w.manager->scaleAnchor1()->getPriority(), 10000);
  w.manager->maxZoomOut();
  EXPECT_TRUE(w.manager->isMaxZoomOut());
  EXPECT_EQ(w.manager->scaleAnchor1()->getLoc(), (engine::Vec2{-512, 384}));
  EXPECT_EQ(w.manager->scaleAnchor2()->getLoc(), (engine::Vec2{512, -384}));
  w.manager->maxZoomIn(10, 20);
  EXPECT_FALSE(w.manager->isMaxZoomOut());
  w.manager->scrollCamera(10, 99);  // 10 - 10 lies inside: both move by -2 * 10
  EXPECT_EQ(w.manager->scaleAnchor1()->getLoc(), (engine::Vec2{-10, 20}));
  EXPECT_EQ(w.manager->scaleAnchor2()->getLoc(), (engine::Vec2{-10, 20}));
  // Here -10 + 600 = 590 lies past the view's edge at 512.
  w.manager->scrollCamera(-600, 0);  // would leave the view: no move
  EXPECT_EQ(w.manager->scaleAnchor1()->getLoc(), (engine::Vec2{-10, 20}));
}

TEST(CameraManager, FollowClosesInThenReleaseOpensOutAndDestroysTheObject) {
  World w;
  auto object = engine::Prop::create();
  object->setLoc(100, 50);
  const auto anchor = w.manager->animAttachToObject(object);
  ASSERT_TRUE(anchor);
  EXPECT_EQ(w.manager->anchorOf(object), anchor);
  EXPECT_EQ(w.manager->fitterMin(), 595);  // the first step runs at once
  // 600 - 5 per step down to 0.65 * 600 = 390: 42 steps.
  w.step(60);
  EXPECT_EQ(w.manager->fitterMin(), 390);
  // The anchor is a child of the object, placed at its origin, so it moves along with the object.
  EXPECT_EQ(anchor->getParent(), object);
  EXPECT_EQ(anchor->getLoc(), (engine::Vec2{0, 0}));
  int called = 0;
  w.manager->animDetachFromObject(object, [&called] { ++called; });
  w.step(20);  // the 0.5 s wait
  EXPECT_EQ(w.manager->fitterMin(), 390);
  // Ten of these steps finish the wait; the remaining 30 must raise the minimum by 210, faster
  // than it came down.
  w.step(40);
  EXPECT_EQ(w.manager->fitterMin(), 600);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(w.manager->anchorOf(object), nullptr);
  EXPECT_EQ(w.manager->getCameraFitter()->anchorCount(), 2u);
  // Half a second more shows that the callback is not repeated.
  w.step(30);
  EXPECT_EQ(called, 1);
}

TEST(CameraManager, DestroyStopsPendingSteps) {
  World w;
  auto object = engine::Prop::create();
  w.manager->animAttachToObject(object);
  w.manager->destroy();
  // Ten more steps would bring the minimum down to 545 if the pending step survived destroy.
  w.step(10);
  EXPECT_EQ(w.manager->getCameraFitter(), nullptr);
  EXPECT_EQ(w.manager->fitterMin(), 595);
}

}  // namespace
