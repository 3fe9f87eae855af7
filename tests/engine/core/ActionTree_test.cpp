// The action tree: stepping, root swaps (the game's pause), re-parenting and weak handles.
#include <gtest/gtest.h>

#include "ActionTestKit.h"

#include "engine/action/ActionGroup.h"
#include "engine/action/ActionTree.h"
#include "engine/action/Timer.h"
#include "engine/action/Tween.h"

using namespace engine;

using actiontest::Box;
using actiontest::kDt;
using actiontest::steps;

// Thirty frames are 0.5 s, half of the linear tween from 0 to 100, hence 50.
TEST(ActionTree, RootSwapFreezesTimerAndTweenWhichResumeWithTimeLeft) {
  ActionTree tree;
  auto box = std::make_shared<Box>();
  int fired = 0;
  auto timer = Timer::create(1.0);
  timer->setOnEnd([&] { ++fired; });
  tree.start(timer);
  tree.start(Tween::seek(box, {{AttrX, 100.0}}, 1.0, EaseType::Linear));

  steps(tree, 30);
  EXPECT_NEAR(box->getAttr(AttrX), 50.0, 1e-9);

  auto saved = tree.swapRoot();
  // These 600 frames are 10 s; any time leaking into the saved root would finish both actions.
  steps(tree, 600);
  EXPECT_EQ(fired, 0);
  EXPECT_NEAR(box->getAttr(AttrX), 50.0, 1e-9);

  tree.restore(saved);
  // 30 frames before the swap and 29 now make 59, one short of the full second.
  steps(tree, 29);
  EXPECT_EQ(fired, 0);
  steps(tree, 1);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(box->getAttr(AttrX), 100.0, 1e-9);
}

// Sixty frames use 1 s of the 3 and the 600 under the other root don't count, so the remaining 2 s
// take 120 frames: 119 without a call, then one with it.
TEST(ActionTree, ThreeSecondTimerPausedAtOneSecondFiresTwoSecondsAfterResume) {
  ActionTree tree;
  int fired = 0;
  auto timer = Timer::create(3.0);
  timer->setOnEnd([&] { ++fired; });
  tree.start(timer);
  steps(tree, 60);
  auto saved = tree.swapRoot();
  steps(tree, 600);
  tree.restore(saved);
  steps(tree, 119);
  EXPECT_EQ(fired, 0);
  steps(tree, 1);
  EXPECT_EQ(fired, 1);
}

TEST(ActionTree, ActionStartedUnderTemporaryRootNeverCompletesAndCallsNothing) {
  ActionTree tree;
  auto saved = tree.swapRoot();
  int ended = 0;
  int stopped = 0;
  std::weak_ptr<Timer> handle;
  {
    // The shared pointer ends with this block, leaving the tree as the timer's only owner, so the
    // weak handle shows when it dies.
    auto timer = Timer::create(0.5);
    timer->setOnEnd([&] { ++ended; });
    timer->setOnStop([&] { ++stopped; });
    handle = tree.start(timer);
  }
  steps(tree, 10);  // runs under the temporary root, not yet due
  // The returned root is discarded here, so it dies with its timer. That is no stop, so neither
  // callback runs.
  tree.restore(saved);
  steps(tree, 120);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(stopped, 0);
  EXPECT_TRUE(handle.expired());  // dropped with the temporary root
  stopAction(handle);             // a spent handle is harmless
}

TEST(ActionTree, ActionMovedUnderRestoredRootCarriesOn) {
  ActionTree tree;
  auto saved = tree.swapRoot();
  int fired = 0;
  auto timer = Timer::create(0.5);
  timer->setOnEnd([&] { ++fired; });
  std::weak_ptr<Timer> handle = tree.start(timer);
  timer.reset();
  steps(tree, 15);  // 0.25 s under the temporary root
  auto temporary = tree.restore(saved);
  ASSERT_FALSE(handle.expired());  // still held by the temporary root we kept
  // The move must come before temporary.reset(), or the timer would die with its old root. Elapsed
  // time carries over: 15 frames before and 15 after make 0.5 s.
  handle.lock()->attach(tree.root());
  temporary.reset();
  ASSERT_FALSE(handle.expired());
  steps(tree, 14);
  EXPECT_EQ(fired, 0);
  steps(tree, 1);
  EXPECT_EQ(fired, 1);
}

