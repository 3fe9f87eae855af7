/*
 * Checks the logger, the unique priority queue, and the services driven by the action tree:
 * delayed calls, per-frame loops and the frame-rate monitor. No real clock is involved; the tests
 * push the tree forward by a fixed step, so the frame in which a callback runs is exact. Callbacks
 * write into captured locals that are compared once the steps are done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cv/core/Assert.h"
#include "cv/util/Executors.h"
#include "cv/util/FpsMonitor.h"
#include "cv/util/Logger.h"
#include "cv/util/PriorityQueue.h"
#include "engine/action/ActionTree.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

TEST(LoggerTest, ExactLinesAndSelector) {
  cv::Logger logger;
  std::vector<std::string> lines;
  auto console = logger.CONSOLE_TARGET();
  logger.logTarget = [&](const std::vector<std::string>& parts) {
    std::string line;
    // The target receives the parts unjoined, with the level tag first. The tab goes in front of
    // every part but the first.
    for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? "\t" : "") + parts[i];
    lines.push_back(line);
  };
  logger.warn("SceneManager", "openScene()", "Scene transitioning!");
  logger.info("screenSize:", 1024, 768);
  logger.debug("x", 0.5, true);
  logger.error("e");
  // Switches off this one level; the info line that follows still gets through.
  logger.selector[cv::Logger::LEVEL_WARN] = false;
  logger.warn("dropped");
  logger.info("kept");
  EXPECT_EQ(lines, (std::vector<std::string>{"[warn]\tSceneManager\topenScene()\tScene transitioning!",
                                             "[info]\tscreenSize:\t1024\t768", "[debug]\tx\t0.5\ttrue", "[error]\te",
                                             "[info]\tkept"}));
}

TEST(PriorityQueueTest, OrderUniquenessAndMisses) {
  EXPECT_THROW(cv::PriorityQueue<int>(nullptr), cv::AssertionError);
  // The sign of the difference sets the order, so the smallest number is polled first.
  cv::PriorityQueue<int> q([](int a, int b) { return a - b; });
  EXPECT_FALSE(q.poll().has_value());
  q.push(3);
  q.push(1);
  q.push(2);
  // Equal to a queued element, so it is not added: four pushes give a size of 3.
  q.push(3);
  EXPECT_EQ(q.size(), 3u);
  // Positions count from 1, so 1 is the head and 4 lies past the end of three elements.
  EXPECT_EQ(q.get(1), 1);
  EXPECT_FALSE(q.get(4).has_value());
  EXPECT_FALSE(q.remove(9).has_value());
  EXPECT_EQ(q.size(), 3u);
  EXPECT_EQ(q.poll(), 1);
  EXPECT_EQ(q.poll(), 2);
  EXPECT_EQ(q.poll(), 3);
  EXPECT_FALSE(q.poll().has_value());
}

TEST(ExecutorsTest, FrameCounts) {
  engine::ActionTree tree;
  cv::Executors ex(tree);
  int step = 0;
  std::vector<int> loopCalls, laterAt, later2At, timeAt;
  int n = 0;
  ex.callLoop([&]() {
    loopCalls.push_back(step);
    // Returning true ends the loop, here in its third call.
    return ++n == 3;
  });
  ex.callLater([&]() { laterAt.push_back(step); });
  ex.callLaterFrame(2, [&]() { later2At.push_back(step); });
  ex.callLaterTime(0.1, [&]() { timeAt.push_back(step); });
  // The counter is the variable the callbacks captured, so each of them records the step it ran
  // in.
  for (step = 1; step <= 10; ++step) tree.step(kStep);
  EXPECT_EQ(loopCalls, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(laterAt, (std::vector<int>{1}));
  // A delay of 2 frames fires in step 3, since even callLater without a delay waits for step 1.
  EXPECT_EQ(later2At, (std::vector<int>{3}));
  // 0.1 s at 1/60 s per step is 6 steps.
  EXPECT_EQ(timeAt, (std::vector<int>{6}));
}

TEST(ExecutorsTest, LoopsStandStillWhileTheRootIsSwapped) {
  engine::ActionTree tree;
  cv::Executors ex(tree);
  int calls = 0;
  ex.callLoop([&]() {
    ++calls;
    return false;
  });
  tree.step(kStep);
  // The loop belongs to the old root, so the next two steps drive the new root and leave the count
  // at 1.
  auto old = tree.swapRoot();
  tree.step(kStep);
  tree.step(kStep);
  EXPECT_EQ(calls, 1);
  tree.restore(old);
  tree.step(kStep);
  EXPECT_EQ(calls, 2);
}

TEST(FpsMonitorTest, LogsAndReportsAtEveryLoop) {
  engine::ActionTree tree;
  cv::Logger logger;
  std::vector<std::string> lines;
  logger.logTarget = [&](const std::vector<std::string>& p) { lines.push_back(p[0] + "|" + p[1] + "|" + p[2]); };
  std::vector<double> reported;
  cv::FpsMonitor m(
      tree, logger, [] { return 60.0; }, 0.5, [&](double f) { reported.push_back(f); });
  for (int i = 0; i < 60; ++i) tree.step(kStep);
  EXPECT_TRUE(reported.empty());
  m.play();
  // 61 steps last just over one second: two loops of 0.5 s, with one step to spare for rounding.
  for (int i = 0; i < 61; ++i) tree.step(kStep);
  EXPECT_EQ(reported.size(), 2u);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "[debug]|FpsMonitor:onTimer|FPS:60");
  m.stop();
  for (int i = 0; i < 60; ++i) tree.step(kStep);
  EXPECT_EQ(reported.size(), 2u);
}

}  // namespace
