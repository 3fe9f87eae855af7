#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "cv/display/NinePatch.h"
#include "cv/display/Sprite.h"
#include "cv/factory/WidgetTableAdapters.h"

namespace {

using cv::Value;

struct WidgetTables : testing::Test {
  WidgetTables() { w.fw->resourceManager.addPath(BW_RESOURCE_DIR); }
  cvtest::WidgetWorld w;
  cv::Framework& fw = *w.fw;
};

// Own styles are in place before the children are made, from a definition as from a table: the
// skin comes from them at once and sizes the button, before any frame.
TEST_F(WidgetTables, OwnStylesShapeTheChildrenAsTheyAreMade) {
  const cv::Component::Styles own{{"normal", {{"skin", "images/box30.png"}}}};
  cv::ButtonDef def;
  def.styles = own;
  const std::pair<const char*, std::shared_ptr<cv::Button>> made[] = {
      {"definition", cv::Button::create(fw, def)},
      {"table", cv::tables::button(fw, {{"styles", Value::list({Value::opaque(own)})}})},
  };
  for (const auto& [how, b] : made) {
    EXPECT_EQ(b->background()->getTexturePath(), "images/box30.png") << how;
    EXPECT_EQ(b->getSize(), (engine::Vec2{30, 30})) << how;
  }
}

// A joystick from a table is drawn and centred after its keys: it has its base's size and the
// knob sits at the base's centre as soon as it is made, whatever size a key asked for.
TEST_F(WidgetTables, AJoystickFromATableIsCentredAfterItsKeys) {
  const cv::WidgetTheme wide{{"normal", {{"baseSkin", "images/wide.png"}, {"knobSkin", "images/box30.png"}}}};
  const Value styles = Value::list({Value::opaque(wide)});
  const std::pair<const char*, cv::ParamTable> tables[] = {
      {"styles", {{"styles", styles}}},
      {"styles and size", {{"styles", styles}, {"size", Value::list({300, 300})}}},
  };
  for (const auto& [key, params] : tables) {
    auto stick = cv::tables::joystick(fw, params);
    EXPECT_EQ(stick->getSize(), (engine::Vec2{256, 128})) << key;
    EXPECT_EQ(stick->knob()->getLoc(), (engine::Vec2{128, 64})) << key;
  }
}

// A table's themeName, even an empty one, names the theme looked up; without it the class's own.
TEST_F(WidgetTables, ThemeNameOfATableNamesTheTheme) {
  EXPECT_EQ(cv::tables::panel(fw, {})->getStyle("backgroundSkin"), Value("skins/panel.png"));
  EXPECT_EQ(cv::tables::panel(fw, {{"themeName", "MessageBox"}})->getStyle("textSize"), Value(20));
  auto unnamed = cv::tables::component(fw, {{"themeName", ""}});
  EXPECT_EQ(unnamed->getThemeName(), "");
  EXPECT_TRUE(unnamed->getTheme().empty());
}

}  // namespace
