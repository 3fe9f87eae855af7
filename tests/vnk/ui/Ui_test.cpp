#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cv/core/Framework.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/Prop.h"
#include "support/DeviceProfile.h"
#include "support/FrameworkStart.h"
#include "vnk/VNK.h"
#include "cv/display/Graphics.h"
#include "vnk/ui/DebugDrawing.h"
#include "vnk/ui/MoveTo.h"
#include "vnk/ui/SafeDestroy.h"
#include "vnk/ui/TouchConversion.h"
#include "vnk/ui/ViewScaling.h"

namespace {

struct Ui {
  explicit Ui(int w = 1024, int h = 768) : vnk(testenv::iosProfile(w, h)) {
    log.setSink([](std::string_view) {});
    fw = std::make_unique<cv::Framework>(actions, vnk.viewMetrics(), random, nullptr, &log);
    fw->application.start(testenv::startConfig(fw->viewMetrics()));
  }
  engine::ActionTree actions;
  vnk::VNK vnk;
  engine::Random random{3};
  engine::Log log;
  std::unique_ptr<cv::Framework> fw;
};

TEST(SafeDestroy, AcceptsNoneLiveAndDestroyedObjects) {
  Ui ui;
  vnk::safeDestroy(nullptr);

  auto layer = cv::Layer::create(*ui.fw);
  auto group = cv::Group::create(*ui.fw);
  auto child = cv::Group::create(*ui.fw);
  group->setLayer(layer);
  group->addChild(child);
  vnk::safeDestroy(child);
  EXPECT_EQ(group->getNumChildren(), 0u);
  EXPECT_EQ(child->getLayer(), nullptr);
  vnk::safeDestroy(child);  // already destroyed

  // A plain prop has no dispose: it is taken off its layer.
  auto engineLayer = engine::Layer::create();
  auto prop = std::make_shared<engine::Prop>();
  engineLayer->insertProp(prop);
  ASSERT_EQ(prop->getLayer(), engineLayer);
  vnk::safeDestroy(prop);
  EXPECT_EQ(prop->getLayer(), nullptr);
  vnk::safeDestroy(prop);
  // A prop on no layer: nothing to do.
  vnk::safeDestroy(std::make_shared<engine::Prop>());
}

TEST(TouchConversion, GameLayerShiftOn1280x720) {
  Ui ui(1280, 720);
  auto gameLayer = cv::Layer::create(*ui.fw);
  gameLayer->setScl(1.3, 1.3, 1);
  const vnk::LayerShift shift{-30, -90};
  EXPECT_NEAR(vnk::convertTouchPosX(ui.vnk, 640, gameLayer.get(), shift), 23.08, 0.01);
  EXPECT_NEAR(vnk::convertTouchPosY(ui.vnk, 360, gameLayer.get(), shift), 69.23, 0.01);
  // Without a layer: plain world units from the centre.
  EXPECT_DOUBLE_EQ(vnk::convertTouchPosX(ui.vnk, 0, nullptr), -640);
  EXPECT_DOUBLE_EQ(vnk::convertTouchPosY(ui.vnk, 720, nullptr), 360);

  // The hit box of an object is its own size around its location, edges included.
  auto box = cv::Group::create(*ui.fw);
  box->setSize(10, 20);
  box->setPos(5, 5);
  EXPECT_TRUE(vnk::isTouchAtObject(*box, 10, 15));
  EXPECT_FALSE(vnk::isTouchAtObject(*box, 10.5, 5));
}

TEST(ViewScaling, CoversTheVisibleWorld) {
  struct Row {
    int w, h;
    double gw, gh;
    double expected;
  };
  const Row rows[] = {
      {1024, 768, 512, 512, 2},   // the wider side needs 2, the taller 1.5: the larger wins
      {2048, 1536, 512, 384, 2},  // global scale 0.5: the world is 1024x768
      {1280, 720, 1280, 800, 1},  // the 16:10 background already covers 16:9
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    Ui ui(r.w, r.h);
    auto bg = cv::Group::create(*ui.fw);
    bg->setSize(r.gw, r.gh);
    vnk::scaleGroupToViewSize(ui.vnk, *bg);
    EXPECT_DOUBLE_EQ(bg->getScl().x, r.expected);
    EXPECT_DOUBLE_EQ(bg->getScl().y, r.expected);
  }
  // An object of no size is left alone.
  Ui ui;
  auto empty = cv::Group::create(*ui.fw);
  vnk::scaleGroupToViewSize(ui.vnk, *empty);
  EXPECT_EQ(empty->getScl().x, 1);

  // A flipped background (atlas frames are drawn with a negated y scale) is scaled by its real
  // extent and keeps its flip: 1024x384 needs 2 to cover the 768 high world.
  auto flipped = cv::Group::create(*ui.fw);
  flipped->setSize(1024, 384);
  flipped->setScl(1, -1, 1);
  vnk::scaleBackgroundToViewSize(ui.vnk, *flipped);
  EXPECT_DOUBLE_EQ(flipped->getScl().x, 2);
  EXPECT_DOUBLE_EQ(flipped->getScl().y, -2);
  // Flipped on both axes it must not be flipped back by a negative factor.
  auto both = cv::Group::create(*ui.fw);
  both->setSize(512, 512);
  both->setScl(-1, -1, 1);
  vnk::scaleBackgroundToViewSize(ui.vnk, *both);
  EXPECT_DOUBLE_EQ(both->getScl().x, -2);
  EXPECT_DOUBLE_EQ(both->getScl().y, -2);
}

}  // namespace

