/*
 * Feeds touches straight to a stock button and checks the events it sends, then its layout, its
 * skins and what disabling does to a press. Each table case gets a new framework and button, so no
 * held touch or toggle state carries over to the next. A case lists the full expected sequence, so
 * a surplus event fails it just as a missing one does. The later tests share ButtonWorld, and
 * those that look at layout or skins step a frame before reading them.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "cv/factory/WidgetTableAdapters.h"
#include "cv/display/NinePatch.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button.h"
#include "cv/manager/ResourceManager.h"
#include "engine/gfx/Texture.h"

namespace {

// One touch to dispatch; idx tells the fingers apart, which the cases with a second index depend
// on.
struct Touch {
  const char* type;
  double x, y;
  int idx;
};

struct ButtonCase {
  const char* name;
  bool toggle;
  std::vector<Touch> touches;
  std::vector<std::string> heard;
};
// The case prints as its name in test listings.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// The cases leave the button at its default size: 10, and the 15 of one move, fall inside it,
// while -500 falls far outside.
constexpr double kIn = 10, kOut = -500;

class StockButtonTouches : public testing::TestWithParam<ButtonCase> {};

TEST_P(StockButtonTouches, SendTheirEventsInOrder) {
  cvtest::WidgetWorld w;
  w.fw->resourceManager.addPath(BW_RESOURCE_DIR);
  cv::ButtonDef def;
  def.toggle = GetParam().toggle;
  def.text = "OK";
  auto b = cv::Button::create(*w.fw, def);
  std::vector<std::string> heard;
  for (const char* type : {cv::Event::BUTTON_DOWN, cv::Event::BUTTON_UP, cv::Event::CLICK, cv::Event::CANCEL}) {
    // type is copied because the loop variable changes; heard is shared by reference so that all
    // handlers append to one ordered list.
    b->addEventListener(type, [&heard, type](cv::Event&) { heard.emplace_back(type); });
  }
  // No frame is stepped between touches, so the events must be sent from within dispatchEvent
  // itself.
  for (const Touch& t : GetParam().touches) {
    cv::Event e = cvtest::touch(t.type, t.x, t.y, t.idx);
    b->dispatchEvent(e);
  }
  EXPECT_EQ(heard, GetParam().heard);
}

// On a plain button a press ends in click or cancel, never both, and buttonUp comes before either.
// Moves and releases of another finger leave the press alone, but a touchCancel ends it whatever
// its index: 7 ends the press of finger 1. On a toggle just the presses count: four of them, by
// fingers 1, 1, 2 and 3, give down, up, down, up, while the release, the cancel and the move
// outside add nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, StockButtonTouches,
    testing::Values(ButtonCase{"PressAndRelease",
                               false,
                               {{"touchDown", kIn, kIn, 1}, {"touchUp", kIn, kIn, 1}},
                               {"buttonDown", "buttonUp", "click"}},
                    ButtonCase{"DraggedOff",
                               false,
                               {{"touchDown", kIn, kIn, 1}, {"touchMove", kOut, kOut, 1}, {"touchUp", kOut, kOut, 1}},
                               {"buttonDown", "buttonUp", "cancel"}},
                    ButtonCase{"MoveInsideKeepsThePress",
                               false,
                               {{"touchDown", kIn, kIn, 1}, {"touchMove", kIn + 5, kIn, 1}, {"touchUp", kIn, kIn, 1}},
                               {"buttonDown", "buttonUp", "click"}},
                    ButtonCase{"SecondFingerIgnored",
                               false,
                               {{"touchDown", kIn, kIn, 1},
                                {"touchDown", kIn, kIn, 2},
                                {"touchUp", kIn, kIn, 2},
                                {"touchUp", kIn, kIn, 1}},
                               {"buttonDown", "buttonUp", "click"}},
                    ButtonCase{"OtherIndexMoveIgnored",
                               false,
                               {{"touchDown", kIn, kIn, 1}, {"touchMove", kOut, kOut, 3}, {"touchUp", kIn, kIn, 1}},
                               {"buttonDown", "buttonUp", "click"}},
                    ButtonCase{"CancelOfAnyIndex",
                               false,
                               {{"touchDown", kIn, kIn, 1}, {"touchCancel", kIn, kIn, 7}},
                               {"buttonDown", "buttonUp", "cancel"}},
                    ButtonCase{"ToggleFlipsOnEveryPress",
                               true,
                               {{"touchDown", kIn, kIn, 1},
                                {"touchUp", kIn, kIn, 1},
                                {"touchDown", kIn, kIn, 1},
                                {"touchUp", kIn, kIn, 1},
                                {"touchDown", kIn, kIn, 2},
                                {"touchCancel", kIn, kIn, 2},
                                {"touchDown", kIn, kIn, 3},
                                {"touchMove", kOut, kOut, 3}},
                               {"buttonDown", "buttonUp", "buttonDown", "buttonUp"}}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

struct ButtonWorld {
  // The body runs once w is built, so the framework exists; the folder must be added before a
  // button is created and looks for its skins.
  ButtonWorld() { w.fw->resourceManager.addPath(BW_RESOURCE_DIR); }
  cvtest::WidgetWorld w;
};

TEST(StockButton, LabelIsInsetByThePaddingAndTheSkinCoversTheButton) {
  ButtonWorld bw;
  cv::ButtonDef def;
  def.size = engine::Vec2{200, 60};
  auto b = cv::Button::create(*bw.w.fw, def);
  bw.w.step();
  // Default padding: left 10, top 5, right 10, bottom 8.
  EXPECT_DOUBLE_EQ(b->label()->getWidth(), 180);
  // 60 - 5 - 8 = 47, as 200 - 10 - 10 = 180 across.
  EXPECT_DOUBLE_EQ(b->label()->getHeight(), 47);
  EXPECT_DOUBLE_EQ(b->label()->getLoc().x, 10 + 90);  // the inner rectangle's centre
  // The top and bottom padding differ, so the label's centre is at 28.5 and not at the skin's 30;
  // the equal side paddings leave both at 100.
  EXPECT_DOUBLE_EQ(b->label()->getLoc().y, 5 + 23.5);
  EXPECT_DOUBLE_EQ(b->background()->getWidth(), 200);
  EXPECT_DOUBLE_EQ(b->background()->getLoc().x, 100);
  EXPECT_DOUBLE_EQ(b->background()->getLoc().y, 30);
}

TEST(StockButton, StatesDrawTheirSkinAndAFixedSkinSizesTheButton) {
  ButtonWorld bw;
  // A table read from outside reaches the same setters.
  auto b = cv::tables::button(*bw.w.fw, cv::ParamTable{{"size", cv::Value::list({300, 90})}, {"text", "Go"}});
  EXPECT_EQ(b->getText(), "Go");
  bw.w.step();
  EXPECT_EQ(b->background()->getTexturePath(), "skins/button-normal.png");
  // Selects the button without any touch; the skin is read after the next step.
  b->doDownButton();
  bw.w.step();
  EXPECT_EQ(b->getCurrentState(), cv::Button::STATE_SELECTED);
  EXPECT_EQ(b->background()->getTexturePath(), "skins/button-selected.png");
  // From here the skin sets the size: the button gives up its 300 by 90 for the size of the
  // texture it currently shows.
  b->setSkinResizable(false);
  bw.w.step();
  const auto& tex = b->background()->getTexture();
  EXPECT_DOUBLE_EQ(b->getWidth(), tex->width());
  EXPECT_DOUBLE_EQ(b->getHeight(), tex->height());
}

TEST(StockButton, DisablingForgetsTheHeldTouch) {
  ButtonWorld bw;
  auto b = cv::Button::create(*bw.w.fw);
  int clicks = 0;
  b->setOnClick([&clicks](cv::Event&) { ++clicks; });
  cv::Event down = cvtest::touch("touchDown", kIn, kIn, 0);
  b->dispatchEvent(down);
  b->setEnabled(false);
  b->setEnabled(true);
  cv::Event up = cvtest::touch("touchUp", kIn, kIn, 0);
  // The press began before the button was disabled, so this release must neither click nor be
  // stopped, even though the button is enabled again.
  b->dispatchEvent(up);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(up.stoped);
}

}  // namespace
