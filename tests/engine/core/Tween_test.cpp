// Tweens, ease curves, step curves, groups and coroutines driven through the action tree.
#include <gtest/gtest.h>

#include "ActionTestKit.h"

#include <stdexcept>

#include "engine/action/ActionGroup.h"
#include "engine/action/ActionTree.h"
#include "engine/action/Coroutine.h"
#include "engine/action/Ease.h"
#include "engine/action/StepCurve.h"
#include "engine/action/Timer.h"
#include "engine/action/Tween.h"

using namespace engine;

using actiontest::Box;
using actiontest::kDt;
using actiontest::steps;

TEST(Ease, EveryCurveRunsFromZeroToOneAndStaysInRange) {
  // The loop relies on Flat being the last enumerator and on values running from 0 without gaps. A
  // curve added after Flat would not be tested.
  for (int i = 0; i <= static_cast<int>(EaseType::Flat); ++i) {
    const auto type = static_cast<EaseType>(i);
    EXPECT_EQ(ease(type, 0.0), 0.0) << i;
    EXPECT_EQ(ease(type, 1.0), 1.0) << i;
    EXPECT_EQ(ease(type, -1.0), 0.0) << i;
    EXPECT_EQ(ease(type, 2.0), 1.0) << i;
    double last = 0.0;
    for (double t = 0.05; t < 1.0; t += 0.05) {
      const double v = ease(type, t);
      // The 1e-12 allows for rounding where a curve is nearly level.
      EXPECT_GE(v, last - 1e-12) << i << " at " << t;  // never runs backwards
      EXPECT_LE(v, 1.0) << i;
      last = v;
    }
  }
  EXPECT_LT(ease(EaseType::EaseIn, 0.5), 0.5);
  EXPECT_GT(ease(EaseType::EaseOut, 0.5), 0.5);
  EXPECT_LT(ease(EaseType::SharpEaseIn, 0.5), ease(EaseType::EaseIn, 0.5));
  EXPECT_GT(ease(EaseType::SoftEaseIn, 0.5), ease(EaseType::EaseIn, 0.5));
  EXPECT_NEAR(ease(EaseType::Smooth, 0.5), 0.5, 1e-12);
}

TEST(Tween, SeekCapturesStartValueOnFirstStep) {
  ActionTree tree;
  auto box = std::make_shared<Box>();
  box->setAttr(AttrX, 10.0);
  auto tween = Tween::seek(box, {{AttrX, 20.0}, {AttrY, -4.0}}, 0.5, EaseType::Linear);
  tree.start(tween);
  box->setAttr(AttrX, 0.0);  // changed after start, before the first step: the tween starts from here
  // Thirty steps make up the 0.5 s, so one step is 1/60 s and this is the halfway point. Starting
  // from 0, X reaches 10; had the tween kept the value from before start, 10, it would be at 15.
  steps(tree, 15);
  EXPECT_NEAR(box->getAttr(AttrX), 10.0, 1e-9);
  EXPECT_NEAR(box->getAttr(AttrY), -2.0, 1e-9);
  steps(tree, 15);
  EXPECT_DOUBLE_EQ(box->getAttr(AttrX), 20.0);
  EXPECT_DOUBLE_EQ(box->getAttr(AttrY), -4.0);
  EXPECT_TRUE(tween->isDone());
}

TEST(Tween, MovesOnOneAttributeCompose) {
  ActionTree tree;
  auto box = std::make_shared<Box>();
  box->setAttr(AttrRotation, 5.0);
  // move takes distances, where seek takes end values. Each tween adds only its own change since
  // the last step, so several can share one attribute. After 0.5 s the first has added half of 90
  // and the second all of -30: 5 + 45 - 30 = 20.
  tree.start(Tween::move(box, {{AttrRotation, 90.0}}, 1.0, EaseType::Smooth));
  tree.start(Tween::move(box, {{AttrRotation, -30.0}}, 0.5, EaseType::EaseIn));
  steps(tree, 30);
  EXPECT_NEAR(box->getAttr(AttrRotation), 5.0 + 45.0 - 30.0, 1e-9);
  box->setAttr(AttrRotation, box->getAttr(AttrRotation) + 100.0);  // someone else moves it too
  // The outside change of 100 survives because no tween writes an absolute value. The end is 5 +
  // 90 - 30 + 100 = 165.
  steps(tree, 30);
  EXPECT_NEAR(box->getAttr(AttrRotation), 5.0 + 90.0 - 30.0 + 100.0, 1e-9);
}

TEST(Tween, DeadTargetIsSkippedButTimeStillRuns) {
  ActionTree tree;
  auto box = std::make_shared<Box>();
  auto group = ActionGroup::create();
  group->add(Tween::seek(box, {{AttrX, 1.0}}, 0.25));
  tree.start(group);
  steps(tree, 3);
  box.reset();
  // The tween lasts 0.25 s, or 15 steps. After 3 + 11 = 14 it must still be running although its
  // target is gone, and the 15th ends it and its group. Ending early would shorten whatever waits
  // on the group.
  steps(tree, 11);
  EXPECT_FALSE(group->isDone());
  steps(tree, 1);
  EXPECT_TRUE(group->isDone());
}

TEST(Tween, ZeroDurationJumpsOnFirstStep) {
  ActionTree tree;
  auto box = std::make_shared<Box>();
  tree.start(Tween::seek(box, {{AttrColorA, 0.0}}, 0.0));
  box->setAttr(AttrColorA, 1.0);
  tree.step(kDt);
  EXPECT_EQ(box->getAttr(AttrColorA), 0.0);
}

