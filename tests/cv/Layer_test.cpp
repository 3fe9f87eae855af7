/*
 * Verifies how layers map window pixels to world units and how they work with scenes, touch
 * processors and buttons. The mapping is probed by converting window points to world points at
 * different view sizes and global scales. The touch part swaps in a fake processor through the
 * framework's factory and follows it while the layer is enabled, disabled, moved to another scene
 * and disposed.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "cv/display/Group.h"
#include "cv/factory/TableAdapters.h"
#include "cv/display/Layer.h"
#include "engine/gfx/Layer.h"

using cv::Group;
using cv::Layer;
using cv::Value;

namespace {

// Notes what the layer tells its touch processor, so the test can read the current event source
// and the enabled state.
struct FakeProcessor : cv::LayerTouchProcessor {
  cv::EventDispatcher* source = nullptr;
  int enabledCalls = 0, disposed = 0;
  bool enabled = true;
  void setEventSource(cv::EventDispatcher* s) override { source = s; }
  void setEnabled(bool e) override {
    enabled = e;
    ++enabledCalls;
  }
  void forgetTouches() override {}
  void dispose() override { ++disposed; }
};

// Inherits the base constructors so that DisplayObject::make can build it, and counts the cancels
// it receives.
struct CountingButton : cv::DisplayObject {
  using DisplayObject::DisplayObject;
  int cancels = 0;
  void cancelPress() override { ++cancels; }
};

TEST(LayerTest, OrdinaryLayersOfDifferentViewSizesShowTheSameWorld) {
  cvtest::TestFramework t;
  auto a = Layer::create(*t.fw);
  auto b = cv::tables::layer(*t.fw, {{"viewSize", Value::list({480, 320})}});
  EXPECT_EQ(b->getViewWidth(), 480);
  for (engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{1024, 768}, engine::Vec2{1024, 0}}) {
    // The second layer is 480 by 320, yet each window corner must fall on the same world point as
    // in the first.
    engine::Vec2 wa = a->engineLayer()->windowToWorld(corner), wb = b->engineLayer()->windowToWorld(corner);
    EXPECT_NEAR(wa.x, wb.x, 1e-9);
    EXPECT_NEAR(wa.y, wb.y, 1e-9);
  }
  // Origin at the centre, y down, the view size times the global scale across.
  engine::Vec2 topLeft = a->engineLayer()->windowToWorld({0, 0});
  EXPECT_NEAR(topLeft.x, -512, 1e-9);
  EXPECT_NEAR(topLeft.y, -384, 1e-9);
  EXPECT_EQ(a->getSize(), (engine::Vec2{1024, 768}));
  // Only the screen height changes: the reported size follows it to 480, while the view size keeps
  // its 768.
  a->setScreenHeight(480);
  EXPECT_EQ(a->getSize(), (engine::Vec2{1024, 480}));
  using Size = std::pair<std::optional<double>, std::optional<double>>;
  EXPECT_EQ(a->getScreenSize(), (Size{1024, 480}));
  EXPECT_EQ(a->getViewSize(), (Size{1024, 768}));
  EXPECT_EQ(b->getViewSize(), (Size{480, 320}));
  EXPECT_FALSE(a->isTouchEnabled());
  a->fixScale();  // global scale 1: nothing changes
  EXPECT_EQ(a->getScl(), (engine::Vec2{1, 1}));

  // A custom layer sized in pixels keeps the ordinary layers' world units per pixel.
  auto custom = Layer::create(*t.fw);
  custom->setSize(512, 384, true);
  engine::Vec2 c0 = custom->engineLayer()->windowToWorld({0, 0});
  engine::Vec2 c1 = custom->engineLayer()->windowToWorld({512, 384});
  EXPECT_NEAR(c1.x - c0.x, 512, 1e-9);
  EXPECT_NEAR(c1.y - c0.y, 384, 1e-9);
}

TEST(LayerTest, HalfScaleProfileSpansHalfTheViewInWorldUnits) {
  cvtest::TestFramework t(2048, 1536);
  auto a = Layer::create(*t.fw);
  engine::Vec2 topLeft = a->engineLayer()->windowToWorld({0, 0});
  // 2048 pixels times the global scale of 0.5 span 1024 world units, so the left edge is at -512;
  // likewise 1536 * 0.5 / 2 = 384.
  EXPECT_NEAR(topLeft.x, -512, 1e-9);
  EXPECT_NEAR(topLeft.y, -384, 1e-9);
  a->fixScale();  // not a downscaled device: nothing changes
  EXPECT_EQ(a->getScl(), (engine::Vec2{1, 1}));
}

TEST(LayerTest, SceneTouchProcessorAndButtons) {
  cvtest::TestFramework t;
  std::shared_ptr<FakeProcessor> made;
  // Set before the layer is created. The captured pointer shares ownership, so the processor can
  // still be inspected after the layer has been disposed.
  t.fw->touchProcessorFactory = [&](Layer&) {
    made = std::make_shared<FakeProcessor>();
    return made;
  };
  auto scene = Group::create(*t.fw);
  auto layer = cv::tables::layer(*t.fw, {{"scene", scene}});
  EXPECT_EQ(layer->getScene(), scene);
  EXPECT_EQ(scene->getChildAt(1), layer);
  layer->setTouchEnabled(true);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->source, scene.get());
  // Turning touch off disables the existing processor.
  layer->setTouchEnabled(false);
  EXPECT_FALSE(made->enabled);
  auto other = Group::create(*t.fw);
  // A move takes the layer out of its former scene and points the processor at the new one, so
  // touches are not sent to the old scene.
  layer->setScene(other);
  EXPECT_EQ(scene->getNumChildren(), 0u);
  EXPECT_EQ(made->source, other.get());
  // Scene transforms carry over to the engine layer.
  other->setLoc(100, 0);
  // The window's centre normally shows world x 0. With the scene shifted by +100, the layer's own
  // point under that pixel is 0 - 100 = -100.
  EXPECT_NEAR(layer->engineLayer()->windowToWorld({512, 384}).x, -100, 1e-9);

  auto button = cv::DisplayObject::make<CountingButton>(*t.fw);
  layer->addButton(button);
  // Repeats are not filtered out, so one release cancels this button twice. The null entry that
  // follows is ignored.
  layer->addButton(button);
  layer->addButton(nullptr);
  EXPECT_EQ(button->getLayer(), layer);
  layer->onTouchReleased();
  EXPECT_EQ(button->cancels, 2);

  layer->dispose();
  EXPECT_EQ(other->getNumChildren(), 0u);
  EXPECT_TRUE(layer->engineLayer()->props().empty());
  // Disposal may reach the processor more than once, so only a minimum is required.
  EXPECT_GE(made->disposed, 1);
}

}  // namespace
