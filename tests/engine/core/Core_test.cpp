// The simulation loop, the seeded generator, the log sink and the environment record.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Result.h"
#include "engine/core/SimLoop.h"
#include "engine/core/Types.h"
#include "engine/platform/Environment.h"

using namespace engine;

TEST(SimLoop, ManualStepsRunTheHandlerWithTheFixedStep) {
  SimLoop loop;
  int calls = 0;
  loop.setStepHandler([&](double dt) {
    EXPECT_DOUBLE_EQ(dt, 1.0 / 60.0);
    ++calls;
  });
  loop.step(10);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(loop.stepCount(), 10u);
  EXPECT_NEAR(loop.simTime(), 10.0 / 60.0, 1e-12);
}

// A step is about 0.0167 s: 0.01 s is too little, 0.02 s runs one and leaves about 0.0033 s. The
// 0.1 s frame would be worth six steps but runs one.
TEST(SimLoop, AccumulatesPartialFramesWithoutBoostOneStepPerFrame) {
  SimLoop loop;
  EXPECT_EQ(loop.advance(0.01), 0);
  EXPECT_EQ(loop.advance(0.01), 1);  // 0.02 s due
  EXPECT_EQ(loop.advance(0.1), 1);   // without boost a slow frame runs one step; the rest is dropped
  EXPECT_LT(loop.pendingTime(), loop.stepSize());
  EXPECT_EQ(loop.advance(-5.0), 0);
  // A NaN added to the pending time would stay there for good, so it has to count as no time, like
  // the negative frame.
  EXPECT_EQ(loop.advance(std::numeric_limits<double>::quiet_NaN()), 0);
}

