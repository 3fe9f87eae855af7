#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "cv/factory/WidgetTableAdapters.h"
#include "cv/display/Graphics.h"
#include "cv/factory/TableAdapters.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/gui/Scroller.h"
#include "cv/gui/View.h"
#include "cv/layout/VBoxLayout.h"

using cv::Scroller;

namespace {

cv::BoxLayoutDef referenceSize(double w, double h) {
  cv::BoxLayoutDef def;
  def.w = w;
  def.h = h;
  return def;
}

class ScrollerTest : public ::testing::Test {
protected:
  // A 400 by 300 parent on a layer holding a scroller with content of the given size.
  void build(double contentW, double contentH, cv::ParamTable params = {}) {
    layer = cv::Layer::create(fw);
    parent = cv::tables::group(fw, {{"size", cv::Value::list({400, 300})}});
    parent->setLayer(layer);
    scroller = cv::tables::scroller(fw, params);
    auto content = cv::tables::graphics(fw, {{"size", cv::Value::list({contentW, contentH})}});
    content->setPos(contentW / 2, contentH / 2);
    scroller->addChild(content);
    parent->addChild(scroller);
    w.step();
  }
  void send(const char* type, double moveX = 0, double moveY = 0, int idx = 1) {
    cv::Event e = cvtest::touch(type, 0, 0, idx, moveX, moveY);
    scroller->dispatchEvent(e);
  }
  double y() const { return scroller->getLoc().y; }
  // Holds the content at y, flicks it by moveY and lets go.
  void flick(double startY, double moveY) {
    scroller->setLoc(0, startY);
    send("touchDown");
    send("touchMove", 0, moveY);
    send("touchUp");
  }
  std::vector<double> stepsOver(int frames) {
    std::vector<double> deltas;
    for (int i = 0; i < frames; ++i) {
      const double before = y();
      w.step();
      deltas.push_back(y() - before);
    }
    return deltas;
  }

