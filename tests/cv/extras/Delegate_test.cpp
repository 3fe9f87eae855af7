#include "cv/lang/Delegate.h"

#include <gtest/gtest.h>

#include "cv/core/Assert.h"

namespace {

using cv::OperationTable;
using cv::Value;

// A counter whose operations read and change a count of their own object.
std::shared_ptr<OperationTable> counter(int& count) {
  auto t = std::make_shared<OperationTable>();
  t->set("add", [&count](OperationTable&, std::span<const Value> a) {
    count += static_cast<int>(a.empty() ? 1 : a[0].asNumber());
    return Value(count);
  });
  t->set("self", [](OperationTable& self, std::span<const Value>) { return Value(self.has("add")); });
  return t;
}

TEST(Delegate, AnOperationForwardsWithItsArgumentsToTheSourceObject) {
  int count = 0;
  auto src = counter(count);
  OperationTable dest;
  cv::delegate(dest, src, "add");
  const Value five[] = {5};
  EXPECT_EQ(dest.call("add", five), Value(5));
  EXPECT_EQ(count, 5);
  EXPECT_FALSE(dest.has("self"));
  EXPECT_THROW((void)dest.call("self"), cv::AssertionError);

  // The source's operation is looked up when called, so a replaced one is the one reached.
  src->set("add", [](OperationTable&, std::span<const Value>) { return Value("replaced"); });
  EXPECT_EQ(dest.call("add"), Value("replaced"));
}

TEST(Delegate, WithoutANameEveryOperationOfTheSourceForwardsWithTheSourceAsItsObject) {
  int count = 0;
  auto src = counter(count);
  OperationTable dest;
  dest.set("own", [](OperationTable&, std::span<const Value>) { return Value(1); });
  cv::delegate(dest, src);
  EXPECT_EQ(dest.call("add"), Value(1));
  // "self" runs on the source, which has "add", not on the object it was called on.
  OperationTable bare;
  cv::delegate(bare, src, "self");
  EXPECT_EQ(bare.call("self"), Value(true));
  EXPECT_EQ(dest.call("own"), Value(1));  // its own operations stay

  cv::delegate(*src, src);  // onto itself: nothing changes
  EXPECT_EQ(src->call("add"), Value(2));
}

}  // namespace
