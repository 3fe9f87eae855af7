/*
 * Runs chains of Animation commands on a display object by stepping a test framework by hand, and
 * checks both where the object ends up and in which step a completion arrives. One step is a
 * sixtieth of a second, so durations turn into exact step counts, with one extra step for the
 * first run after play. Moves are relative and add up, so the final x also tells how many passes
 * really ran. The later cases cover pausing, stopping, replaying, exchanging the action root,
 * releasing, and targets that go away.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FrameworkFixture.h"
#include "cv/display/Animation.h"
#include "cv/display/DisplayObject.h"
#include "engine/action/ActionTree.h"

using cv::Animation;
using cv::PlayContext;

namespace {

// Fixture whose object starts at x 0 and is the target of nearly every animation, so its location
// is the running total of all moves a test has played.
class AnimationTest : public ::testing::Test {
protected:
  // Steps until the predicate holds (at most max steps) and answers the steps taken, or -1.
  template <class P>
  int stepUntil(P done, int max = 600) {
    // The predicate is first asked after a step, so the answer counts the step in which it became
    // true and is at least 1.
    for (int i = 1; i <= max; ++i) {
      t.step();
      if (done()) return i;
    }
    // A chain that never finishes gives -1, which fails both the exact step counts and the
    // greater-than-zero checks instead of hanging the test.
    return -1;
  }

  // The order of these members matters: fw refers into t, and obj is created from fw, so each
  // needs the one above it to be initialized first.
  cvtest::TestFramework t;
  cv::Framework& fw = *t.fw;
  std::shared_ptr<cv::DisplayObject> obj = cv::DisplayObject::create(fw);
};

TEST_F(AnimationTest, InstantChainCompletesAtTheFirstRunOnce) {
  int completions = 0, events = 0;
  auto a = Animation::create(fw, obj);
  a->setLoc(5, 6).setVisible(false).setColor(1, 0, 0, 1);
  a->addEventListener(cv::Event::COMPLETE, [&](cv::Event& e) {
    ++events;
    EXPECT_NE(e.playContext, nullptr);
  });
  a->play([&](Animation&, PlayContext&) { ++completions; });
  // play only starts the chain; even commands without duration wait for the next step, so the
  // callback has not run yet here.
  EXPECT_TRUE(a->isRunning());
  t.step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(events, 1);
  EXPECT_FALSE(a->isRunning());
  EXPECT_EQ(obj->getLoc(), (engine::Vec2{5, 6}));
  EXPECT_FALSE(obj->isVisible());
  // Further steps must not complete the finished chain a second time.
  t.step(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationTest, WaitThenMoveTakesAboutTheirSum) {
  bool done = false;
  auto a = Animation::create(fw, obj, 0.5);
  a->wait(0.2).moveLoc(100, 0);
  a->play([&](Animation&, PlayContext&) { done = true; });
  // The wait is 12 steps and the move 30. A step lost between the two commands would give 44
  // instead of 43.
  int steps = stepUntil([&] { return done; });
  EXPECT_EQ(steps, 1 + 42);  // the first run, then 0.7 s: the tween starts in the step the wait ends
  EXPECT_NEAR(obj->getLoc().x, 100, 1e-9);
}

TEST_F(AnimationTest, ParallelEndsWithItsLongestChildAndStopGivesNoCompletion) {
  auto other = cv::DisplayObject::create(fw);
  auto slow = Animation::create(fw, obj, 1.0);
  slow->moveLoc(10, 0);
  auto quick = Animation::create(fw, other, 0.5);
  quick->moveLoc(10, 0);
  auto parent = Animation::create(fw);
  parent->parallel({slow, quick});
  bool done = false;
  parent->play([&](Animation&, PlayContext&) { done = true; });
  // The 1 s child decides the length; the 0.5 s child ends 30 steps earlier without completing the
  // parent.
  int steps = stepUntil([&] { return done; });
  EXPECT_EQ(steps, 1 + 60);  // the children start in the step the parent reaches them

  // Played again and stopped after 0.2 s: both children stop, nothing completes.
  done = false;
  int events = 0;
  // Added only after the first pass has completed, so the count covers the second pass alone.
  parent->addEventListener(cv::Event::COMPLETE, [&](cv::Event&) { ++events; });
  parent->play([&](Animation&, PlayContext&) { done = true; });
  t.step(12);
  EXPECT_TRUE(slow->isRunning());
  parent->stop();
  EXPECT_FALSE(slow->isRunning());
  EXPECT_FALSE(quick->isRunning());
  const double x = obj->getLoc().x;
  // Two seconds are longer than the slow child's whole move, so a child that survived the stop
  // would show up as a changed x.
  t.step(120);
  EXPECT_FALSE(done);
  EXPECT_EQ(events, 0);
  EXPECT_DOUBLE_EQ(obj->getLoc().x, x);
}

TEST_F(AnimationTest, NestedStagesStartInTheStepTheOneBeforeEnds) {
  // A sequence of a 1 s fade and a 0.5 s move, then a wait and a loop of a 0.25 s move played
  // twice: every stage begins in the step its predecessor ends, so the whole chain takes its
  // summed time plus the first run, 1 + 60 + 30 + 6 + 15 + 15 steps.
  auto fade = Animation::create(fw, obj, 1.0);
  fade->fadeIn();
  auto move = Animation::create(fw, obj, 0.5);
  move->moveLoc(10, 0);
  auto step = Animation::create(fw, obj, 0.25);
  step->moveLoc(1, 0);
  std::vector<int> ends;
  int frame = 0;
  fade->addEventListener(cv::Event::COMPLETE, [&](cv::Event&) { ends.push_back(frame); });
  move->addEventListener(cv::Event::COMPLETE, [&](cv::Event&) { ends.push_back(frame); });
  step->addEventListener(cv::Event::COMPLETE, [&](cv::Event&) { ends.push_back(frame); });
  auto parent = Animation::create(fw);
  // The loop count is the number of repeats after the first pass, so 1 plays the step animation
  // twice.
  parent->sequence({fade, move}).wait(0.1).loop(1, step);
  bool done = false;
  parent->play([&](Animation&, PlayContext&) {
    done = true;
    ends.push_back(frame);
  });
  while (!done && frame < 600) {
    // Counted before stepping, so a listener called inside the step records the number of that
    // same step.
    ++frame;
    t.step();
  }
  // Fade ends at 1 + 60 = 61, move at 91, the first loop pass at 91 + 6 + 15 = 112 and the second
  // at 127. The parent completes in that same step, hence 127 twice.
  EXPECT_EQ(ends, (std::vector<int>{61, 91, 112, 127, 127}));
  EXPECT_NEAR(obj->getLoc().x, 12, 1e-9);
  EXPECT_EQ(obj->getColor(), (engine::Color{1, 1, 1, 1}));
}

// The parent is stopped from inside its own child's completion event, while it is about to go on
// to the next child. The second move must not start, so x stays at 10 rather than 15, and the
// parent's callback stays silent.
TEST_F(AnimationTest, StopFromAChildsCompletionEndsTheSequenceThere) {
  auto first = Animation::create(fw, obj, 0.2);
  first->moveLoc(10, 0);
  auto second = Animation::create(fw, obj, 0.2);
  second->moveLoc(5, 0);
  auto parent = Animation::create(fw);
  parent->sequence({first, second});
  bool done = false;
  first->addEventListener(cv::Event::COMPLETE, [&](cv::Event&) { parent->stop(); });
  parent->play([&](Animation&, PlayContext&) { done = true; });
  t.step(60);
  EXPECT_FALSE(parent->isRunning());
  EXPECT_FALSE(second->isRunning());
  EXPECT_FALSE(done);
  EXPECT_NEAR(obj->getLoc().x, 10, 1e-9);
}

TEST_F(AnimationTest, LoopCountsAndEndless) {
  auto child = Animation::create(fw, obj, 0.1);
  child->moveLoc(1, 0);
  int childPasses = 0;
  child->addEventListener(cv::Event::COMPLETE, [&](cv::Event&) { ++childPasses; });
  auto parent = Animation::create(fw);
  // Two repeats after the first pass make three passes, and the relative moves add up to x 3.
  parent->loop(2, child);
  bool done = false;
  parent->play([&](Animation&, PlayContext&) { done = true; });
  EXPECT_GT(stepUntil([&] { return done; }), 0);
  EXPECT_EQ(childPasses, 3);
  EXPECT_NEAR(obj->getLoc().x, 3, 1e-9);

  auto endless = Animation::create(fw);
  childPasses = 0;
  // A count of -1 repeats until stopped. The child and its listener are reused, which is why the
  // counter is reset first.
  endless->loop(-1, child);
  endless->play();
  // A pass lasts about 6 steps, so 200 steps give roughly 33 passes; the bound of 10 leaves ample
  // room.
  t.step(200);
  EXPECT_GT(childPasses, 10);
  endless->stop();
  EXPECT_FALSE(child->isRunning());
  const int passes = childPasses;
  t.step(60);
  EXPECT_EQ(childPasses, passes);
}

// The second play neither restarts the move nor replaces the first callback: its own callback is
// dropped, and x ends at 10, not 20.
TEST_F(AnimationTest, SecondPlayWhileRunningIsIgnored) {
  int first = 0, second = 0;
  auto a = Animation::create(fw, obj, 0.2);
  a->moveLoc(10, 0);
  a->play([&](Animation&, PlayContext&) { ++first; });
  a->play([&](Animation&, PlayContext&) { ++second; });
  t.step(60);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_NEAR(obj->getLoc().x, 10, 1e-9);
}

TEST_F(AnimationTest, PauseAndResumeContinueWhereTheTweenStood) {
  auto a = Animation::create(fw, obj, 1.0, engine::EaseType::Linear);
  a->moveLoc(60, 0);
  bool done = false;
  a->play([&](Animation&, PlayContext&) { done = true; });
  // The first run plus 30 steps is half of the 1 s linear tween, so x is near 30 when the pause
  // begins.
  t.step(31);
  a->pause();
  const double x = obj->getLoc().x;
  EXPECT_GT(x, 20);
  t.step(100);
  EXPECT_DOUBLE_EQ(obj->getLoc().x, x);
  a->resume();
  EXPECT_GT(stepUntil([&] { return done; }), 0);
  EXPECT_NEAR(obj->getLoc().x, 60, 1e-9);
}

// One way to build an animation that moves the given object by 60 along x, whatever its inner
// structure, so a single test body can check them all.
struct PausedStopCase {
  const char* name;
  std::function<std::shared_ptr<Animation>(cv::Framework&, const std::shared_ptr<cv::DisplayObject>&)> make;
};

// GoogleTest finds this overload by argument type and shows the case's name in failures instead of
// the bytes of the struct.
void PrintTo(const PausedStopCase& c, std::ostream* os) { *os << c.name; }

class PausedThenStoppedTest : public AnimationTest, public ::testing::WithParamInterface<PausedStopCase> {};

// An animation stopped while paused must not carry the pause into its next play, or the replay
// would never reach its end.
TEST_P(PausedThenStoppedTest, PlaysToItsEndWhenPlayedAgain) {
  auto a = GetParam().make(fw, obj);
  a->play();
  t.step(10);
  a->pause();
  a->stop();
  // Takes back whatever the first pass had already moved. Moves are relative, so only a complete
  // replay from 0 ends at 60.
  obj->setLoc(0, 0);
  bool done = false;
  a->play([&](Animation&, PlayContext&) { done = true; });
  EXPECT_GT(stepUntil([&] { return done; }), 0);
  EXPECT_NEAR(obj->getLoc().x, 60, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Animations, PausedThenStoppedTest,
    ::testing::Values(PausedStopCase{"PlainTween",
                                     [](cv::Framework& f, const std::shared_ptr<cv::DisplayObject>& o) {
                                       auto a = Animation::create(f, o, 0.5);
                                       a->moveLoc(60, 0);
                                       return a;
                                     }},
                      PausedStopCase{"ChainStartingWithAWait",
                                     [](cv::Framework& f, const std::shared_ptr<cv::DisplayObject>& o) {
                                       auto a = Animation::create(f, o, 0.5);
                                       // The pause after 10 steps falls inside the 30-step wait,
                                       // so this case covers a paused wait rather than a paused
                                       // tween.
                                       a->wait(0.5).moveLoc(60, 0);
                                       return a;
                                     }},
                      PausedStopCase{"TweenInsideAParallel",
                                     [](cv::Framework& f, const std::shared_ptr<cv::DisplayObject>& o) {
                                       // Here the tween belongs to a child, so pause, stop and
                                       // replay have to reach it through the parent.
                                       auto inner = Animation::create(f, o, 0.5);
                                       inner->moveLoc(60, 0);
                                       auto a = Animation::create(f);
                                       a->parallel({inner});
                                       return a;
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// Swapping the root sets the running actions aside: they stand still while the temporary root is
// stepped and go on after restore.
TEST_F(AnimationTest, RootSwapFreezesAndTheTemporaryRootDrops) {
  auto a = Animation::create(fw, obj, 0.5);
  a->moveLoc(100, 0);
  bool done = false;
  a->play([&](Animation&, PlayContext&) { done = true; });
  t.step(10);
  const double x = obj->getLoc().x;
  auto saved = t.actions.swapRoot();
  t.step(100);
  EXPECT_DOUBLE_EQ(obj->getLoc().x, x);
  EXPECT_FALSE(done);

  // Started during the pause: it runs under the temporary root and is dropped with it.
  auto other = cv::DisplayObject::create(fw);
  auto during = Animation::create(fw, other, 0.5);
  during->moveLoc(100, 0);
  bool duringDone = false;
  during->play([&](Animation&, PlayContext&) { duringDone = true; });
  t.step(5);
  std::weak_ptr<Animation> weakDuring = during;
  // Gives up the test's own reference, so from here only the running action can keep the animation
  // alive.
  during.reset();
  t.actions.restore(saved);
  EXPECT_GT(stepUntil([&] { return done; }), 0);
  t.step(60);
  EXPECT_FALSE(duringDone);
  EXPECT_TRUE(weakDuring.expired());  // nothing keeps it once its root is gone
  EXPECT_NEAR(obj->getLoc().x, 100, 1e-9);
}

TEST_F(AnimationTest, SwapRootActionMovesTheWholePassSoItCompletes) {
  auto saved = t.actions.swapRoot();
  auto a = Animation::create(fw, obj, 0.2);
  a->moveLoc(10, 0).wait(0.1).moveLoc(10, 0);
  bool done = false;
  a->play([&](Animation&, PlayContext&) { done = true; });
  t.step(5);
  // Must come before restore: what still runs under the temporary root is dropped with it. The
  // chain is 5 steps into its first move, so the wait and the second move have to follow to the
  // saved root too, giving x 20.
  a->swapRootAction(saved);
  t.actions.restore(saved);
  EXPECT_GT(stepUntil([&] { return done; }), 0);
  EXPECT_NEAR(obj->getLoc().x, 20, 1e-9);
}

TEST_F(AnimationTest, AutoReleaseReleasesTheParallelChildren) {
  auto c1 = Animation::create(fw, obj, 0.1);
  c1->moveLoc(1, 0);
  auto c2 = Animation::create(fw, obj, 0.1);
  c2->moveLoc(0, 1);
  auto parent = Animation::create(fw);
  // The children are released along with the parent once the pass is over, and the parent's
  // command list is emptied.
  parent->autoRelease().parallel({c1, c2});
  parent->play();
  t.step(30);
  EXPECT_TRUE(parent->isReleased());
  EXPECT_TRUE(c1->isReleased());
  EXPECT_TRUE(c2->isReleased());
  EXPECT_EQ(parent->commandCount(), 0u);
}

TEST_F(AnimationTest, SeekRotCorrectionTable) {
  struct Case {
    double current, requested;
    bool z;
    double expected;
  };
  // The result is the angle equal to the requested one, modulo full turns, that lies nearest the
  // current one: from 350 to 0 gives 360, a turn of 10. Half turns keep the requested sign. With
  // the flag set, one more full turn is added in the direction of travel, so 0 to 90 gives 450, 0
  // to -90 gives -450, and no difference gives 360.
  const Case cases[] = {
      {0, 90, true, 450},    {350, 0, false, 360}, {0, 180, false, 180},  {0, -180, false, -180},
      {10, 350, false, -10}, {0, -90, true, -450}, {720, 10, false, 730}, {0, 0, true, 360},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(Animation::correctSeekAngle(c.current, c.requested, c.z), c.expected)
        << c.current << " -> " << c.requested;
  obj->setRot(0);
  auto a = Animation::create(fw, obj, 0.1);
  a->seekRot(0, 0, 90).play();
  t.step(30);
  EXPECT_DOUBLE_EQ(obj->getRot(), 450);
}

TEST_F(AnimationTest, FadeOutStartsOpaqueWhite) {
  obj->setColor(1, 1, 1, 0.5f);
  auto a = Animation::create(fw, obj, 0.5, engine::EaseType::Linear);
  a->fadeOut();
  a->play();
  // The first run and one of 30 tween steps leave alpha near 0.97. A fade starting from the
  // object's own 0.5 could not exceed 0.9.
  t.step(2);
  EXPECT_GT(obj->getColor().a, 0.9f);
  t.step(60);
  EXPECT_FLOAT_EQ(obj->getColor().a, 0.0f);
}

TEST_F(AnimationTest, DeadTargetsAreSkipped) {
  auto doomed = cv::DisplayObject::create(fw);
  auto a = Animation::create(fw, doomed, 0.2);
  a->moveLoc(10, 0).setLoc(1, 1);
  bool done = false;
  a->play([&](Animation&, PlayContext&) { done = true; });
  t.step(3);
  // Drops the test's reference 3 steps into the 12-step move, with a setLoc still to come; the
  // chain must nevertheless run through to its callback.
  doomed.reset();
  EXPECT_GT(stepUntil([&] { return done; }), 0);
}

}  // namespace
