/*
 * Drives buttons with made-up touch events and compares the result with an event log, the button's
 * child list and the visibility of its images. makeButton sends the button's events and its click
 * callback to the same log that the framework's sound hook writes to, so the order of the entries
 * is the order of the effects. Touches are dispatched straight to the button without asking the
 * layer what lies under the point; the layer's picking is checked separately. The three sprites
 * belong to the fixture, so a second button built in the same test reuses the images of the first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WidgetFixture.h"
#include "cv/factory/WidgetTableAdapters.h"
#include "cv/display/Graphics.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/gui/Button2.h"
#include "cv/gui/Scroller.h"
#include "engine/gfx/Layer.h"

using cv::Button2;
using cv::Sprite;
using cv::Value;

namespace {

// Compares pointers, not pictures: the fixture's three sprites come from the same image file, and
// only their identity tells them apart.
bool hasChild(const cv::Group& g, const std::shared_ptr<cv::DisplayObject>& c) {
  const auto& list = g.getChildren();
  return std::find(list.begin(), list.end(), c) != list.end();
}

class Button2Test : public ::testing::Test {
protected:
  void SetUp() override {
    fw.buttonSound = [this] { log.push_back("sound"); };
    layer = cv::Layer::create(fw);
    // The images share one size, 30 by 30, so swapping them on a press cannot change the button's
    // size.
    normal = Sprite::create(fw, "images/box30.png");
    pressed = Sprite::create(fw, "images/box30.png");
    disabled = Sprite::create(fw, "images/box30.png");
  }
  // A button on the layer at the origin whose events are written to the log.
  std::shared_ptr<Button2> makeButton(cv::ParamTable extra = {}) {
    cv::ParamTable p{{"layer", layer},
                     {"image", normal},
                     {"imagePressed", pressed},
                     {"imageDisabled", disabled},
                     {"onClick", Value::opaque(cv::EventCallback([this](cv::Event&) { log.push_back("click"); }))}};
    // Extras join the table before the button is built, so an entry such as enabled=false takes
    // part in the construction instead of changing a finished button.
    for (const auto& [k, v] : extra) p.set(k, v);
    auto b = cv::tables::button2(fw, p);
    // These listeners are attached after construction, so whatever the button dispatches while it
    // is being built stays out of the log.
    b->addEventListener("buttonDown", [this](cv::Event&) { log.push_back("buttonDown"); });
    b->addEventListener("buttonUp", [this](cv::Event&) { log.push_back("buttonUp"); });
    b->addEventListener("cancel", [this](cv::Event&) { log.push_back("cancel"); });
    return b;
  }
  // Dispatches a touch on the button and answers whether the button stopped it.
  bool send(cv::DisplayObject& target, const char* type, double x, double y, int idx = 1) {
    // A fresh event for each touch keeps a stop flag set by an earlier dispatch out of the result.
    cv::Event e = cvtest::touch(type, x, y, idx);
    target.dispatchEvent(e);
    return e.stoped;
  }

  cvtest::WidgetWorld w;
  // Must stay declared below w: members are initialised in declaration order, and this reference
  // binds to the framework that w holds. Destruction runs the other way, so the sprite and layer
  // pointers are dropped before the world.
  cv::Framework& fw = *w.fw;
  std::vector<std::string> log;
  std::shared_ptr<cv::Layer> layer;
  std::shared_ptr<Sprite> normal, pressed, disabled;
};

TEST_F(Button2Test, BuildsFromItsTable) {
  auto b = makeButton({{"x", 40}, {"y", -20}});
  EXPECT_EQ(b->getSize(), (engine::Vec2{30, 30}));
  EXPECT_EQ(b->getPos(), (engine::Vec2{40, -20}));
  EXPECT_TRUE(layer->isTouchEnabled());
  EXPECT_TRUE(hasChild(*b, normal));
  // The button holds the pressed image from the start, but until a touch goes down it is neither a
  // child nor visible.
  EXPECT_FALSE(hasChild(*b, pressed));
  EXPECT_FALSE(pressed->isVisible());
  EXPECT_EQ(b->getThemeName(), "Button");
  EXPECT_TRUE(b->getTheme().empty());  // named after construction: the theme stays empty

  // Held: the pressed image in place of the normal one; released: the normal image back.
  send(*b, "touchDown", 0, 0);
  EXPECT_TRUE(hasChild(*b, pressed) && pressed->isVisible());
  EXPECT_FALSE(hasChild(*b, normal));
  send(*b, "touchUp", 0, 0);
  EXPECT_TRUE(hasChild(*b, normal) && normal->isVisible());
  EXPECT_FALSE(hasChild(*b, pressed));

  // enabled false: the disabled image is shown on the button.
  auto off = makeButton({{"enabled", false}});
  // This button has taken over the sprites of the first one, so the image checks from here on say
  // nothing about b.
  EXPECT_EQ(off->getCurrentState(), "disabled");
  EXPECT_TRUE(hasChild(*off, disabled));
  EXPECT_TRUE(disabled->isVisible());
  EXPECT_FALSE(normal->isVisible());
  EXPECT_FALSE(send(*off, "touchDown", 0, 0));

  // A level-grid button built without an image keeps its size 0 by 0.
  auto bare = cv::tables::button2(fw, {{"layer", layer}});
  // Images set after construction do not resize the button, although each is 30 by 30; the pressed
  // one still starts hidden.
  bare->setButtonImage(Sprite::create(fw, "images/box30.png"));
  bare->setButtonImagePressed(Sprite::create(fw, "images/box30.png"));
  EXPECT_EQ(bare->getSize(), (engine::Vec2{0, 0}));
  EXPECT_TRUE(bare->imagePressed && !bare->imagePressed->isVisible());
}

TEST_F(Button2Test, ADefinitionBuildsWhatItsTableBuilds) {
  cv::Button2Def def;
  def.layer = layer;
  def.image = normal;
  def.imageDisabled = disabled;
  def.enabled = false;
  def.x = 40;
  def.y = -20;
  def.autoPlayButtonSound = false;
  def.onClick = cv::EventCallback([this](cv::Event&) { log.push_back("click"); });
  auto typed = Button2::create(fw, def);
  EXPECT_EQ(typed->getSize(), (engine::Vec2{30, 30}));
  EXPECT_EQ(typed->getPos(), (engine::Vec2{40, -20}));
  EXPECT_EQ(typed->getCurrentState(), "disabled");
  EXPECT_TRUE(hasChild(*typed, disabled) && disabled->isVisible());
  EXPECT_TRUE(layer->isTouchEnabled());

  // Starting disabled and then enabling shows that the definition's enabled=false is a starting
  // state and does not block later clicks.
  typed->enable();
  // This button has no buttonDown or buttonUp listeners, so only the click and the sound could
  // reach the log.
  send(*typed, "touchDown", 0, 0);
  send(*typed, "touchUp", 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"click"}));  // no sound: the definition turned it off

  // The table adapter fills the same fields; missing keys keep the defaults.
  const cv::Button2Def read = cv::tables::button2Def(
      {{"image", normal}, {"enabled", false}, {"x", 40}, {"y", -20}, {"autoPlayButtonSound", false}});
  EXPECT_EQ(read.image, normal);
  EXPECT_EQ(read.layer, nullptr);
  EXPECT_FALSE(read.enabled || read.autoPlayButtonSound);
  EXPECT_EQ(read.x, 40);
  EXPECT_EQ(read.y, -20);
  EXPECT_FALSE(static_cast<bool>(read.onClick));
  EXPECT_TRUE(cv::tables::button2Def({}).enabled && cv::tables::button2Def({}).autoPlayButtonSound);
}

TEST_F(Button2Test, TouchSequencesGiveTheirEventLogs) {
  // One dispatched touch and the stop flag expected after it. The flag and the log are
  // independent: in the "cancel while held" case the late touchUp is still stopped but adds no
  // entry.
  struct Step {
    const char* type;  // a touch type, or "release" for the layer's end of its last touch
    double x, y;
    int idx;
    bool stopped;
  };
  // Each case compares the whole log, so a missing, extra or misplaced entry fails it. In "move
  // off then up" the button spans -15 to 15: the move to 5, 5 stays inside and logs nothing, the
  // move to 100 leaves and gives buttonUp and cancel, and the final touchUp produces no click.
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> log;
  } cases[] = {
      {"down and up",
       {{"touchDown", 0, 0, 1, true}, {"touchUp", 0, 0, 1, true}},
       {"buttonDown", "buttonUp", "sound", "click"}},
      {"move off then up",
       {{"touchDown", 0, 0, 1, true},
        {"touchMove", 5, 5, 1, true},
        {"touchMove", 100, 0, 1, true},
        {"touchUp", 100, 0, 1, true}},
       {"buttonDown", "buttonUp", "cancel"}},
      {"second finger ignored",
       {{"touchDown", 0, 0, 1, true},
        {"touchDown", 0, 0, 2, false},
        {"touchUp", 0, 0, 2, false},
        {"touchUp", 0, 0, 1, true}},
       {"buttonDown", "buttonUp", "sound", "click"}},
      {"registered button cancelled after the click",
       {{"touchDown", 0, 0, 1, true}, {"touchUp", 0, 0, 1, true}, {"release", 0, 0, 0, false}},
       {"buttonDown", "buttonUp", "sound", "click", "cancel"}},
      {"cancel while held",
       {{"touchDown", 0, 0, 1, true}, {"touchCancel", 0, 0, 1, false}, {"touchUp", 0, 0, 1, true}},
       {"buttonDown", "buttonUp", "cancel"}},
  };
  for (const Case& c : cases) {
    log.clear();
    auto b = makeButton();
    // Registration lets the layer reach the button on release. Every case registers, but just the
    // one with a "release" step ends with the extra cancel.
    layer->addButton(b);
    for (const Step& s : c.steps) {
      // A release is a call on the layer, not an event on the button, so the step's coordinates,
      // index and stop flag are not used.
      if (std::string(s.type) == "release") {
        layer->onTouchReleased();
        continue;
      }
      EXPECT_EQ(send(*b, s.type, s.x, s.y, s.idx), s.stopped) << c.name << ": " << s.type << " " << s.idx;
    }
    EXPECT_EQ(log, c.log) << c.name;
    EXPECT_EQ(b->getCurrentState(), "normal") << c.name;
    // The next case builds its button from the same sprites on the same layer, so this one has to
    // let go of them first.
    b->dispose();
  }
}

TEST_F(Button2Test, InsideAScrollerOnlyAShortQuickTouchClicks) {
  // The pairs bracket the limits: a distance of 5 clicks and 7 does not, 1 second clicks and 2 do
  // not. At 7 the finger is still within the image's half width of 15, so it is the distance, not
  // the hit area, that refuses the click.
  struct Case {
    double upX;
    double seconds;
    bool clicks;
  } cases[] = {{5, 0, true}, {7, 0, false}, {0, 1, true}, {0, 2, false}};
  for (const Case& c : cases) {
    auto scroller = cv::Scroller::create(fw);
    auto b = makeButton();
    scroller->addChild(b);
    // The test sets this link itself and does not rely on addChild for it.
    b->container = scroller;
    log.clear();
    // Time comes from the world's clock, so the length of a touch is exact and does not depend on
    // how fast the test runs.
    w.clock.set(10.5);
    send(*b, "touchDown", 0, 0);
    w.clock.advance(c.seconds);
    send(*b, "touchUp", c.upX, 0);
    const bool clicked = std::find(log.begin(), log.end(), "click") != log.end();
    EXPECT_EQ(clicked, c.clicks) << "distance " << c.upX << ", seconds " << c.seconds;
  }

  // A touch-down while the scroller coasts is ignored by the button (not stopped) and stops the coasting.
  auto scroller = cv::Scroller::create(fw);
  auto b = makeButton();
  scroller->addChild(b);
  b->container = scroller;
  scroller->setScrollingForce(0, 20);
  log.clear();
  cv::Event down = cvtest::touch("touchDown", 0, 0);
  b->dispatchEvent(down);
  EXPECT_FALSE(down.stoped);
  // The same event, still unstopped, is passed to the scroller by hand, because the button must
  // leave it usable for whoever comes next.
  scroller->dispatchEvent(down);
  EXPECT_FALSE(scroller->isScrolling());
  EXPECT_TRUE(log.empty());
}

TEST_F(Button2Test, TogglesAndButtonsWithoutPressedImage) {
  auto t = makeButton();
  t->setToggle(true);
  EXPECT_TRUE(send(*t, "touchDown", 0, 0));
  EXPECT_TRUE(send(*t, "touchUp", 0, 0));
  EXPECT_TRUE(t->isSelected());
  // No touchUp follows: turning a toggle off happens on the touch-down itself. Each flip logs
  // three entries, starting with buttonDown when it turns on and buttonUp when it turns off.
  send(*t, "touchDown", 0, 0);
  EXPECT_FALSE(t->isSelected());
  EXPECT_EQ(log, (std::vector<std::string>{"buttonDown", "sound", "click", "buttonUp", "sound", "click"}));

  log.clear();
  send(*t, "touchDown", 0, 0);
  // With force-on set, a touch-down on a selected toggle neither turns it off nor logs anything,
  // so two downs leave just one set of three entries.
  t->setForceOnToggle(true);
  send(*t, "touchDown", 0, 0);
  EXPECT_TRUE(t->isSelected());
  EXPECT_EQ(log, (std::vector<std::string>{"buttonDown", "sound", "click"}));

  auto plain = cv::tables::button2(fw, {{"layer", layer}, {"image", normal}, {"autoPlayButtonSound", false}});
  int downs = 0, clicks = 0;
  plain->setOnButtonDown([&](cv::Event&) { ++downs; });
  plain->setOnClick([&](cv::Event&) { ++clicks; });
  // Plain auto takes a copy; a reference could follow the live list and make the comparison below
  // pass whatever happened.
  const auto childrenBefore = plain->getChildren();
  log.clear();
  send(*plain, "touchDown", 0, 0);
  EXPECT_EQ(plain->getCurrentState(), "selected");
  EXPECT_EQ(plain->getChildren(), childrenBefore);
  send(*plain, "touchUp", 0, 0);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());  // no sound with autoPlayButtonSound false
}

TEST_F(Button2Test, ExpandTouchAreaGrowsAroundTheCentre) {
  // Without factors the call falls back to its default growth, here 1.3: 100 by 40 becomes 130 by
  // 52.
  struct Case {
    std::optional<double> sw, sh;
    engine::Vec2 size;
  } cases[] = {{{}, {}, {130, 52}}, {1.8, 1.8, {180, 72}}};
  for (const Case& c : cases) {
    auto b = cv::tables::button2(fw, {{"layer", layer}, {"x", 100}, {"y", 0}});
    b->setSize(100, 40);
    // Centred on x = 100 and 100 wide, the button ends at 150, so 158 misses. Grown to 130 it
    // spans 35 to 165 and takes in both 158 and its mirror point 42; growth to one side only would
    // miss one of them.
    EXPECT_FALSE(b->hitTestWorld(158, 0));
    if (c.sw)
      b->expandTouchArea(*c.sw, *c.sh);
    else
      b->expandTouchArea();
    EXPECT_NEAR(b->getWidth(), c.size.x, 1e-9);
    EXPECT_NEAR(b->getHeight(), c.size.y, 1e-9);
    EXPECT_TRUE(b->hitTestWorld(158, 0));
    EXPECT_TRUE(b->hitTestWorld(42, 0));
    // Picking finds the background shape, so it has to grow along with the button for touches in
    // the widened area to arrive.
    EXPECT_EQ(layer->engineLayer()->pickProp({158, 0}), b->getBackgroundShape());
    // The layer is shared by the cases; a button left on it could answer the next case's picking.
    b->dispose();
  }
}

TEST_F(Button2Test, HidingOrDisablingAHeldButtonLetsTheTouchGo) {
  auto b = makeButton();
  send(*b, "touchDown", 0, 0);
  // Hiding in mid-touch must undo the whole press, namely the ownership of the finger, the
  // selected state and the pressed image, since the touchUp that would normally do so is no longer
  // handled.
  b->show(false);
  EXPECT_FALSE(b->isTouching());
  EXPECT_FALSE(b->isSelected());
  EXPECT_FALSE(hasChild(*b, pressed));
  EXPECT_EQ(b->getCurrentState(), "disabled");
  // Hidden: nothing on the button is picked, and a touch goes on unstopped.
  EXPECT_EQ(layer->engineLayer()->pickProp({0, 0}), nullptr);
  EXPECT_FALSE(send(*b, "touchDown", 0, 0));
  EXPECT_FALSE(send(*b, "touchUp", 0, 0));
  b->show(true);
  EXPECT_EQ(layer->engineLayer()->pickProp({0, 0}), normal);

  // Cleared once for both interruptions below, so the final count of clicks covers
  // setEnabled(false) as well as disable().
  log.clear();
  send(*b, "touchDown", 0, 0);
  b->setEnabled(false);
  EXPECT_FALSE(b->isTouching());
  EXPECT_FALSE(hasChild(*b, pressed));
  EXPECT_FALSE(b->isTouchEnabled());
  b->setEnabled(true);
  EXPECT_FALSE(send(*b, "touchUp", 0, 0));  // the ownership ended with the disabling

  send(*b, "touchDown", 0, 0);
  b->disable();
  EXPECT_FALSE(b->isSelected());
  EXPECT_FALSE(hasChild(*b, pressed));
  EXPECT_TRUE(hasChild(*b, disabled) && disabled->isVisible());
  EXPECT_FALSE(hasChild(*b, normal));
  b->enable();
  EXPECT_TRUE(hasChild(*b, normal) && normal->isVisible());
  EXPECT_FALSE(hasChild(*b, disabled));
  EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0);
}

TEST_F(Button2Test, OverlaysStayAboveTheImagesAndDisposeEndsEveryEffect) {
  auto b = makeButton();
  auto overlay = Sprite::create(fw, "images/box30.png");
  b->addOverlayChild(overlay);
  send(*b, "touchDown", 0, 0);
  // Swapping images takes children out and puts others in, so the overlay has to be moved back to
  // the end each time or the new image would cover it.
  EXPECT_EQ(b->getChildren().back(), overlay);
  EXPECT_GT(overlay->getPriority(), pressed->getPriority());  // drawn over the pressed image
  send(*b, "touchUp", 0, 0);
  EXPECT_EQ(b->getChildren().back(), overlay);
  EXPECT_GT(overlay->getPriority(), normal->getPriority());
  // Enabling a button that is already enabled must not disturb the order either.
  b->enable();
  EXPECT_GT(overlay->getPriority(), normal->getPriority());

  b->bounce();
  send(*b, "touchDown", 0, 0);
  EXPECT_TRUE(pressed->isBouncing());  // the bounce carries over to the pressed image
  // Disposed while held: the normal image is not a child at this moment, yet its bounce must end
  // too, so walking the children alone would not be enough.
  b->dispose();
  EXPECT_FALSE(normal->isBouncing());
  EXPECT_FALSE(pressed->isBouncing());
  EXPECT_EQ(overlay->getLayer(), nullptr);
  EXPECT_EQ(b->getLayer(), nullptr);
  b->dispose();  // idempotent
}

}  // namespace