  cvtest::WidgetWorld w;
  cv::Framework& fw = *w.fw;
  std::shared_ptr<cv::Layer> layer;
  std::shared_ptr<cv::Group> parent;
  std::shared_ptr<Scroller> scroller;
};

TEST_F(ScrollerTest, SizesItselfToItsContentAndAtLeastItsParent) {
  build(400, 2000);
  EXPECT_EQ(scroller->getSize(), (engine::Vec2{400, 2000}));
  Scroller::Bounds b = scroller->scrollBoundaries();
  EXPECT_DOUBLE_EQ(b.minY, -1700);
  EXPECT_DOUBLE_EQ(b.maxY, 0);
  EXPECT_DOUBLE_EQ(b.minX, 0);

  build(100, 100);
  EXPECT_EQ(scroller->getSize(), (engine::Vec2{400, 300}));
  b = scroller->scrollBoundaries();
  EXPECT_EQ(std::vector<double>({b.minX, b.minY, b.maxX, b.maxY}), std::vector<double>({0, 0, 0, 0}));
  EXPECT_EQ(scroller->getThemeName(), "Scroller");

  // Given its parent in the table, the scroller joins it and takes at least its size.
  auto joined = cv::tables::scroller(fw, {{"parent", parent}});
  EXPECT_EQ(joined->getParentObject(), parent);
  EXPECT_EQ(joined->getSize(), (engine::Vec2{400, 300}));

  // The same from a definition, with its switches.
  cv::ScrollerDef def;
  def.parent = parent;
  def.hScrollEnabled = false;
  def.friction = 0.2;
  auto typed = Scroller::create(fw, def);
  EXPECT_EQ(typed->getParentObject(), parent);
  EXPECT_EQ(typed->getSize(), (engine::Vec2{400, 300}));
  EXPECT_FALSE(typed->isHScrollEnabled());
  EXPECT_TRUE(typed->isVScrollEnabled());
  EXPECT_DOUBLE_EQ(typed->getFriction(), 0.2);
}

TEST_F(ScrollerTest, ALayoutThatFightsTheScrollerForItsSizeStillEndsEachFrame) {
  // The box layout keeps its group at 100 by 100, the scroller keeps itself at its parent's
  // 400 by 300: each change queues the other again. Every frame's pass must still end.
  build(50, 50, {{"layout", cv::VBoxLayout::create(referenceSize(100, 100))}});
  // The scroller has the last word in each pass: every frame ends with it at its parent's size.
  for (int frame = 0; frame < 3; ++frame) {
    w.step();
    EXPECT_EQ(scroller->getWidth(), 400) << "frame " << frame;
    EXPECT_EQ(scroller->getHeight(), 300) << "frame " << frame;
  }
}

TEST_F(ScrollerTest, ContentSmallerThanItsParentDoesNotMoveWhenDragged) {
  build(100, 100);
  send("touchDown");
  send("touchMove", 30, 30);
  EXPECT_EQ(scroller->getLoc(), (engine::Vec2{0, 0}));
  send("touchUp");
  EXPECT_FALSE(scroller->isScrolling());
  w.step(60);
  EXPECT_EQ(scroller->getLoc(), (engine::Vec2{0, 0}));

  // Content taller than its parent still follows the finger on the axis it can scroll.
  build(100, 2000);
  send("touchDown");
  send("touchMove", 30, -30);
  EXPECT_EQ(scroller->getLoc().x, 0);
  EXPECT_DOUBLE_EQ(scroller->getLoc().y, -30);
}

TEST_F(ScrollerTest, MomentumDecaysByNineTenthsUntilBelowTheMinimum) {
  build(400, 2000);
  flick(-800, 20);
  EXPECT_DOUBLE_EQ(y(), -780);
  const std::vector<double> deltas = stepsOver(60);
  // 20 * 0.9^50 is still above 0.1; the next step falls below it and the coasting ends.
  for (int i = 0; i <= 50; ++i) EXPECT_NEAR(deltas[static_cast<std::size_t>(i)], 20 * std::pow(0.9, i), 1e-9) << i;
  for (std::size_t i = 51; i < deltas.size(); ++i) EXPECT_EQ(deltas[i], 0) << i;
  EXPECT_FALSE(scroller->isScrolling());
}

TEST_F(ScrollerTest, CoastingPastABoundSlowsThenGlidesBack) {
  build(400, 2000);
  flick(-60, 50);
  const std::vector<double> deltas = stepsOver(12);
  EXPECT_NEAR(deltas[0], 50, 1e-9);  // still inside the bounds when the step began
  EXPECT_NEAR(deltas[1], 45, 1e-9);
  for (std::size_t i = 2; i < deltas.size() && deltas[i] != 0; ++i) EXPECT_NEAR(deltas[i] / deltas[i - 1], 0.315, 1e-9);
  while (scroller->isScrolling()) w.step();
  const double out = y();
  EXPECT_GT(out, 0);
  w.step(16);  // a quarter of a second into the return
  EXPECT_GT(y(), 0);
  EXPECT_LT(y(), out);
  w.step(17);
  EXPECT_NEAR(y(), 0, 1e-9);
  EXPECT_FALSE(scroller->isAnimating());
}

TEST_F(ScrollerTest, DraggingMovesWithResistancePastTheBounds) {
  struct Case {
    const char* name;
    double startY, moveX, moveY;
    bool vBounce, hScroll;
    double dx, dy, tolerance;
  } cases[] = {
      {"inside the bounds", -500, 0, 30, true, true, 0, 30, 1e-9},
      {"ten units past the upper bound", 10, 0, 1, true, true, 0, std::pow(11, -0.667), 1e-9},
      {"just across the bound never amplifies", -0.5, 0, 1, true, true, 0, 1, 1e-9},
      {"vertical bounce off", -5, 0, 20, false, true, 0, 0, 1e-9},
      {"a move above the maximum", -1000, 0, 150, true, true, 0, 100, 1e-9},
      {"a move below the minimum", -500, 0, 0.05, true, true, 0, 0, 1e-9},
      {"horizontal scrolling off", -500, 30, 0, true, false, 0, 0, 1e-9},
  };
  for (const Case& c : cases) {
    build(400, 2000, {{"vBounceEnabled", c.vBounce}, {"hScrollEnabled", c.hScroll}});
    scroller->setLoc(0, c.startY);
    send("touchDown");
    send("touchMove", c.moveX, c.moveY);
    EXPECT_NEAR(scroller->getLoc().x, c.dx, c.tolerance) << c.name;
    EXPECT_NEAR(y() - c.startY, c.dy, c.tolerance) << c.name;
  }
  // Ten units past the bound, each further unit of finger movement moves about 0.215 units.
  build(400, 2000);
  scroller->setLoc(0, 10);
  send("touchDown");
  send("touchMove", 0, 0.2);
  EXPECT_NEAR((y() - 10) / 0.2, 0.215, 0.003);
  EXPECT_DOUBLE_EQ(Scroller::attenuation(0), 1);

  // Pulled past a corner, both axes resist by the distance from the nearest point inside (the
  // content is wider than its parent, so it can scroll on both).
  build(800, 2000);
  scroller->setLoc(0, 10);
  send("touchDown");
  send("touchMove", 3, 4);
  const double k = std::pow(std::hypot(3.0, 14.0), -0.667);
  EXPECT_NEAR(scroller->getLoc().x, 3 * k, 1e-9);
  EXPECT_NEAR(y() - 10, 4 * k, 1e-9);
}

TEST_F(ScrollerTest, BounceOffKeepsCoastingInsideAndSecondFingerIsIgnored) {
  build(400, 2000, {{"vBounceEnabled", false}});
  flick(-30, 10);
  for (int i = 0; i < 40; ++i) {
    w.step();
    EXPECT_LE(y(), 0);
  }
  EXPECT_DOUBLE_EQ(y(), 0);

  scroller->setLoc(0, -500);
  send("touchDown", 0, 0, 1);
  send("touchDown", 0, 0, 2);
  send("touchMove", 0, 40, 2);
  EXPECT_DOUBLE_EQ(y(), -500);
  send("touchUp", 0, 0, 2);
  EXPECT_TRUE(scroller->isTouching());
  send("touchMove", 0, 40, 1);
  EXPECT_DOUBLE_EQ(y(), -460);
  // Held content does not coast.
  w.step(5);
  EXPECT_DOUBLE_EQ(y(), -460);
  send("touchCancel", 0, 0, 1);
  EXPECT_FALSE(scroller->isTouching());
}

TEST_F(ScrollerTest, TheScrollBarShowsAtEachTouchAndFades) {
  build(400, 2000, {{"hScrollEnabled", false}});
  send("touchDown");
  auto bar = scroller->getScrollBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getLayer(), layer);
  EXPECT_DOUBLE_EQ(bar->getAlpha(), 1);
  EXPECT_NEAR(bar->getScl().x, 0.7, 1e-9);  // the 1024x768 class uses double-resolution art
  send("touchUp");
  w.step(61);
  EXPECT_NEAR(bar->getAlpha(), 1, 1e-6);
  w.step(90);
  EXPECT_NEAR(bar->getAlpha(), 0, 1e-6);