// Each callback starts the next one-frame timer from inside the step, and that one waits for the
// following step, so the recorded passes are 1 to 5. The size check ends the chain.
TEST(ActionTree, SelfRearmingStepTimerFiresOncePerStep) {
  ActionTree tree;
  std::vector<std::uint64_t> firedAt;
  std::function<void()> arm = [&] {
    auto t = Timer::create(kDt);
    t->setOnEnd([&] {
      firedAt.push_back(tree.pass());
      if (firedAt.size() < 5) arm();
    });
    tree.start(t);
  };
  arm();
  steps(tree, 10);
  ASSERT_EQ(firedAt.size(), 5u);
  for (std::size_t i = 0; i < firedAt.size(); ++i) EXPECT_EQ(firedAt[i], i + 1);
}

// Summing 1/60 twelve times in doubles can land a hair off 0.2, yet the timer must fire on frame
// 12, not 13.
TEST(ActionTree, TwelveStepsReachPointTwoSeconds) {
  ActionTree tree;
  int fired = 0;
  auto timer = Timer::create(0.2);
  timer->setOnEnd([&] { ++fired; });
  tree.start(timer);
  steps(tree, 11);
  EXPECT_EQ(fired, 0);
  steps(tree, 1);
  EXPECT_EQ(fired, 1);
}

// Two frames are short of the six that 0.1 s takes, so the stop comes first; the 20 later frames
// would expose a late end.
TEST(ActionTree, StopIsIdempotentAndCancelsCompletion) {
  ActionTree tree;
  int ended = 0;
  int stopped = 0;
  auto timer = Timer::create(0.1);
  timer->setOnEnd([&] { ++ended; });
  timer->setOnStop([&] { ++stopped; });
  std::weak_ptr<Timer> handle = tree.start(timer);
  timer.reset();
  steps(tree, 2);
  stopAction(handle);
  stopAction(handle);
  steps(tree, 20);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(handle.expired());
  stopAction(std::weak_ptr<Action>());
}

// The local pointer keeps the timer alive for the last checks, and the two extra frames would show
// a repeated call.
TEST(ActionTree, FinishedTimerCallsEndThenStopOnce) {
  ActionTree tree;
  std::vector<std::string> calls;
  auto timer = Timer::create(kDt);
  timer->setOnEnd([&] { calls.push_back("end"); });
  timer->setOnStop([&] { calls.push_back("stop"); });
  tree.start(timer);
  steps(tree, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"end", "stop"}));
  EXPECT_TRUE(timer->isDone());
  EXPECT_FALSE(timer->isAttached());
}

TEST(ActionTree, LoopingTimerEndsEverySpanUntilStopped) {
  ActionTree tree;
  auto timer = Timer::create(0.1, TimerMode::Loop);
  int loops = 0;
  timer->setOnEnd([&] { ++loops; });
  tree.start(timer);
  // A span is 6 frames, so 60 frames hold 10; losing a frame per span would give only 8.
  steps(tree, 60);
  EXPECT_EQ(loops, 10);
  timer->stop();
  steps(tree, 60);
  EXPECT_EQ(loops, 10);
}

// Throttle 2 makes each frame count as 2/60 s for the timer below, so its 1 s takes 30 frames.
TEST(ActionTree, ThrottleScalesTimeOfActionAndChildren) {
  ActionTree tree;
  auto group = ActionGroup::create();
  auto timer = Timer::create(1.0);
  int fired = 0;
  timer->setOnEnd([&] { ++fired; });
  group->add(timer);
  group->setThrottle(2.0);
  tree.start(group);
  steps(tree, 29);
  EXPECT_EQ(fired, 0);
  steps(tree, 1);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(group->isDone());  // its last child ended
}

