/*
 * Checks how box layouts measure children, place them in a column or row and resize their parent.
 * Layouts are made from parameter tables or typed definitions, and both ways must give the same
 * behaviour. An update measures the children, then sets their centres relative to the parent's
 * middle, and reports a failure as a result. A component that owns a layout runs it in the next
 * frame.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "cv/factory/WidgetTableAdapters.h"
#include "cv/core/Assert.h"
#include "cv/display/Graphics.h"
#include "cv/display/NinePatch.h"
#include "cv/factory/TableAdapters.h"
#include "cv/gui/Component.h"
#include "cv/layout/HBoxLayout.h"
#include "cv/layout/VBoxLayout.h"

using cv::BoxLayout;
using cv::Value;

namespace {

// Leaves the other fields of the definition at their defaults, so tests that use it also depend on
// the default gap and alignment.
cv::BoxLayoutDef referenceSize(double w, double h) {
  cv::BoxLayoutDef def;
  def.w = w;
  def.h = h;
  return def;
}

class BoxLayoutTest : public ::testing::Test {
protected:
  std::shared_ptr<cv::Graphics> box(double w, double h) {
    return cv::tables::graphics(fw, {{"size", Value::list({w, h})}});
  }
  cvtest::WidgetWorld w;
  // Refers into the member above, so the two must keep this order: members are initialised as
  // declared.
  cv::Framework& fw = *w.fw;
};

// In the first case a 300 by 400 area centred on the origin has its corner at (-150, -200). The
// first child, 100 by 50, gets its centre at (-100, -175). The second, 200 by 30, follows after
// the default gap of 5: y = -200 + 50 + 5 + 15 = -130. The content is the widest child by the
// summed heights and the gap, 200 by 85.
TEST_F(BoxLayoutTest, PlacesChildrenAsTheExamplesSay) {
  struct Case {
    const char* name;
    cv::ParamTable params;
    std::vector<engine::Vec2> childSizes;
    // Content is the measured size; parent is the size after the update, which is the larger of
    // content and reference size on each axis.
    engine::Vec2 content, parent;
    std::vector<engine::Vec2> centres;
  } cases[] = {
      {"left top",
       {{"w", 300}, {"h", 400}, {"align", Value::list({"left", "top"})}},
       {{100, 50}, {200, 30}},
       {200, 85},
       {300, 400},
       {{-100, -175}, {-50, -130}}},
      {"center top",
       {{"w", 300}, {"h", 400}, {"align", Value::list({"center", "top"})}},
       {{100, 50}, {200, 30}},
       {200, 85},
       {300, 400},
       {{0, -175}, {0, -130}}},
      {"one child takes no gap", {{"gap", Value::list({5, 5})}}, {{40, 50}}, {40, 50}, {40, 50}, {{20, 25}}},
      {"no children: the paddings", {{"padding", Value::list({1, 2, 3, 4})}}, {}, {4, 6}, {4, 6}, {}},
      {"content larger than the reference size grows the parent",
       {{"w", 50}, {"h", 50}},
       {{100, 50}, {80, 30}},
       {100, 85},
       {100, 85},
       {{25, 0}, {15, 45}}},
      {"right bottom with paddings, a row",
       {{"w", 200},
        {"h", 100},
        {"direction", "horizotal"},
        {"align", Value::list({"right", "bottom"})},
        {"padding", Value::list({0, 0, 10, 10})},
        {"gap", Value::list({20, 0})}},
       {{30, 20}, {40, 60}},
       {100, 60},
       {200, 100},
       {{5, 30}, {60, 10}}},
  };
  for (const Case& c : cases) {
    auto layout = cv::tables::boxLayout(c.params);
    auto parent = cv::Component::create(fw);
    std::vector<std::shared_ptr<cv::Graphics>> kids;
    for (engine::Vec2 s : c.childSizes) {
      kids.push_back(box(s.x, s.y));
      parent->addChild(kids.back());
    }
    // The component's child list also holds its background shape, and the expected sizes leave
    // that out.
    EXPECT_EQ(*layout->getLayoutSize(parent->getChildren()), c.content) << c.name;
    ASSERT_TRUE(layout->update(*parent).ok()) << c.name;
    // Growing does not move the starting corner: with reference size 50 by 50 and content 100 by
    // 85, placing still starts at (-25, -25), so the first child's centre is x = -25 + 50 = 25.
    EXPECT_EQ(parent->getSize(), c.parent) << c.name;
    for (std::size_t i = 0; i < kids.size(); ++i)
      EXPECT_EQ(kids[i]->getPos(), c.centres[i]) << c.name << " child " << i;
    // The background shape takes no place, keeps its position and takes the parent's size.
    EXPECT_EQ(parent->getBackgroundShape()->getPos(), (engine::Vec2{0, 0})) << c.name;
    EXPECT_EQ(parent->getBackgroundShape()->getSize(), c.parent) << c.name;
  }
}

TEST_F(BoxLayoutTest, ScaledChildrenPaddingsAndRefusedNames) {
  auto flipped = box(10, 10);
  // Scale counts by its absolute value: a width of 10 at scale -2 takes 20, so a mirrored child
  // still needs room.
  flipped->setScl(-2, 1);
  cv::BoxLayoutDef noGaps;
  noGaps.horizontalGap = noGaps.verticalGap = 0;
  for (auto layout : {std::shared_ptr<BoxLayout>(cv::VBoxLayout::create(noGaps)),
                      std::shared_ptr<BoxLayout>(cv::HBoxLayout::create(noGaps))})
    EXPECT_EQ(layout->getLayoutSize({flipped})->x, 20) << layout->getDirection();
  // A nine-patch reaches its size through its node scale: it counts at the size it was given.
  auto patch = cv::NinePatch::create(fw, "images/box30.png");
  patch->setSize(90, 60);
  EXPECT_EQ(*cv::VBoxLayout::create()->getLayoutSize({patch}), (engine::Vec2{90, 60}));
  // A scale set by the caller still counts on top of the given size: 90 * 2 = 180.
  patch->setScl(-2, 1, 1);
  EXPECT_EQ(*cv::VBoxLayout::create()->getLayoutSize({patch}), (engine::Vec2{180, 60}));
  EXPECT_EQ(cv::HBoxLayout::create()->getDirection(), "horizotal");
  // A definition sets what the table's keys set; a direction left out keeps the class's own.
  cv::BoxLayoutDef def;
  def.padding = {1, 2, 3, 4};
  def.horizontalGap = 0;
  def.verticalGap = 7;
  def.horizontalAlign = engine::TextBox::Align::Center;
  def.w = 100;
  auto typed = cv::HBoxLayout::create(def);
  EXPECT_EQ(typed->getDirection(), "horizotal");
  EXPECT_EQ(typed->getPadding().bottom, 4);
  EXPECT_EQ(typed->getGap(), (std::pair<double, double>{0, 7}));
  EXPECT_EQ(typed->getAlign().first, engine::TextBox::Align::Center);
  // The height was not given and reads as 0, which sets no lower limit.
  EXPECT_EQ(typed->getReferenceSize(), (engine::Vec2{100, 0}));
  // A direction in the table overrides the one the class brings.
  EXPECT_EQ(cv::tables::vBoxLayout({{"direction", "horizotal"}})->getDirection(), "horizotal");

  auto layout = cv::tables::boxLayout({{"padding", Value::list({1, 2, 3, 4})}});
  // An empty argument keeps the old value, so the top padding alone changes, from 2 to 9.
  layout->setPadding({}, 9);
  const BoxLayout::Padding p = layout->getPadding();
  EXPECT_EQ(std::vector<double>({p.left, p.top, p.right, p.bottom}), std::vector<double>({1, 9, 3, 4}));
}

// A name its axis does not know is kept when it is set; the first update fails with "Not found
// direction!" before anything moves, whichever way the layout was made.
TEST_F(BoxLayoutTest, AnUnknownNameFailsTheFirstUpdateNotTheSetting) {
  cv::BoxLayoutDef def;
  // Stands for an unknown name in a typed definition, which has no text field for one.
  def.verticalAlign = std::nullopt;
  struct Case {
    const char* name;
    std::shared_ptr<BoxLayout> layout;
  };
  const Case cases[] = {
      {"vertical middle by table", cv::tables::boxLayout({{"align", Value::list({"left", "middle"})}})},
      {"horizontal middle by table", cv::tables::boxLayout({{"align", Value::list({"middle", "top"})}})},
      {"vertical unknown by definition", BoxLayout::create(def)},
      {"diagonal direction", cv::tables::boxLayout({{"direction", "diagonal"}})},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.layout) << c.name;
    auto parent = cv::Group::create(fw);
    auto child = box(20, 20);
    // A position the layout would not choose by chance, so an untouched child can be recognised
    // afterwards.
    child->setPos(7, 9);
    parent->addChild(child);
    const engine::Result<> placed = c.layout->update(*parent);
    EXPECT_FALSE(placed.ok()) << c.name;
    EXPECT_EQ(placed.error(), "Not found direction!") << c.name;
    EXPECT_EQ(child->getPos(), (engine::Vec2{7, 9})) << c.name;
    // The parent must not be resized either: a failed update leaves no half-finished layout
    // behind.
    EXPECT_EQ(parent->getWidth(), 0) << c.name;
  }
  auto layout = cv::tables::boxLayout({{"direction", "diagonal"}});
  EXPECT_EQ(layout->getDirection(), "diagonal");
  // Measuring depends on the direction, so an unknown one gives no size, even for an empty list.
  EXPECT_EQ(layout->getLayoutSize({}), std::nullopt);
  layout->setAlign(engine::TextBox::Align::Center, std::nullopt);
  EXPECT_EQ(layout->getAlign().first, engine::TextBox::Align::Center);
  EXPECT_EQ(layout->getAlign().second, std::nullopt);
  // The axes fail separately: the vertical alignment is unset and gives the error, while the
  // centred horizontal one still answers (100 - 20) / 2 = 40.
  EXPECT_EQ(layout->getChildY(10, 5).error(), "Not found direction!");
  EXPECT_EQ(*layout->getChildX(100, 20), 40);
}

TEST_F(BoxLayoutTest, AComponentWithALayoutIsPlacedInTheNextFrameAndSkipsExcludedChildren) {
  auto parent = cv::tables::component(fw, {{"layout", cv::VBoxLayout::create(referenceSize(100, 100))}});
  auto a = box(20, 20);
  auto hidden = cv::tables::component(fw, {{"includeLayout", false}, {"size", Value::list({50, 50})}});
  auto b = box(20, 20);
  parent->addChild(a);
  parent->addChild(hidden);
  parent->addChild(b);
  // Adding children does not place them at once; the positions are valid after this step.
  w.step();
  EXPECT_EQ(a->getPos(), (engine::Vec2{-40, -40}));
  // Starting from the top edge at -50: 20 for the first child, 5 for the gap and half of 20 give
  // -15. If the excluded child of height 50 took its place, this would be 40.
  EXPECT_EQ(b->getPos(), (engine::Vec2{-40, -15}));
  EXPECT_EQ(hidden->getPos(), (engine::Vec2{0, 0}));
}

}  // namespace