  // A new touch in the middle of a fade: full colour, and the old fade no longer darkens it.
  send("touchDown");
  send("touchUp");
  w.step(90);
  send("touchDown");
  send("touchUp");
  EXPECT_DOUBLE_EQ(bar->getAlpha(), 1);
  EXPECT_NEAR(bar->getScl().x, 0.7, 1e-9);  // set outright, never multiplied
  w.step(61);
  EXPECT_NEAR(bar->getAlpha(), 1, 1e-6);
  w.step();
  EXPECT_LT(bar->getAlpha(), 1);  // the fade starts the step after the 1 s wait ends

  scroller->setScrollBarsEnabled(false);
  EXPECT_FALSE(bar->isVisible());
}

TEST_F(ScrollerTest, DisposeEndsTheFrameLoopAndDestroysTheBar) {
  build(400, 2000);
  send("touchDown");
  send("touchUp");
  auto bar = scroller->getScrollBar();
  scroller->setLoc(0, -500);
  scroller->setScrollingForce(0, 10);
  scroller->dispose();
  w.step(3);
  EXPECT_DOUBLE_EQ(y(), -500);
  EXPECT_EQ(bar->getLayer(), nullptr);
  EXPECT_EQ(scroller->getScrollBar(), nullptr);
  std::weak_ptr<Scroller> weak = scroller;
  scroller.reset();
  w.step();
  EXPECT_TRUE(weak.expired());
}

TEST_F(ScrollerTest, ScrollToSeeksTheClippedPointAndCallsBack) {
  build(400, 2000);
  bool done = false;
  scroller->scrollTo(50, -5000, 0.5, {}, [&] { done = true; });
  EXPECT_TRUE(scroller->isAnimating());
  w.step(32);
  EXPECT_TRUE(done);
  EXPECT_NEAR(scroller->getLoc().x, 0, 1e-9);
  EXPECT_NEAR(y(), -1700, 1e-9);
}

TEST(ViewTest, NumbersDrawingPrioritiesDepthFirstAfterLayout) {
  cvtest::WidgetWorld w;
  auto scene = cv::Group::create(*w.fw);
  auto view = cv::tables::view(*w.fw, {{"scene", scene}});
  const auto& layer = view->getOwnLayer();
  EXPECT_EQ(view->getLayer(), layer);
  EXPECT_EQ(layer->getScene(), scene);
  EXPECT_TRUE(layer->isTouchEnabled());
  EXPECT_EQ(view->getSize(), (engine::Vec2{*layer->getViewWidth(), *layer->getViewHeight()}));

  auto a = cv::Group::create(*w.fw);
  auto c = cv::Graphics::create(*w.fw);
  auto b = cv::Graphics::create(*w.fw);
  a->addChild(c);
  view->addChild(a);
  view->addChild(b);
  w.step();
  EXPECT_EQ(view->getPriority(), 1);
  EXPECT_EQ(view->getBackgroundShape()->getPriority(), 2);
  EXPECT_EQ(a->getPriority(), 3);
  EXPECT_EQ(c->getPriority(), 4);
  EXPECT_EQ(b->getPriority(), 5);
}

}  // namespace
