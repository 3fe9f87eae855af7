/*
 * Pins the results of the vnk helper functions for size adjustment, touch conversion, geometry,
 * shuffling and text formatting. The adjusters and touch conversions read a device profile, which
 * profile() builds from a brand, a screen size and an orientation; the other helpers are called
 * with plain values. Shuffling takes its random source as a callback, so the test can fix the
 * draws.
 */
#include "vnk/Utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/DeviceProfile.h"
#include "engine/core/Assert.h"

namespace {

vnk::VNK profile(int w, int h, const char* brand = "Linux", vnk::Orientation o = vnk::Orientation::Landscape) {
  return testenv::deviceProfile(brand, w, h, o);
}

TEST(Adjusters, PerViewClass) {
  // Expected answers for the inputs used in the loop: 100 for iPhone, adj and link, 10 for gfx.
  struct Row {
    int w, h;
    double iPhone, adj, gfx, link;
  };
  // iPhoneAdjust halves on the first three sizes, while adjust doubles on the six classes after
  // them. The effect factor is 1, 2 or 4, and the link factor is half of that. Without a class
  // each value comes back unchanged.
  const Row rows[] = {
      {480, 320, 50, 100, 10, 50},     {960, 640, 50, 100, 20, 100},    {1136, 640, 50, 100, 20, 100},
      {1024, 768, 100, 200, 20, 100},  {2048, 1536, 100, 200, 40, 200}, {1280, 720, 100, 200, 20, 100},
      {1280, 800, 100, 200, 20, 100},  {2560, 1440, 100, 200, 40, 200}, {2560, 1600, 100, 200, 40, 200},
      {2732, 2048, 100, 100, 10, 100},  // no class
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    const vnk::VNK p = profile(r.w, r.h);
    EXPECT_EQ(vnk::iPhoneAdjust(p, 100), r.iPhone);
    EXPECT_EQ(vnk::adjust(p, 100), r.adj);
    EXPECT_EQ(vnk::adjustFontSize(p, 100), r.adj);
    EXPECT_EQ(vnk::adjustSize(p, 100, 50), (vnk::Point{r.adj, r.adj / 2}));
    EXPECT_EQ(vnk::adjustGfxWidth(p, 10), r.gfx);
    EXPECT_EQ(vnk::adjustGfxSize(p, 10, 5), (vnk::Point{r.gfx, r.gfx / 2}));
    EXPECT_EQ(vnk::setAttrLinkAdjust(p, 100), r.link);
  }
  // A downscaled portrait phone (global scale 2) draws effect frames at their own size.
  const vnk::VNK small = profile(480, 854, "Android", vnk::Orientation::Portrait);
  ASSERT_EQ(small.GLOBAL_SCALE_X(), 2);
  // The same class in landscape answers 20 for this input, as the 1280x720 row shows.
  EXPECT_EQ(vnk::adjustGfxWidth(small, 10), 10);
  EXPECT_EQ(vnk::adjustGfxHeight(small, 10), 10);
  EXPECT_EQ(vnk::setAttrLinkAdjust(small, 100), 50);
}

TEST(TouchConversion, WindowPixelsToLayerWorld) {
  // 1280x720 with the game layer's scale 1.3 and shift (-30, -90): the screen centre lands on
  // minus the shift divided by the scale.
  const vnk::VNK wide = profile(1280, 720);
  // The pixel is first taken relative to the screen centre, then the shift is removed and the
  // scale divided out: (0 + 30) / 1.3 = 23.08, and for y (0 + 90) / 1.3 = 69.23.
  EXPECT_NEAR(vnk::convertTouchPosX(wide, 640, 1.3, -30), 23.08, 0.01);
  EXPECT_NEAR(vnk::convertTouchPosY(wide, 360, 1.3, -90), 69.23, 0.01);
  EXPECT_NEAR(vnk::convertTouchPosX(wide, 1280, 1.3, -30), 640 / 1.3 + 30 / 1.3, 1e-9);
  // No layer: the plain world of the view, here a 1334x750 phone showing a 568x320 world.
  const vnk::VNK phone = profile(1334, 750, "iOS");
  // The world is centred on 0, so its right edge is 568 / 2 = 284 and its top edge is -320 / 2 =
  // -160.
  EXPECT_NEAR(vnk::convertTouchPosX(phone, 1334), 284, 1e-9);
  EXPECT_NEAR(vnk::convertTouchPosY(phone, 0), -160, 1e-9);
  EXPECT_NEAR(vnk::convertTouchPosX(phone, 667, 1.1, vnk::iPhoneAdjust(phone, -50)), 25 / 1.1, 1e-9);
}

TEST(Geometry, DistancesAnglesAndBoxes) {
  EXPECT_DOUBLE_EQ(vnk::calcDistance(1, 1, 4, 5), 5);
  EXPECT_DOUBLE_EQ(vnk::calcSquaredDistance(1, 1, 4, 5), 25);
  EXPECT_DOUBLE_EQ(vnk::calAngleRotation(0, 0, 0, 10), 90);
  EXPECT_DOUBLE_EQ(vnk::calAngleRotation(0, 0, -1, 0), 180);
  // The sine comes first in the pair and the cosine second.
  const auto [sn, cs] = vnk::calcDirectShoot(90);
  EXPECT_NEAR(sn, 1, 1e-12);
  EXPECT_NEAR(cs, 0, 1e-12);
  const vnk::Point t = vnk::calcTargetPos(90);
  EXPECT_NEAR(t.x, -1, 1e-12);
  EXPECT_NEAR(t.y, 0, 1e-12);
  // Halves go towards positive infinity, so -2.5 gives -2 and not -3.
  EXPECT_EQ(vnk::round(2.5), 3);
  EXPECT_EQ(vnk::round(-2.5), -2);
  EXPECT_DOUBLE_EQ(vnk::round(1.2345, 2), 1.23);
  EXPECT_DOUBLE_EQ(vnk::round(1.235, 1), 1.2);
  // Edges count for the touch box, not for rectangle overlap.
  EXPECT_TRUE(vnk::isTouchAtObjectEx(10, 20, 0, 0, 5, -10));
  // The box is 10 wide and centred on 0, so x = 5 is its last point inside and 5.01 is out.
  EXPECT_FALSE(vnk::isTouchAtObjectEx(10, 20, 0, 0, 5.01, 0));
  EXPECT_TRUE(vnk::collisionRectAngles(0, 0, 10, 10, 9, 9, 10, 10));
  // A shift of 9 still leaves one unit of overlap; a shift of 10 makes the boxes share only an
  // edge.
  EXPECT_FALSE(vnk::collisionRectAngles(0, 0, 10, 10, 10, 0, 10, 10));
  EXPECT_EQ(vnk::getMidPoint(0, 0, 4, -2), (vnk::Point{2, -1}));
}

TEST(Geometry, VelocitiesPowersAndShuffle) {
  // The vector is scaled to the given speed: (3, 4) has length 5, so speed 10 gives 6 and 8, with
  // y negated.
  const vnk::Point up = vnk::calcLinearVelocities({3, 4}, 10, true);
  EXPECT_NEAR(up.x, 6, 1e-12);
  EXPECT_NEAR(up.y, -8, 1e-12);
  const vnk::Point down = vnk::calcLinearVelocities({3, -4}, 10, false);
  EXPECT_NEAR(down.y, 8, 1e-12);
  EXPECT_EQ(vnk::calcLinearVelocities({5, 0}, 2, true), (vnk::Point{2, 0}));
  // A zero vector has no direction, so the answer is zero instead of a division by its length.
  EXPECT_EQ(vnk::calcLinearVelocities({0, 0}, 2, true), (vnk::Point{0, 0}));
  EXPECT_TRUE(vnk::isPowered(8, 2));
  EXPECT_TRUE(vnk::isPowered(2, 2));
  // The exponent must be at least 1, so 1 does not count as a power of 2.
  EXPECT_FALSE(vnk::isPowered(1, 2));
  EXPECT_FALSE(vnk::isPowered(12, 2));
  // The sign follows x.
  EXPECT_NEAR(vnk::calAngleRotation2(0, 1), 0, 1e-9);
  EXPECT_NEAR(vnk::calAngleRotation2(1, 1), -45, 1e-9);
  EXPECT_NEAR(vnk::calAngleRotation2(-1, 1), 45, 1e-9);
  // Broken preconditions raise in every build rather than loop or answer NaN.
  EXPECT_THROW(vnk::isPowered(5, 1), engine::AssertionError);
  EXPECT_THROW(vnk::isPowered(5, 0), engine::AssertionError);
  EXPECT_THROW(vnk::calAngleRotation2(1, 0), engine::AssertionError);
  std::vector<int> v{1, 2, 3};
  std::vector<std::pair<int, int>> draws;
  // Positions are 1-based and filled from the end. With the lowest draw each time, 1 2 3 becomes 3
  // 2 1 after swapping places 3 and 1, then 2 3 1 after swapping places 2 and 1.
  vnk::shuffleArray(v, [&](int lo, int hi) {
    draws.emplace_back(lo, hi);
    return lo;
  });
  EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{1, 3}, {1, 2}}));
  EXPECT_EQ(v, (std::vector<int>{2, 3, 1}));
}