TEST(ActionTree, PausedActionStandsStill) {
  ActionTree tree;
  auto timer = Timer::create(0.5);
  tree.start(timer);
  steps(tree, 10);
  timer->setPaused(true);
  EXPECT_FALSE(timer->isActive());
  // Only 20 frames are left to run, so 100 would finish the timer if the pause let time through.
  steps(tree, 100);
  EXPECT_NEAR(timer->time(), 10 * kDt, 1e-9);
  timer->setPaused(false);
  steps(tree, 20);
  EXPECT_TRUE(timer->isDone());
}

TEST(ActionTree, StoppedActionRestartsFromTheBeginningWhenAttachedAgain) {
  ActionTree tree;
  auto group = ActionGroup::create();
  tree.start(group);
  steps(tree, 1);
  EXPECT_TRUE(group->isDone());  // an empty group ends at once
  int fired = 0;
  auto timer = Timer::create(0.1);
  timer->setOnEnd([&] { ++fired; });
  group->add(timer);
  // Starting the finished group again clears its done state; the timer then takes 6 frames and
  // ends it once more.
  tree.start(group);
  EXPECT_FALSE(group->isDone());
  steps(tree, 6);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(group->isDone());
}

TEST(ActionTree, StoppingAParentStopsItsChildren) {
  ActionTree tree;
  auto group = ActionGroup::create();
  auto a = Timer::create(1.0);
  auto b = Timer::create(2.0);
  int stops = 0;
  a->setOnStop([&] { ++stops; });
  b->setOnStop([&] { ++stops; });
  group->add(a);
  group->add(b);
  tree.start(group);
  // Neither child is near its end, so both stop calls come from the parent.
  steps(tree, 3);
  group->stop();
  EXPECT_EQ(stops, 2);
  EXPECT_TRUE(a->isDone());
  EXPECT_TRUE(b->isDone());
}

TEST(ActionTree, AttachRefusesCycles) {
  ActionTree tree;
  auto parent = ActionGroup::create();
  auto child = ActionGroup::create();
  parent->add(child);
  parent->attach(child);  // would make a cycle: refused
  EXPECT_EQ(child->parent(), parent);
  EXPECT_FALSE(parent->isAttached());
}

TEST(ActionTree, ChildStartedDuringAStepWaitsForTheNextStep) {
  ActionTree tree;
  int childSteps = 0;
  auto starter = Timer::create(kDt);
  starter->setOnEnd([&] {
    auto child = Timer::create(10.0);
    child->setOnStop([] {});
    tree.start(child);
    EXPECT_EQ(child->elapsed(), 0.0);
    // Not a count: -1 only marks that the callback ran.
    childSteps = -1;
  });
  tree.start(starter);
  tree.step(kDt);
  ASSERT_EQ(childSteps, -1);
  ASSERT_EQ(tree.root()->children().size(), 1u);
  EXPECT_EQ(tree.root()->children().front()->elapsed(), 0.0);  // not run in the step that started it
  tree.step(kDt);
  EXPECT_NEAR(tree.root()->children().front()->elapsed(), kDt, 1e-12);
}

TEST(ActionTree, AStoppedRootIsReplacedSoNewActionsStillRun) {
  ActionTree tree;
  tree.root()->stop();
  int fired = 0;
  auto timer = Timer::create(kDt);
  timer->setOnEnd([&] { ++fired; });
  tree.start(timer);
  tree.step(kDt);
  EXPECT_EQ(fired, 1);
}

TEST(ActionTree, ChildAddedToAGroupThatRunsLaterInTheSameStepStillWaits) {
  ActionTree tree;
  auto later = ActionGroup::create();
  later->add(Timer::create(10.0));  // keeps the group busy
  std::shared_ptr<Timer> added;
  auto first = Timer::create(kDt);
  first->setOnEnd([&] {
    added = Timer::create(10.0);
    later->add(added);
  });
  // Start order matters: the group's turn comes after the callback has added to it, within the
  // same step, and the new child must still wait.
  tree.start(first);
  tree.start(later);  // updated after first in each step
  tree.step(kDt);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->elapsed(), 0.0);
  tree.step(kDt);
  EXPECT_NEAR(added->elapsed(), kDt, 1e-12);
}
