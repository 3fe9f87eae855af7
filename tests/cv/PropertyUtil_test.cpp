/*
 * Tests the helpers that turn named parameters into setter calls, together with small table, array
 * and math functions. A recording object takes the place of a real target: it accepts a few setter
 * names and keeps their arguments, which shows how a value was spread and in what order setters
 * ran. The last test checks return values and edge cases, such as misses and empty input,
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cv/lang/ArrayExt.h"
#include "cv/lang/MathExt.h"
#include "cv/lang/PropertyUtil.h"
#include "cv/lang/SetterTable.h"
#include "cv/lang/TableExt.h"

using cv::ParamTable;
using cv::PropertyUtil;
using cv::Value;

namespace {

// An object recording every setter call with its arguments.
struct Recorder : cv::Object {
  std::vector<std::string> calls;
  std::vector<std::vector<Value>> args;
  bool callSetter(const std::string& name, std::span<const Value> a) override {
    // An unknown name returns false, and setProperty passes that on; this is how a misspelt key
    // gets noticed.
    if (name != "setSize" && name != "setTexture" && name != "setLayer" && name != "setText") return false;
    calls.push_back(name);
    // Copies the arguments, since a span does not own the values it views.
    args.emplace_back(a.begin(), a.end());
    return true;
  }
};

TEST(PropertyUtilTest, SetterAndGetterNames) {
  EXPECT_EQ(PropertyUtil::getSetterName("x"), "setX");
  EXPECT_EQ(PropertyUtil::getSetterName("touchEnabled"), "setTouchEnabled");
  // A first letter that is already a capital is left as it is.
  EXPECT_EQ(PropertyUtil::getSetterName("Texture"), "setTexture");
  EXPECT_EQ(PropertyUtil::getGetterName("size"), "getSize");
}

TEST(PropertyUtilTest, SpreadingTable) {
  struct Case {
    Value value;
    // Says whether a list is spread over the setter's arguments or handed over as one value.
    bool unpack;
    std::size_t argCount;
  };
  auto obj = std::make_shared<Recorder>();
  const std::vector<Case> cases = {
      {Value::list({10, 20}), true, 2},               // spread over two arguments
      {Value::list({10, 20}), false, 1},              // the list itself
      {Value::list({}), true, 0},                     // no arguments
      {Value("text"), true, 1},                       // texts whole
      {Value(obj), true, 1},                          // objects whole
      {Value::list({Value::list({1, 2})}), true, 1},  // a wrapped list reaches the setter as one list
  };
  for (const auto& c : cases) {
    // A new recorder per case, so exactly one call is expected in it.
    Recorder r;
    EXPECT_TRUE(PropertyUtil::setProperty(r, "size", c.value, c.unpack));
    ASSERT_EQ(r.args.size(), 1u);
    EXPECT_EQ(r.args[0].size(), c.argCount);
  }
  Recorder r;
  PropertyUtil::setProperty(r, "size", Value::list({10, 20}), true);
  EXPECT_EQ(r.args[0][0].asNumber(), 10);
  EXPECT_EQ(r.args[0][1].asNumber(), 20);
  EXPECT_FALSE(PropertyUtil::setProperty(r, "misspelt", 1, true));
  // The recorder offers no getters, so reading a property gives the none value instead of failing.
  EXPECT_TRUE(PropertyUtil::getProperty(r, "size").isNone());
}

TEST(PropertyUtilTest, CopyParamsAppliesTextureFirstAndKeepsTheTable) {
  const std::vector<std::string> priority{"texture"};
  // The texture is listed last on purpose: it can only come first in the calls because of the
  // priority list.
  ParamTable params{{"layer", "L"}, {"size", Value::list({1, 2})}, {"texture", "t.png"}};
  Recorder r;
  PropertyUtil::copyParams(r, params, priority);
  ASSERT_EQ(r.calls.size(), 3u);
  // Only the first place is fixed; the order of the other two is not checked.
  EXPECT_EQ(r.calls[0], "setTexture");
  EXPECT_TRUE(params.has("texture"));
  EXPECT_TRUE(params.has("layer"));
  EXPECT_EQ(params.size(), 3u);
}

TEST(LanguageExtensionsTest, TableArrayAndMath) {
  std::vector<int> l{1, 2};
  EXPECT_TRUE(cv::table::insertElement(l, 3));
  EXPECT_FALSE(cv::table::insertElement(l, 3));
  // Positions count from 1, which leaves 0 free to mean "not found", as in the next line.
  EXPECT_EQ(cv::table::indexOf(l, 3), 3u);
  EXPECT_EQ(cv::table::removeElement(l, 9), 0u);
  // Returns the position the element had before its removal.
  EXPECT_EQ(cv::table::removeElement(l, 1), 1u);
  EXPECT_EQ(l, (std::vector<int>{2, 3}));
  EXPECT_EQ(cv::array::concat<int>({{1, 2}, {}, {3}}), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(cv::array::reverse(std::vector<int>{}).empty());

  ParamTable dest{{"a", 1}};
  cv::table::copy(ParamTable{{"a", 2}, {"b", 3}}, dest);
  EXPECT_EQ(dest.get("a").asNumber(), 2);
  EXPECT_EQ(dest.get("b").asNumber(), 3);
  std::ostringstream err;
  // Unlike copy, which overwrites, decorate keeps an existing key: a stays 2 and is reported,
  // while the new key c is still added although the result is false.
  EXPECT_FALSE(cv::table::decorate(dest, ParamTable{{"a", 5}, {"c", 1}}, err));
  EXPECT_EQ(err.str(), "ERROR (table.decorate): Extension failed because key a exists.\n");
  EXPECT_EQ(dest.get("a").asNumber(), 2);
  EXPECT_EQ(dest.get("c").asNumber(), 1);
  // Searches by value and gives back the key.
  EXPECT_EQ(cv::table::keyOf(dest, 3), std::optional<std::string>("b"));
  EXPECT_FALSE(cv::table::keyOf(dest, 42).has_value());

  EXPECT_EQ(cv::math::sum({}), 0);
  // The sum of nothing is 0, but an average would divide by a count of 0, so it is NaN.
  EXPECT_TRUE(std::isnan(cv::math::average({})));
  EXPECT_DOUBLE_EQ(cv::math::distance(3, 4), 5);
  // Angles are in degrees: one across and one down or up gives 45.
  EXPECT_DOUBLE_EQ(cv::math::getAngle(0, 0, 1, 1), 45);
  EXPECT_EQ(cv::math::clamp(5, 0, 3), 3);
}

}  // namespace
