#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "cv/factory/WidgetTableAdapters.h"
#include "cv/display/Graphics.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/gui/Button2.h"
#include "cv/gui/Scroller.h"
#include "cv/gui/View.h"
#include "cv/manager/TouchProcessor.h"

namespace {

// Window point of the world origin on the 1024x768 test screen.
constexpr double kCx = 512, kCy = 384;

class WidgetRoutingTest : public ::testing::Test {
protected:
  WidgetRoutingTest() {
    cv::TouchProcessor::install(fw);
    scene = cv::Group::create(fw);
  }
  // Sends a window touch at the world point through the scene, as the scene manager does;
  // answers whether it was stopped.
  bool touchAt(const char* type, double wx, double wy, int idx = 1) {
    cv::Event e(type);
    e.x = kCx + wx;
    e.y = kCy + wy;
    e.idx = idx;
    e.tapCount = 1;
    scene->dispatchEvent(e);
    return e.stoped;
  }
  void record(cv::EventDispatcher& o, const std::string& name) {
    // Called before the object's own handler, which may stop the event.
    o.addEventListener(
        "touchDown", [this, name](cv::Event&) { got.push_back(name); }, {}, cv::Event::PRIORITY_MIN);
  }

  cvtest::WidgetWorld w;
  cv::Framework& fw = *w.fw;
  std::shared_ptr<cv::Group> scene;
  std::vector<std::string> got;
};

TEST_F(WidgetRoutingTest, ADisabledComponentEndsTheChainAtItself) {
  auto layer = cv::Layer::create(fw);
  layer->setScene(scene);
  layer->setTouchEnabled(true);
  auto outer = cv::tables::component(fw, {{"layer", layer}});
  auto inner = cv::tables::component(fw, {{"size", cv::Value::list({100, 100})}});
  outer->addChild(inner);
  record(*outer, "outer");
  record(*inner, "inner");
  record(*layer, "layer");
  touchAt("touchDown", 10, 10);
  touchAt("touchUp", 10, 10);
  inner->setEnabled(false);
  touchAt("touchDown", 10, 10);
  touchAt("touchUp", 10, 10);
  EXPECT_EQ(got, (std::vector<std::string>{"inner", "outer", "layer", "layer"}));
}

TEST_F(WidgetRoutingTest, AButtonInAScrollerInAViewClicksAndTheTouchGoesOn) {
  auto view = cv::tables::view(fw, {{"scene", scene}});
  auto scroller = cv::tables::scroller(fw, {{"hScrollEnabled", false}});
  int clicks = 0, sounds = 0;
  fw.buttonSound = [&] { ++sounds; };
  auto button =
      cv::tables::button2(fw, {{"image", cv::Sprite::create(fw, "images/box30.png")},
                               {"onClick", cv::Value::opaque(cv::EventCallback([&](cv::Event&) { ++clicks; }))}});
  scroller->addChild(button);
  button->container = scroller;
  view->addChild(scroller);
  w.step();
  record(*button, "button");
  record(*scroller, "scroller");
  record(*view, "view");
  record(*view->getOwnLayer(), "layer");
  const engine::Vec2 at = button->getWorldLoc();
  // The button stops the touch, the scroller and the view receive it after it and do not, so the
  // layer receives it too.
  EXPECT_FALSE(touchAt("touchDown", at.x, at.y));
  EXPECT_EQ(got, (std::vector<std::string>{"button", "scroller", "view", "layer"}));
  EXPECT_TRUE(scroller->isTouching());
  touchAt("touchUp", at.x, at.y);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(scroller->isTouching());
}

}  // namespace
