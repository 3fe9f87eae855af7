/*
 * Checks how finger movements are classed as swipes or flicks. Both trackers follow one finger at
 * a time: a test starts tracking at a point, feeds in later points and then asks whether the
 * movement qualifies. The answer has three states, where no value means that the finger asked
 * about is not the one tracked. Distances scale with the screen through `adjust`, and flick speed
 * is measured on a clock that the test moves by hand, so no result depends on real time.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "support/DeviceProfile.h"
#include "vnk/gesture/VNKFlickTracker.h"
#include "vnk/gesture/VNKGesture.h"

namespace {

// On 480x320 adjust leaves design values unchanged; on 1024x768 it doubles them.
vnk::VNK small() { return testenv::deviceProfile("Linux", 480, 320, vnk::Orientation::Landscape); }
vnk::VNK tablet() { return testenv::deviceProfile("Linux", 1024, 768, vnk::Orientation::Landscape); }

// The 60 down that passes on the small screen fails on the tablet, where it is worth only 30
// design units. Drift is limited too: 31 across still counts as horizontal with 40 up, but not
// with 41.
TEST(VNKGesture, SwipeThresholdsFollowAdjust) {
  struct Row {
    const char* name;
    bool tablet;
    double dx, dy;
    std::optional<bool> vertical, horizontal;
  };
  const Row rows[] = {
      {"60 down 10 across", false, 10, 60, true, false},
      {"10 across only", false, 10, 0, false, false},
      {"25 across", false, 25, 0, false, true},
      {"40 up 31 across", false, 31, -40, false, true},
      {"41 up 31 across", false, 31, -41, false, false},
      {"60 down on a tablet is too short", true, 0, 60, false, false},
      {"100 down on a tablet", true, 10, 100, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const vnk::VNK p = r.tablet ? tablet() : small();
    vnk::VNKGesture g(p);
    // Tracking starts at (100, 100) instead of the origin, so a check that used the raw position
    // in place of the distance moved would fail.
    g.startSwipeGestureTracker(7, 100, 100);
    EXPECT_EQ(g.isVerticalSwipeGesture(7, 100 + r.dx, 100 + r.dy), r.vertical);
    EXPECT_EQ(g.isHorizontalSwipeGesture(7, 100 + r.dx, 100 + r.dy), r.horizontal);
  }
}

TEST(VNKGesture, RecordsDirectionEndAndTracksOneFinger) {
  const vnk::VNK p = small();
  vnk::VNKGesture g(p);
  // Before any tracking starts the answer is no value, which a caller must tell apart from false,
  // meaning a tracked finger that has not swiped.
  EXPECT_EQ(g.isVerticalSwipeGesture(1, 0, 0), std::nullopt);
  g.startSwipeGestureTracker(1, 0, 0);
  g.startSwipeGestureTracker(2, 50, 50);  // a second finger is ignored
  EXPECT_EQ(g.count(), 1);
  EXPECT_EQ(g.getSwipeGesture(2), nullptr);
  EXPECT_EQ(g.isVerticalSwipeGesture(2, 0, 100), std::nullopt);
  g.trackSwipeGesturePoint(1, 0, -30);
  ASSERT_EQ(g.isVerticalSwipeGesture(1, 5, -70), true);
  const vnk::SwipeGesture* s = g.getSwipeGesture(1);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->swipeUp);
  EXPECT_FALSE(s->swipeLeft);
  // Only the one `trackSwipeGesturePoint` call is counted. The question asked at (5, -70) sets the
  // end point without adding to the count.
  EXPECT_EQ(s->swipePointsCount, 1);
  EXPECT_EQ(s->endPoint, (vnk::Point{5, -70}));
  // A later swipe down never clears swipeUp.
  EXPECT_EQ(g.isVerticalSwipeGesture(1, 0, 80), true);
  EXPECT_TRUE(g.getSwipeGesture(1)->swipeUp);
  // Cancelling another finger changes nothing; cancelling this one frees the slot.
  g.cancelSwipeGesture(2);
  EXPECT_EQ(g.count(), 1);
  g.cancelSwipeGesture(1);
  EXPECT_EQ(g.count(), 0);
  g.startSwipeGestureTracker(2, 0, 0);
  EXPECT_NE(g.getSwipeGesture(2), nullptr);
  g.reset();
  EXPECT_EQ(g.getSwipeGesture(2), nullptr);
  EXPECT_EQ(g.count(), 0);
}

// The speed is 100 units / 100 ms = 1 unit per ms. The end time is the clock's reading when the
// question was asked.
TEST(VNKFlickTracker, HundredUnitsInATenthOfASecond) {
  const vnk::VNK p = small();
  engine::ManualClock clock;
  vnk::VNKFlickTracker f(p, clock);
  f.startFlickGestureTracker(3, {0, 0});
  clock.advance(0.1);
  f.trackFlickGestureSwipePoint(3, {0, 100});
  ASSERT_EQ(f.isFlickGesture(3, {0, 100}), true);
  const vnk::FlickGesture* g = f.getFlickGesture(3);
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->confirmed);
  EXPECT_DOUBLE_EQ(g->velocity, 1.0);
  // The coasting distance 250 is capped to adjust(150): 150 ms at 1 unit per ms.
  EXPECT_DOUBLE_EQ(g->extraTime, 0.15);
  EXPECT_DOUBLE_EQ(g->endTime, 0.1);
  EXPECT_EQ(g->endPoint, (vnk::Point{0, 100}));
}

// Distance and speed must both suffice. With no time passed there is no speed to work out, so the
// answer is false however far the finger moved.
TEST(VNKFlickTracker, RejectsSlowShortAndInstantMoves) {
  const vnk::VNK p = small();
  engine::ManualClock clock;
  vnk::VNKFlickTracker f(p, clock);
  // With nothing tracked at all the answer is false, unlike the swipe tracker; asking about a
  // different finger while one is tracked gives no value.
  EXPECT_EQ(f.isFlickGesture(1, {0, 0}), false);  // nothing tracked
  f.startFlickGestureTracker(1, {0, 0});
  EXPECT_EQ(f.isFlickGesture(2, {0, 0}), std::nullopt);
  EXPECT_EQ(f.isFlickGesture(1, {0, 100}), false);  // no time has passed
  clock.advance(0.05);
  EXPECT_EQ(f.isFlickGesture(1, {0, 19}), false);  // below adjust(20)
  clock.advance(0.5);
  EXPECT_EQ(f.isFlickGesture(1, {0, 100}), false);  // 100 units in 0.55 s is too slow
  EXPECT_FALSE(f.getFlickGesture(1)->confirmed);
}

// Each change of direction moves the start point and start time to the turn. The final check then
// covers 100 units in 0.1 s; measured from the first touch it would be 150 units in 1.2 s, far too
// slow.
TEST(VNKFlickTracker, ATurnStartsTheFlickAgain) {
  const vnk::VNK p = small();
  engine::ManualClock clock;
  vnk::VNKFlickTracker f(p, clock);
  f.startFlickGestureTracker(1, {0, 0});
  clock.advance(0.5);
  f.trackFlickGestureSwipePoint(1, {0, -200});  // upwards: starts again here
  EXPECT_TRUE(f.getFlickGesture(1)->flickUp);
  clock.advance(0.5);
  f.trackFlickGestureSwipePoint(1, {0, -300});
  clock.advance(0.1);
  f.trackFlickGestureSwipePoint(1, {0, -250});  // turns down: starts again at the turn
  const vnk::FlickGesture* g = f.getFlickGesture(1);
  EXPECT_FALSE(g->flickUp);
  EXPECT_EQ(g->startPoint, (vnk::Point{0, -250}));
  clock.advance(0.1);
  ASSERT_EQ(f.isFlickGesture(1, {0, -150}), true);
  // Compared with a tolerance because the clock is a sum of steps such as 0.1, which binary
  // floating point cannot hold exactly.
  EXPECT_NEAR(f.getFlickGesture(1)->velocity, 1.0, 1e-9);  // only the 100 units after the turn
}

// Cancelling does not check which finger is meant: cancelling 9 releases the slot held by finger
// 1, and finger 2 can then be tracked. Callers must pass only the finger they mean to end.
TEST(VNKFlickTracker, CancellingAnUntrackedFingerStillLowersTheCount) {
  const vnk::VNK p = small();
  engine::ManualClock clock;
  vnk::VNKFlickTracker f(p, clock);
  f.startFlickGestureTracker(1, {0, 0});
  f.cancelFlickGesture(9);
  EXPECT_EQ(f.count(), 0);
  f.startFlickGestureTracker(2, {5, 5});
  EXPECT_EQ(f.count(), 1);
  EXPECT_NE(f.getFlickGesture(2), nullptr);
}

}  // namespace
