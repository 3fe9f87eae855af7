/*
 * Checks how parameter tables become label definitions and display objects. For a label, known
 * keys are read into a definition, and a name that is not known gives an error instead. For the
 * other objects the adapter first uses the keys needed to make the object, then passes the rest to
 * its setters. The error cases are one parameterised test; the display tests build real objects
 * and read the values back through their getters.
 */
#include "cv/factory/TableAdapters.h"

#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "TestImages.h"
#include "support/TestEnv.h"

using cv::ParamTable;
using cv::Value;
namespace tables = cv::tables;

namespace {

// One failing table with the exact message it must give. The name becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct BadTable {
  const char* name;
  ParamTable params;
  const char* error;
};
// The case prints as its name in test listings.
void PrintTo(const BadTable& c, std::ostream* os) { *os << c.name; }

class TextLabelTableErrors : public ::testing::TestWithParam<BadTable> {};

// The whole message is compared, so changing the wording or the order of the known names means
// changing the cases too.
TEST_P(TextLabelTableErrors, NameTheKeyAndTheUnknownName) {
  auto def = tables::textLabelDef(GetParam().params);
  ASSERT_FALSE(def.ok());
  EXPECT_EQ(def.error(), GetParam().error);
}

// VerticalMiddle starts with a valid "left" so that reading gets as far as the second name. In
// NumberForAName the 1 is not a string and is reported as an empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, TextLabelTableErrors,
    ::testing::Values(BadTable{"BritishCentre",
                               {{"align", Value::list({"centre", "top"})}},
                               "align: unknown horizontal alignment \"centre\" (known: left, center, right)"},
                      BadTable{"VerticalMiddle",
                               {{"text", "x"}, {"align", Value::list({"left", "middle"})}},
                               "align: unknown vertical alignment \"middle\" (known: top, center, bottom)"},
                      BadTable{"NumberForAName",
                               {{"align", Value::list({1, "top"})}},
                               "align: unknown horizontal alignment \"\" (known: left, center, right)"},
                      BadTable{"WordBreakHyphen",
                               {{"wordBreak", "hyphen"}},
                               "wordBreak: unknown word break \"hyphen\" (known: word, char)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLabelTable, ReadsItsKeysAndLeavesAMissingSideAtItsDefault) {
  auto def = tables::textLabelDef({{"text", "Hi"}, {"align", Value::list({"right"})}, {"wordBreak", "char"}});
  // Stops the test on an error, since the lines below read through def and need a value in it.
  ASSERT_TRUE(def.ok()) << def.error();
  EXPECT_EQ(def->text, "Hi");
  EXPECT_EQ(def->align, engine::TextBox::Align::Right);
  // The align list held one name only, so the vertical side keeps its default.
  EXPECT_EQ(def->verticalAlign, engine::TextBox::VAlign::Top);
  EXPECT_EQ(def->wordBreak, engine::TextBox::WordBreak::Char);
  auto plain = tables::textLabelDef({});
  ASSERT_TRUE(plain.ok());
  EXPECT_EQ(plain->align, engine::TextBox::Align::Left);
  EXPECT_EQ(plain->wordBreak, engine::TextBox::WordBreak::Word);
}

class TexturedTable : public ::testing::Test {
protected:
  void SetUp() override { cvtest::writePng(dir / "images/box.png", 100, 50); }
  testenv::TempDir dir;
};

// The texture sizes the sprite before any other key, whatever the key order; every other key
// reaches its setter, and the caller's table is left as it was.
TEST_F(TexturedTable, TheTextureComesFirstAndTheOtherKeysReachTheirSetters) {
  cvtest::TestFramework t(1024, 768, dir.path());
  // "size" stands before "texture" on purpose: applied in that order, the image's 100 x 50 could
  // replace the 10 x 20 asked for.
  ParamTable params{{"size", Value::list({10, 20})}, {"texture", "images/box.png"}, {"pos", Value::list({5, 6})}};
  auto s = tables::sprite(*t.fw, params);
  EXPECT_EQ(s->getSize(), (engine::Vec2{10, 20}));
  EXPECT_EQ(s->getPos(), (engine::Vec2{5, 6}));
  EXPECT_EQ(params.size(), 3u);
  auto wide = tables::sprite(*t.fw, {{"texture", "images/box.png"}, {"width", 64}});
  // The width from the table replaces 100, and the height stays at the image's 50.
  EXPECT_EQ(wide->getSize(), (engine::Vec2{64, 50}));
  auto unsized = tables::ninePatch(*t.fw, {{"size", Value::list({300, 40})}, {"texture", "images/box.png"}});
  EXPECT_EQ(unsized->getSize(), (engine::Vec2{300, 40}));
  EXPECT_EQ(tables::mapSprite(*t.fw, {})->getTexture(), nullptr);
  EXPECT_NE(tables::particles(*t.fw, {{"texture", "images/box.png"}})->getTexture(), nullptr);
}

// The keys a group, a layer and a drawing are made with, alone or as a list of one, and every
// other key reaching its setter afterwards.
TEST(DisplayTables, TheDefinitionKeysAndTheOtherKeys) {
  // Started without a folder, as nothing here loads a file.
  cvtest::TestFramework t(1024, 768);
  auto scene = cv::Group::create(*t.fw);
  auto layer = tables::layer(*t.fw, {{"touchEnabled", true}, {"scene", scene}, {"offset", Value::list({3, 4})}});
  EXPECT_TRUE(layer->isTouchEnabled());
  EXPECT_EQ(layer->getScene(), scene);
  // Children are counted from 1, so this is the scene's first child.
  EXPECT_EQ(scene->getChildAt(1), layer);
  EXPECT_EQ(layer->getOffset(), (engine::Vec2{3, 4}));
  EXPECT_FALSE(tables::layer(*t.fw, {{"touchEnabled", false}})->isTouchEnabled());

  // "height" comes as a list of one and "width" as a bare number; both have to reach the same
  // size.
  auto group = tables::group(*t.fw, {{"height", Value::list({60})}, {"layer", layer}, {"width", 50}, {"name", "g"}});
  EXPECT_EQ(group->getSize(), (engine::Vec2{50, 60}));
  EXPECT_EQ(group->getLayer(), layer);
  EXPECT_EQ(group->getName(), "g");

  auto drawing = tables::graphics(*t.fw, {{"parent", group}, {"width", 100}, {"pos", Value::list({5, 6})}});
  // The table gives no height, which leaves that side at 0.
  EXPECT_EQ(drawing->getSize(), (engine::Vec2{100, 0}));
  EXPECT_EQ(group->getChildAt(1), drawing);
  EXPECT_EQ(drawing->getLayer(), layer);  // the group's, given as it took the drawing
  EXPECT_EQ(drawing->getPos(), (engine::Vec2{5, 6}));
  EXPECT_EQ(tables::graphics(*t.fw, {})->getSize(), (engine::Vec2{0, 0}));
}

}  // namespace
