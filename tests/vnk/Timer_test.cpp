#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/action/ActionTree.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "vnk/timer/EnginePause.h"
#include "vnk/timer/VNKTimer.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

class TimerTest : public ::testing::Test {
protected:
  TimerTest() {
    log.setSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      tree.step(kStep);
    }
  }

  engine::ActionTree tree;
  engine::ManualClock clock{5.0};
  engine::Log log;
  std::vector<std::string> lines;
  vnk::VNKTimer timers{tree, &clock};
  vnk::EnginePause pause{tree, log};
  int frame = 0;
};

TEST_F(TimerTest, ZeroTimeCallsAtOnceWithoutHandle) {
  std::string got;
  EXPECT_EQ(timers.startTimer(
                0, [&](const std::string& a, int b) { got = a + std::to_string(b); }, "a", 2),
            nullptr);
  EXPECT_EQ(got, "a2");
  EXPECT_THROW(timers.startTimer(0, [] { throw std::runtime_error("boom"); }), std::runtime_error);
  EXPECT_TRUE(tree.root()->children().empty());
}

TEST_F(TimerTest, FiresOnceAfterItsSpanWithStoredArguments) {
  std::vector<int> got;
  vnk::TimerHandle h = timers.startTimer(
      0.5, [&](int v) { got.push_back(v); }, 7);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->id, 5.0);
  EXPECT_TRUE(h->isPending());
  steps(29);
  EXPECT_TRUE(got.empty());
  steps(1);
  EXPECT_EQ(got, std::vector<int>{7});
  EXPECT_FALSE(h->isPending());
  steps(60);
  EXPECT_EQ(got.size(), 1u);
  vnk::VNKTimer::cancelTimer(h);  // spent: harmless
}

TEST_F(TimerTest, CancelledTimerNeverFires) {
  int calls = 0;
  vnk::TimerHandle h = timers.startTimer(2, [&] { ++calls; });
  steps(60);
  vnk::VNKTimer::cancelTimer(h);
  EXPECT_FALSE(h->isPending());
  vnk::VNKTimer::cancelTimer(h);
  vnk::VNKTimer::cancelTimer(nullptr);
  steps(200);
  EXPECT_EQ(calls, 0);
}

TEST_F(TimerTest, RecordIsSpentBeforeItsCallbackAndChainsReArm) {
  std::vector<int> frames;
  vnk::TimerHandle first;
  std::function<void()> tick = [&] {
    frames.push_back(frame);
    if (frames.size() == 1) {
      EXPECT_FALSE(first->isPending());
      vnk::VNKTimer::cancelTimer(first);  // cancelling itself is harmless
    }
    if (frames.size() < 5) timers.startTimer(kStep, tick);
  };
  first = timers.startTimer(kStep, tick);
  steps(10);
  // Once per step, never twice in one step, until the chain stops re-arming.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(TimerTest, PauseFreezesTimersWithTheirRemainingTime) {
  int fired = 0;
  int duringPause = 0;
  timers.startTimer(3, [&] { ++fired; });
  steps(60);  // 1 s
  pause.pauseEngine();
  EXPECT_TRUE(pause.isPaused());
  timers.startTimer(0.5, [&] { ++duringPause; });
  steps(600);  // 10 s paused: the 0.5 s timer fires under the temporary root, the 3 s one stands
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(duringPause, 1);
  timers.startTimer(1, [&] { ++duringPause; });  // started under the temporary root, then dropped
  pause.resumeEngine();
  EXPECT_FALSE(pause.isPaused());
  steps(119);
  EXPECT_EQ(fired, 0);
  steps(1);  // 2 s after the resume
  EXPECT_EQ(fired, 1);
  steps(120);
  EXPECT_EQ(duringPause, 1);
}

TEST_F(TimerTest, TimerMovedUnderTheRestoredRootCarriesOn) {
  // The listener holds only the weak handle, as the banner queue does: what was started during
  // the pause must still be there when the listener runs.
  int fired = 0;
  vnk::TimerHandle h;
  std::shared_ptr<engine::Action> restored;
  pause.setResumeListener([&](const std::shared_ptr<engine::Action>& root) {
    restored = root;
    if (auto engineTimer = h->timer.lock()) engineTimer->attach(root);
  });
  const auto gameRoot = tree.root();
  pause.pauseEngine();
  h = timers.startTimer(1, [&] { ++fired; });
  steps(30);
  pause.resumeEngine();
  EXPECT_EQ(restored, gameRoot);
  steps(30);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, EveryResumeListenerMovesItsOwnTimer) {
  // Two parts of the game (the scene manager, the banner queue) each keep what they started
  // during the pause; registering the second must not silence the first.
  int fired = 0;
  vnk::TimerHandle a;
  vnk::TimerHandle b;
  auto keep = [](const vnk::TimerHandle& h) {
    return [&h](const std::shared_ptr<engine::Action>& root) {
      if (auto engineTimer = h->timer.lock()) engineTimer->attach(root);
    };
  };
  pause.setResumeListener(keep(a));
  pause.addResumeListener(keep(b));
  pause.addResumeListener({});  // an empty listener is ignored
  pause.pauseEngine();
  a = timers.startTimer(1, [&] { ++fired; });
  b = timers.startTimer(1, [&] { ++fired; });
  pause.resumeEngine();
  steps(60);
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, SecondPauseAndStrayResumeChangeNothing) {
  const auto gameRoot = tree.root();
  pause.pauseEngine();
  const auto temporary = tree.root();
  pause.pauseEngine();
  EXPECT_EQ(pause.rememberedRoot(), gameRoot);
  EXPECT_EQ(tree.root(), temporary);

  bool gameFlowPaused = true;
  pause.setPausedFlag([&] { return gameFlowPaused; });
  pause.resumeEngine();
  EXPECT_EQ(tree.root(), gameRoot);
  pause.pauseEngine();  // the game-flow flag says paused: ignored
  EXPECT_EQ(tree.root(), gameRoot);
  EXPECT_FALSE(pause.isPaused());

  lines.clear();
  pause.resumeEngine();
  EXPECT_EQ(tree.root(), gameRoot);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("[warn]\t", 0), 0u);
}

TEST_F(TimerTest, NewThreadRunsUnderTheCurrentRoot) {
  int ran = 0;
  pause.pauseEngine();
  auto co = pause.newThreadWhenPauseEngine([&] { ++ran; });
  EXPECT_TRUE(tree.root()->hasChild(*co.lock()));
  EXPECT_EQ(ran, 0);
  steps(1);
  EXPECT_EQ(ran, 1);
  steps(5);
  EXPECT_EQ(ran, 1);
  // One started under the temporary root and still waiting is dropped by the resume.
  auto waiting = pause.newThreadWhenPauseEngine([&] { ++ran; });
  pause.resumeEngine();
  steps(5);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(waiting.expired());
}

}  // namespace
