/*
 * Pins down the text helpers and the named comparisons by example, mostly through tables of input
 * and expected result. Text that cannot be converted comes back unchanged from the number
 * conversion, while a malformed colour gives an empty result and an unknown comparison name
 * asserts.
 */
#include <gtest/gtest.h>

#include "cv/lang/string/StringExt.h"
#include "cv/util/CompareUtil.h"
#include "engine/core/Random.h"

namespace {

using cv::StringExt;
using cv::Value;

TEST(StringExt, NumbersAndZeros) {
  EXPECT_EQ(StringExt::toNumber("12"), Value(12));
  // The whole text has to be a number; a numeric start such as 12 is not cut out.
  EXPECT_EQ(StringExt::toNumber("12a"), Value("12a"));
  EXPECT_EQ(StringExt::toNumber(""), Value(""));
  struct Case {
    const char* text;
    Value number;  // the text itself when none
  };
  // Surrounding white space, a sign and hexadecimal digits are accepted. Infinity, not-a-number
  // and a value too large for a double, such as 1e999, stay text.
  const Case cases[] = {
      {" 7 ", 7},       {"\t-2.5e2\n", -250}, {"+3", 3},         {"0x1F", 31},     {"-0x10", -16},
      {".5", 0.5},      {"0x", Value()},      {"1 2", Value()},  {"--1", Value()}, {"inf", Value()},
      {"nan", Value()}, {"1e999", Value()},   {"0x1G", Value()}, {"  ", Value()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringExt::toNumber(c.text), c.number.isNone() ? Value(c.text) : c.number) << "\"" << c.text << "\"";
  }
  // A value that is no text is answered as it is.
  EXPECT_EQ(StringExt::toNumber(Value(4)), Value(4));
  EXPECT_EQ(StringExt::toNumber(Value(true)), Value(true));
  EXPECT_EQ(StringExt::toNumber(Value("9")), Value(9));
  EXPECT_EQ(StringExt::fromNumberWithZeros(7, 3), "007");
  // The count is a minimum width, so a longer number is not shortened.
  EXPECT_EQ(StringExt::fromNumberWithZeros(1234, 3), "1234");
}

TEST(StringExt, ColourTexts) {
  auto rgb = StringExt::hexToRGB("#FF8000");
  ASSERT_TRUE(rgb);
  EXPECT_DOUBLE_EQ((*rgb)[0], 1.0);
  EXPECT_DOUBLE_EQ((*rgb)[1], 128 / 255.0);
  EXPECT_DOUBLE_EQ((*rgb)[2], 0.0);
  EXPECT_FALSE(StringExt::hexToRGB("#FF80"));
  EXPECT_FALSE(StringExt::hexToRGB("#GG0000"));
}

TEST(StringExt, SplitTablesAndLines) {
  // Adjacent separators keep the empty part between them.
  EXPECT_EQ(StringExt::split("a,,b", ","), (std::vector<Value>{"a", "", "b"}));
  // The last argument turns each part into a number where possible.
  EXPECT_EQ(StringExt::split("1;2", ";", true), (std::vector<Value>{1, 2}));
  EXPECT_EQ(StringExt::split("a--b", "--"), (std::vector<Value>{"a", "b"}));
  EXPECT_EQ(StringExt::split("a.b", "."), (std::vector<Value>{"a", "b"}));  // plain text, not a pattern
  // An empty separator splits nothing and gives the whole text as one part.
  EXPECT_EQ(StringExt::split("abc", ""), (std::vector<Value>{"abc"}));
  EXPECT_EQ(StringExt::split("abc", ","), (std::vector<Value>{"abc"}));

  auto table = StringExt::toTable("x:1 y:two z");
  // A word without a colon, here "z", makes no entry.
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table["x"], Value(1));
  EXPECT_EQ(table["y"], Value("two"));

  // A "#" replaces the space after every second word; otherwise each word is followed by a space,
  // the last one included.
  EXPECT_EQ(StringExt::splitToLines("one two three four", 2), "one two#three four ");
  EXPECT_EQ(StringExt::splitToLines("one two three", 2), "one two#three ");
  EXPECT_EQ(StringExt::splitToLines("one", 3), "one ");
}

TEST(StringExt, ShiftRoundTripsForEveryShiftAndWrapsBytes) {
  // 0xFF passes the top of a byte with a shift of 1 and has to wrap round, not be clipped, or it
  // could not be restored.
  const std::string text = std::string("Hi \xFF\x01 there", 10);
  for (int shift : {0, 1, 5, 200, 255, 256, -3}) {
    std::string e = StringExt::encrypt(text, shift);
    // Decryption gets no shift, so the text has to carry it: that takes the one extra character.
    EXPECT_EQ(e.size(), text.size() + 1);
    EXPECT_EQ(StringExt::decrypt(e), text) << shift;
  }
  EXPECT_EQ(StringExt::decrypt(""), "");
  // The fixed seed makes the twenty random shifts the same in each run.
  engine::Random random(3);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(StringExt::decrypt(StringExt::encrypt(text, random)), text);
}

TEST(CompareUtil, ByNameOrFunction) {
  struct Case {
    int a, b;
    const char* comp;
    bool expected;
  };
  for (const Case& c : {Case{2, 3, "LT", true}, Case{2, 2, "EQ", true}, Case{3, 2, "GE", true}, Case{2, 2, "NE", false},
                        Case{2, 2, "LE", true}, Case{2, 3, "GT", false}}) {
    EXPECT_EQ(cv::CompareUtil::compare(c.a, c.b, c.comp), c.expected) << c.a << c.comp << c.b;
  }
  EXPECT_TRUE(cv::CompareUtil::compare(2, 2));
  std::function<bool(const int&, const int&)> apart = [](const int& a, const int& b) { return a - b > 5; };
  // The difference 9 - 1 = 8 is above 5, so the caller's own function decides, not a built-in
  // order.
  EXPECT_TRUE(cv::CompareUtil::compare(9, 1, apart));
  EXPECT_THROW((void)cv::CompareUtil::compare(1, 2, "XX"), cv::AssertionError);
}

}  // namespace