// Here 3/60 s is caught up in full, while 0.3 s is worth 18 steps and stops at the limit of 4,
// keeping less than one step pending.
TEST(SimLoop, BoostCatchesUpBoundedAndLongStallDropsTime) {
  SimLoop loop;
  loop.setFlags({true, true, 0.0});
  loop.setMaxStepsPerFrame(4);
  EXPECT_EQ(loop.advance(3.0 / 60.0), 3);
  EXPECT_EQ(loop.advance(0.3), 4);  // bounded catch-up
  EXPECT_LT(loop.pendingTime(), loop.stepSize());
  EXPECT_EQ(loop.advance(30.0), 1);  // a long stall: the missed time is dropped
  EXPECT_LT(loop.pendingTime(), 1e-9);
  // Sixty frames of exactly one step each run sixty steps.
  const auto before = loop.stepCount();
  // Adding 1/60 s again and again rounds, and the loop must neither skip a step nor double one
  // over it.
  for (int i = 0; i < 60; ++i) loop.advance(1.0 / 60.0);
  EXPECT_EQ(loop.stepCount() - before, 60u);
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  Random a(42);
  Random b(42);
  Random c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const auto va = a.nextU64();
    EXPECT_EQ(va, b.nextU64());
    // One differing draw is enough; once found, the short circuit stops drawing from c.
    differs = differs || va != c.nextU64();
  }
  EXPECT_TRUE(differs);
  a.seed(7);
  const double first = a.uniform();
  a.seed(7);
  EXPECT_EQ(a.uniform(), first);
  std::set<std::int64_t> seen;
  // With 1000 draws, missing one of the six values is practically impossible, and the fixed seed
  // makes each run the same.
  for (int i = 0; i < 1000; ++i) {
    const auto v = a.integer(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    seen.insert(v);
    const double u = a.uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(a.integer(5, 5), 5);
  // Reversed bounds give the first argument back.
  EXPECT_EQ(a.integer(5, 1), 5);
  // This range holds 2^64 values, one more than an unsigned 64-bit integer can count, so a size
  // computed in one would wrap to 0.
  a.integer(INT64_MIN, INT64_MAX);  // the full range does not overflow
}

// Level, tag and message are joined by tabs, and a tab inside the message passes unchanged.
// writeParts joins its parts as given and adds no level.
TEST(Log, LinesAreTabSeparatedAndGoToTheReplaceableSink) {
  Log log;
  std::vector<std::string> lines;
  log.setSink([&](std::string_view line) { lines.emplace_back(line); });
  log.warn("SceneManager", "openScene()\tScene transitioning!");
  log.debug("FpsMonitor:onTimer", "FPS:");
  log.writeParts({"[info]", "screenSize:", "1024", "768"});
  EXPECT_EQ(lines, (std::vector<std::string>{"[warn]\tSceneManager\topenScene()\tScene transitioning!",
                                             "[debug]\tFpsMonitor:onTimer\tFPS:", "[info]\tscreenSize:\t1024\t768"}));
  log.setSink(nullptr);  // back to the console, never an empty sink
  log.info("t", "m");
  EXPECT_EQ(lines.size(), 3u);
}

TEST(Environment, LocaleSplitsAndDocumentsFallBackToTheWorkingFolder) {
  Environment env;
  env.setLocale("en_GB.UTF-8");
  EXPECT_EQ(env.languageCode(), "en");
  EXPECT_EQ(env.countryCode(), "GB");
  // A locale without a country must clear the GB left by the one before.
  env.setLocale("fr");
  EXPECT_EQ(env.languageCode(), "fr");
  EXPECT_EQ(env.countryCode(), "");
  env.setLocale("C.UTF-8");
  EXPECT_EQ(env.languageCode(), "");
  EXPECT_EQ(env.documentPath("state-data.json"), std::filesystem::path("state-data.json"));
  env.setDocumentDirectory("/tmp/docs");
  EXPECT_EQ(env.documentPath("state-data.json"), std::filesystem::path("/tmp/docs/state-data.json"));
  Environment detected = Environment::detect("Brindlewick", "/res");
  EXPECT_FALSE(detected.osBrand().empty());
  EXPECT_EQ(detected.horizontalResolution(), 1024);
  EXPECT_EQ(detected.verticalResolution(), 768);
  EXPECT_EQ(detected.resourcePath("images/a.png"), std::filesystem::path("/res/images/a.png"));
}

// The two arguments are the starting now and epoch seconds, and advance moves both by 0.5. The
// bound of 1.0e9 s falls in 2001, so a real wall clock is past it.
TEST(Clock, ManualClockMovesOnlyWhenTold) {
  ManualClock clock(1.0, 1000.0);
  EXPECT_EQ(clock.now(), 1.0);
  clock.advance(0.5);
  EXPECT_EQ(clock.now(), 1.5);
  EXPECT_EQ(clock.epochSeconds(), 1001.5);
  SystemClock real;
  EXPECT_GE(real.now(), 0.0);
  EXPECT_GT(real.epochSeconds(), 1.0e9);
}

TEST(Types, RectAndColourBasics) {
  constexpr Rect r{-1, -2, 3, 4};
  static_assert(r.width() == 4 && r.height() == 6);
  // The far edge belongs to the rectangle: (3, 4) is its corner.
  EXPECT_TRUE(r.contains({3, 4}));
  EXPECT_FALSE(r.contains({3.01, 0}));
  EXPECT_EQ((Rect{3, 4, -1, -2}.normalized()), r);
  // Colours multiply channel by channel, alpha included: 0.5 * 0.5 = 0.25.
  EXPECT_EQ((Color{0.5f, 1, 1, 0.5f} * Color{1, 0.5f, 1, 0.5f}), (Color{0.5f, 0.5f, 1, 0.25f}));
  EXPECT_DOUBLE_EQ((Vec2{3, 4}).length(), 5.0);
}

namespace {
Result<int> half(int n) {
  if (n % 2 != 0) return fail(std::to_string(n) + " is odd");
  return n / 2;
}
Result<> checkPositive(int n) {
  if (n <= 0) return fail("not positive");
  return {};
}
}  // namespace

TEST(ResultType, HoldsTheValueOrTheReasonAndRefusesAValueThatIsNotThere) {
  const auto good = half(8);
  ASSERT_TRUE(good);
  EXPECT_EQ(*good, 4);
  EXPECT_EQ(good.error(), "");
  const auto bad = half(3);
  EXPECT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), "3 is odd");
  EXPECT_EQ(bad.valueOr(-1), -1);
  EXPECT_THROW((void)bad.value(), AssertionError);
  // A string value and a string reason are kept apart.
  Result<std::string> text = std::string("value");
  EXPECT_TRUE(text.ok());
  EXPECT_EQ(text.error(), "");
  // Value and reason are both strings here, so fail() is what marks the reason.
  Result<std::string> failed = fail("reason");
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.valueOr("fallback"), "fallback");
  EXPECT_TRUE(checkPositive(1));
  EXPECT_EQ(checkPositive(0).error(), "not positive");
}