namespace {

TEST(MoveTo, TravelsAtTheSpeedAfterTheDelay) {
  Ui ui;
  EXPECT_FALSE(vnk::moveTo(nullptr, 1, 1, 10).has_value());

  auto obj = cv::Group::create(*ui.fw);
  obj->setPos(0, 0);
  int done = 0;
  const auto r = vnk::moveTo(obj, 30, 40, 100, 0.5, [&] { ++done; });
  ASSERT_TRUE(r.has_value());
  EXPECT_DOUBLE_EQ(r->time, 1.0);
  for (int i = 0; i < 29; ++i) ui.actions.step(1.0 / 60);
  EXPECT_EQ(obj->getPos(), (engine::Vec2{0, 0}));
  // Half a second to cover the 50 units.
  for (int i = 0; i < 16; ++i) ui.actions.step(1.0 / 60);
  EXPECT_GT(obj->getPos().x, 5);
  EXPECT_LT(obj->getPos().x, 25);
  EXPECT_EQ(done, 0);
  for (int i = 0; i < 18; ++i) ui.actions.step(1.0 / 60);
  EXPECT_NEAR(obj->getPos().x, 30, 1e-6);
  EXPECT_NEAR(obj->getPos().y, 40, 1e-6);
  EXPECT_EQ(done, 1);

  // No distance: done after the delay alone, which is the whole time.
  const auto still = vnk::moveTo(obj, 30, 40, 100, 0.25, [&] { ++done; });
  EXPECT_DOUBLE_EQ(still->time, 0.25);
  for (int i = 0; i < 20; ++i) ui.actions.step(1.0 / 60);
  EXPECT_EQ(done, 2);

  // A speed of 0 moves at once instead of never.
  vnk::moveTo(obj, 0, 0, 0, {}, [&] { ++done; });
  for (int i = 0; i < 5; ++i) ui.actions.step(1.0 / 60);
  EXPECT_EQ(obj->getPos(), (engine::Vec2{0, 0}));
  EXPECT_EQ(done, 3);
}

}  // namespace

namespace {

TEST(DebugDrawing, MarksSpanTheVisibleWorldOnTheirLayer) {
  Ui ui(1136, 640);  // a 568x320 world, design values halved
  auto layer = cv::Layer::create(*ui.fw);
  auto vertical = vnk::drawVerticalLine(ui.vnk, layer, 12);
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(vertical->getLayer(), layer);
  EXPECT_EQ(vertical->getPos(), (engine::Vec2{12, 0}));
  EXPECT_DOUBLE_EQ(vertical->getWidth(), 2.5);
  EXPECT_DOUBLE_EQ(vertical->getHeight(), 320);
  EXPECT_EQ(vertical->getPriority(), 10000);
  auto horizontal = vnk::drawHorizontalLine(ui.vnk, layer, 7);
  EXPECT_DOUBLE_EQ(horizontal->getWidth(), 568);
  EXPECT_DOUBLE_EQ(horizontal->getHeight(), 2.5);
  EXPECT_DOUBLE_EQ(vnk::markPosition(ui.vnk, layer, 0, 0, {0, 1, 0})->getWidth(), 5);

  // Edges count; without a layer nothing is drawn.
  EXPECT_TRUE(vnk::isInRectangle(5, -10, 0, 0, 10, 20, true, layer));
  EXPECT_FALSE(vnk::isInRectangle(5.1, 0, 0, 0, 10, 20, false, nullptr));
  EXPECT_EQ(vnk::drawLine(0, 0, 10, nullptr), nullptr);
}

}  // namespace
