/*
 * Checks how a camera is made to frame a set of anchors. Each update takes the box around the
 * anchors, widens it to a minimum and to the view's proportions, and fits it inside any bounds.
 * The resulting location and scale are the goal, which the camera reaches at once or, with a
 * damper, step by step. Updates are called by hand or run by an action tree between start and
 * stop.
 */
#include "engine/gfx/CameraFitter.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<engine::CameraAnchor> anchorAt(const std::shared_ptr<engine::Prop>& parent, double x, double y) {
  auto a = engine::CameraAnchor::create();
  a->setParent(parent);
  a->setLoc(x, y);
  return a;
}

TEST(CameraFitter, FramesAnchorsAtLeastAtTheMinimumInTheViewsProportions) {
  auto camera = engine::Camera::create();
  engine::CameraFitter fitter(camera, 1024, 768);
  fitter.setMin(600);
  const auto a = anchorAt(nullptr, -100, 0);
  const auto b = anchorAt(nullptr, 100, 50);
  fitter.insertAnchor(a);
  fitter.insertAnchor(b);
  fitter.insertAnchor(a);  // once only
  EXPECT_EQ(fitter.anchorCount(), 2u);
  fitter.update();
  EXPECT_EQ(fitter.getFitLoc(), (engine::Vec2{0, 25}));
  EXPECT_DOUBLE_EQ(fitter.getFitScale(), 600.0 / 768.0);
  EXPECT_EQ(camera->getLoc(), (engine::Vec2{0, 25}));  // no damping: at once
  // Anchors far apart widen the framing past the minimum.
  b->setLoc(1900, 0);
  fitter.update();
  // The anchors now span x from -100 to 1900, so the width decides: 2000 / 1024.
  EXPECT_DOUBLE_EQ(fitter.getFitScale(), 2000.0 / 1024.0);
}

TEST(CameraFitter, StaysInsideItsBoundsAndEasesWithDamping) {
  auto camera = engine::Camera::create();
  engine::CameraFitter fitter(camera, 1024, 768);
  fitter.setMin(600);
  fitter.setBounds({-512, -384, 512, 384});
  auto target = engine::Prop::create();
  target->setLoc(450, 350);
  fitter.insertAnchor(anchorAt(target, 0, 0));
  fitter.setDamper(0.97);
  // The framing's half size is 400 x 300, so its centre may go no further than 512 - 400 = 112 and
  // 384 - 300 = 84.
  fitter.update();
  // The 800 x 600 framing is pushed back inside the bounds.
  EXPECT_EQ(fitter.getFitLoc(), (engine::Vec2{112, 84}));
  EXPECT_NEAR(camera->getLoc().x, 112 * 0.03, 1e-9);
  // A framing larger than the bounds is shrunk to them and centred.
  fitter.setMin(5000);
  fitter.update();
  EXPECT_DOUBLE_EQ(fitter.getFitScale(), 1.0);
  EXPECT_EQ(fitter.getFitLoc(), (engine::Vec2{0, 0}));
  // Setting the location directly skips the damper.
  fitter.setFitLoc(10, 20);
  EXPECT_EQ(camera->getLoc(), (engine::Vec2{10, 20}));
}

TEST(CameraFitter, RunsEveryStepUntilStopped) {
  engine::ActionTree tree;
  auto camera = engine::Camera::create();
  engine::CameraFitter fitter(camera, 100, 100);
  auto a = anchorAt(nullptr, 30, 0);
  fitter.insertAnchor(a);
  fitter.start(tree);
  tree.step(1.0 / 60);
  tree.step(1.0 / 60);
  EXPECT_EQ(camera->getLoc(), (engine::Vec2{30, 0}));
  fitter.stop();
  a->setLoc(-30, 0);
  tree.step(1.0 / 60);
  EXPECT_EQ(camera->getLoc(), (engine::Vec2{30, 0}));
  fitter.removeAnchor(a);
  EXPECT_EQ(fitter.anchorCount(), 0u);
}

}  // namespace