TEST(Formatting, NumbersAndTimes) {
  EXPECT_EQ(vnk::numberToText(3), "3");
  EXPECT_EQ(vnk::numberToText(-0.0), "0");
  EXPECT_EQ(vnk::numberToText(1e15), "1000000000000000");
  EXPECT_EQ(vnk::numberToText(0.1), "0.1");
  // Numbers are written with up to 14 significant digits.
  EXPECT_EQ(vnk::numberToText(1.0 / 3), "0.33333333333333");
  EXPECT_EQ(vnk::commaVvalue(1234567), "1,234,567");
  EXPECT_EQ(vnk::commaVvalue(-1234.5), "-1,234.5");
  EXPECT_EQ(vnk::commaVvalue(123), "123");
  // Only the first number in a text is grouped; the 2000 stays as it is.
  EXPECT_EQ(vnk::commaVvalue("$1000 and 2000"), "$1,000 and 2000");
  EXPECT_EQ(vnk::formatNumber(-1234.5), "-1,234.50");
  EXPECT_EQ(vnk::formatNumber(1234.5, 0), "1,235");
  EXPECT_EQ(vnk::formatNumber(1.999), "2.00");
  EXPECT_EQ(vnk::formatNumber(0.05, 2, "$"), "$0.05");
  // The "()" style replaces the minus sign and encloses the prefix too.
  EXPECT_EQ(vnk::formatNumber(-12, 1, "$", "()"), "($12.0)");
  EXPECT_EQ(vnk::formatNumber(0.00001, 5), "0.00001");
  EXPECT_EQ(vnk::formatTime(3600 + 120 + 5, true), "01:02:05");
  EXPECT_EQ(vnk::formatTime(75, false), "01:15");
  // Object keys are quoted in brackets, array items are numbered from 1, and string values appear
  // without quotes.
  EXPECT_EQ(vnk::dump(engine::Json{{"a", 1}, {"b", {true, "x"}}}), "{['a']1,\n['b']{[1]true,\n[2]x,\n},\n}");
  EXPECT_EQ(vnk::dump(engine::Json(2.5)), "2.5");
  const vnk::TimeComponents c = vnk::timeComponents(7322);
  EXPECT_EQ(c.h, 2);
  EXPECT_EQ(c.m, 2);
  EXPECT_EQ(c.s, 2);
}

}  // namespace