TEST(StepCurve, StepsAndInterpolatesBetweenKeys) {
  auto box = std::make_shared<Box>();
  // The keys are given out of order on purpose; lookups must go by time. Before the first key the
  // first value holds, exactly on a key the new value already counts, and after the last key its
  // value stays.
  auto stepped = StepCurve::create(box, AttrDeckIndex, {{0.2, 3}, {0.0, 1}, {0.1, 2}});
  EXPECT_EQ(stepped->valueAt(-1.0), 1.0);
  EXPECT_EQ(stepped->valueAt(0.0), 1.0);
  EXPECT_EQ(stepped->valueAt(0.15), 2.0);
  EXPECT_EQ(stepped->valueAt(0.1), 2.0);
  EXPECT_EQ(stepped->valueAt(9.0), 3.0);
  auto linear = StepCurve::create(box, AttrX, {{0.0, 0.0}, {1.0, 10.0}}, CurveMode::Linear);
  EXPECT_NEAR(linear->valueAt(0.25), 2.5, 1e-12);
}

TEST(StepCurve, LoopingFramesRunInTheBackground) {
  ActionTree tree;
  auto box = std::make_shared<Box>();
  // Three frames of 0.1 s each, looping (the deck index of a sprite sheet).
  auto curve = StepCurve::create(box, AttrDeckIndex, {{0.0, 1}, {0.1, 2}, {0.2, 3}}, CurveMode::Step, TimerMode::Loop);
  // The last key lies at 0.2, and without a longer span a curve ends at its last key, as the test
  // below shows. The span of 0.3 gives the third frame its 0.1 s before the loop returns.
  curve->setSpan(0.3);
  tree.start(curve);
  std::vector<int> seen;
  for (int i = 0; i < 40; ++i) {
    tree.step(kDt);
    // Each sample falls one step past a frame change (1/60, 7/60, 13/60 s and so on), so rounding
    // at the change itself cannot upset the result.
    if (i % 6 == 0) seen.push_back(static_cast<int>(box->getAttr(AttrDeckIndex)));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_FALSE(curve->isDone());
}

TEST(StepCurve, OnceEndsOnLastKey) {
  ActionTree tree;
  auto box = std::make_shared<Box>();
  auto curve = StepCurve::create(box, AttrDeckIndex, {{0.0, 4}, {0.1, 5}});
  tree.start(curve);
  steps(tree, 6);
  EXPECT_EQ(box->getAttr(AttrDeckIndex), 5.0);
  EXPECT_TRUE(curve->isDone());
}

TEST(Coroutine, StepFunctionRunsOncePerStepUntilDone) {
  ActionTree tree;
  std::vector<std::uint64_t> calls;
  // The function answers true when it is finished. It is then not called again and leaves the
  // tree, so six steps give only three calls.
  tree.start(Coroutine::create([&] {
    calls.push_back(tree.pass());
    return calls.size() == 3;
  }));
  steps(tree, 6);
  EXPECT_EQ(calls, (std::vector<std::uint64_t>{1, 2, 3}));
  EXPECT_TRUE(tree.root()->children().empty());
}

namespace {

// The awaited action is copied into the coroutine, but log is a reference and must outlive it.
// Yielding NextFrame resumes on the next step; yielding an action resumes once that action has
// ended.
CoScript waitThenMark(std::weak_ptr<Action> awaited, std::vector<std::string>& log) {
  log.push_back("begin");
  co_yield NextFrame{};
  log.push_back("frame");
  co_yield awaited;
  log.push_back("after");
}

CoScript throwing() {
  co_yield NextFrame{};
  throw std::runtime_error("boom");
}

}  // namespace

TEST(Coroutine, ScriptWaitsForFramesAndForActions) {
  ActionTree tree;
  std::vector<std::string> log;
  auto timer = Timer::create(0.1);
  tree.start(timer);
  auto co = Coroutine::create(waitThenMark(timer, log));
  tree.start(co);
  tree.step(kDt);
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  tree.step(kDt);
  EXPECT_EQ(log.size(), 2u);
  // This makes five steps, and the 0.1 s timer needs six. The two steps that follow cover its end
  // and the script's resumption.
  steps(tree, 3);
  EXPECT_EQ(log.size(), 2u);  // the timer has not ended yet
  steps(tree, 2);
  EXPECT_EQ(log.back(), "after");
  EXPECT_TRUE(co->isDone());
}

TEST(Coroutine, FrozenByRootSwapAndDroppedWithoutRunning) {
  ActionTree tree;
  std::vector<std::string> log;
  auto saved = tree.swapRoot();
  tree.start(Coroutine::create(waitThenMark(std::weak_ptr<Action>(), log)));
  // The coroutine hangs under the temporary root and is dropped before any step. The empty log
  // also shows that neither creating nor starting a script runs its body.
  tree.restore(saved);  // the temporary root and the coroutine frame go away
  steps(tree, 5);
  EXPECT_TRUE(log.empty());
}

TEST(Coroutine, ErrorReachesTheStepperAndTheBodyIsNotResumedAgain) {
  ActionTree tree;
  auto co = Coroutine::create(throwing());
  tree.start(co);
  tree.step(kDt);
  EXPECT_THROW(tree.step(kDt), std::runtime_error);
  // Resuming a coroutine that ended by an exception is undefined behaviour, so it must count as
  // done from the moment it throws.
  EXPECT_NO_THROW(steps(tree, 3));
  EXPECT_TRUE(co->isDone());
}
