/*
 * Pins the flight model, the view areas and the level checker to numbers worked out by hand. The
 * flight tests place a target where the formula says a gift will be, then fly the shot and look
 * for that target among those reached. The checker tests all begin with one fair level and either
 * expect no problem from it, break it and look for the message, or swap the runner that flies the
 * launches. Messages count trees and targets from 1, while the code indexes them from 0.
 */
#include "levelcheck/LevelChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace game {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// A fair level: one tree with two targets in still air, launches to spare.
DesignLevel baseLevel() {
  // The cases further down edit this level by index and rely on its numbers: target 1 at (200,
  // 60), target 2 at (250, 130), and 4 launches for 2 targets. It must stay free of problems, or
  // the tests that expect a clean report fail.
  DesignLevel level;
  level.shootTimes = 4;
  level.bgItems.push_back({3, 300, -65, 1, 0});
  DesignTree tree{1, 200, 130, 4, {}};
  tree.gifts.push_back({5, 200, 60});
  tree.gifts.push_back({1, 250, 130});
  level.trees.push_back(tree);
  return level;
}

// Matches part of a message, so a test can quote just its start; other problems in the same report
// do not matter.
bool mentions(const LevelReport& report, const std::string& text) {
  return std::any_of(report.problems.begin(), report.problems.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

bool reaches(const FlightResult& r, TargetRef ref) {
  return std::find(r.reached.begin(), r.reached.end(), ref) != r.reached.end();
}

// Power is half the squared drag length, held between 200 and 12000: a drag of 100 gives 5000, one
// of 50 gives 1250, and one of 200 would give 20000 and is cut. Angles run from -180 (straight up)
// to -90 (straight right), and the gift flies away from the finger.
TEST(FlightModelTest, ReadsAimAndPowerFromTheFinger) {
  const FlightModel model;
  struct Case {
    Shot shot;
    double angle, power;
  };
  const Case cases[] = {
      {{-60, 80}, -143.1301, 5000},  // left of and below the barrel: right and up
      {{-30, -40}, -90, 1250},       // above the barrel: clamped to straight right
      {{30, 40}, -180, 1250},        // below and right: clamped to straight up
      {{-5, 5}, -135, 200},          // a short drag gives the smallest power
      {{-200, 0}, -90, 12000},       // a long one the largest
  };
  for (const Case& c : cases) {
    const Aim aim = model.aimOf(c.shot);
    EXPECT_NEAR(aim.angle, c.angle, 1e-3) << c.shot.fingerX << "," << c.shot.fingerY;
    EXPECT_DOUBLE_EQ(aim.power, c.power);
  }
}

TEST(FlightModelTest, GiftsFlyFromTheMuzzleWithHalfThePowerOverTheirMass) {
  const PlayFieldGeometry g;
  const FlightModel model(g);
  // Finger 60 left and 80 below: power 5000, impulse (1500, -2000), velocity (187.5, -250).
  const Shot shot{-60, 80};
  const double a = model.aimOf(shot).angle * kDegree;
  // The muzzle lies 45 units from the barrel's pivot, turned 16 degrees from the aim. At -143.13
  // degrees that is about 16 right of the pivot and 42 above it, as y grows downwards.
  const double mx = g.barrelX - 45 * std::sin(a - 16 * kDegree);
  const double my = g.barrelY + 45 * std::cos(a - 16 * kDegree);
  // Each tick adds windX to the speed, so wind acts as an acceleration of 60 * windX. The speeds
  // are half the power over a mass of 8: 2500 / 8 = 312.5, split 0.6 across and 0.8 up.
  auto at = [&](double t, double windX) {
    // 60 wind ticks a second, the first at the launch.
    return std::pair{mx + 187.5 * t + 0.5 * 60 * windX * t * t, my - 250 * t + 0.5 * g.gravity * t * t};
  };
  auto levelWithTargetAt = [](std::pair<double, double> p, double windX) {
    DesignLevel level;
    level.windX = windX;
    level.trees.push_back({1, 0, 0, 0, {{1, p.first, p.second}}});
    return level;
  };
  // Half a second after its apex the gift falls steeply, so a miss by a few tens of units shows.
  const auto still = at(0.9, 0);
  EXPECT_TRUE(reaches(model.fly(levelWithTargetAt(still, 0), shot, true), {0, 0}));
  // The same shot must miss a target 50 units higher, which shows the hit above is not down to a
  // loose test.
  EXPECT_FALSE(reaches(model.fly(levelWithTargetAt({still.first, still.second - 50}, 0), shot, true), {0, 0}));
  // A tailwind of 3 carries the gift about 73 units further by then.
  const auto windy = at(0.9, 3);
  EXPECT_FALSE(reaches(model.fly(levelWithTargetAt(still, 3), shot, true), {0, 0}));
  EXPECT_TRUE(reaches(model.fly(levelWithTargetAt(windy, 3), shot, true), {0, 0}));
  // With the last argument false the level's wind is ignored, so the still-air point is hit again.
  EXPECT_TRUE(reaches(model.fly(levelWithTargetAt(still, 3), shot, false), {0, 0}));
}

TEST(FlightModelTest, SnowmenHungGiftsAndTheFloorStopALaunch) {
  const FlightModel model;
  // A nearly flat shot to a low target beyond the snowman's place.
  DesignLevel open;
  open.trees.push_back({1, 0, 0, 0, {{1, 60, 215}}});
  Shot hit;
  bool found = false;
  // Searches for a hitting shot instead of fixing one, so small changes to the model do not break
  // the test. The short vertical range keeps the shots shallow.
  for (double fx = -150; fx <= -20 && !found; fx += 1) {
    for (double fy = 0; fy <= 15 && !found; fy += 1) {
      if (reaches(model.fly(open, {fx, fy}, false), {0, 0})) {
        hit = {fx, fy};
        found = true;
      }
    }
  }
  ASSERT_TRUE(found);
  DesignLevel blocked = open;
  // The same shot is flown again, so the snowman is the only thing that can make the difference.
  blocked.obstacles.push_back({1, -60, 180, 100});
  EXPECT_TRUE(model.fly(blocked, hit, false).reached.empty());
  // The floor stops every launch: nothing reaches a target below it.
  DesignLevel low;
  low.trees.push_back({1, 0, 0, 0, {{1, 100, 300}}});
  for (double fx = -150; fx <= -20; fx += 5) {
    for (double fy = 0; fy <= 150; fy += 5) EXPECT_TRUE(model.fly(low, {fx, fy}, false).reached.empty());
  }
}

TEST(ViewAreaTest, EachClassShowsItsWorldThroughTheGameLayer) {
  const std::vector<ViewArea> views = allViewAreas();
  ASSERT_EQ(views.size(), 9u);
  auto find = [&](const std::string& name) {
    // The result is dereferenced at once, so each name in the cases must be in the list.
    return *std::find_if(views.begin(), views.end(), [&](const ViewArea& v) { return v.name == name; });
  };
  struct Case {
    const char* name;
    Rect visible;
    double fingerFactor;
  };
  // For 1280x720, half the width is 640 / 1.3 = 492.31 and the shift is 30 / 1.3 = 23.08, giving
  // -469.23 and 515.38. For 1136x640, half the height is 320 / 1.1 = 290.91 around y = 120, giving
  // -170.91 and 410.91.
  const Case cases[] = {
      {"1024x768", {-512, -384, 512, 384}, 1},
      {"2048x1536", {-512, -384, 512, 384}, 1},
      {"960x640", {-480, -200, 480, 440}, 2},
      {"480x320", {-480, -200, 480, 440}, 2},
      // scale 1.1, not shifted: c / 1.1, then the offset removed and doubled
      {"1136x640", {-516.3636, -170.9091, 516.3636, 410.9091}, 2},
      // scale 1.3, shifted by (-30, -90)
      {"1280x720", {-469.2308, -147.6923, 515.3846, 406.1538}, 1},
      {"1280x800", {-476.9231, -209.2308, 507.6923, 406.1538}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ViewArea v = find(c.name);
    EXPECT_NEAR(v.visible.xMin, c.visible.xMin, 1e-3);
    EXPECT_NEAR(v.visible.yMin, c.visible.yMin, 1e-3);
    EXPECT_NEAR(v.visible.xMax, c.visible.xMax, 1e-3);
    EXPECT_NEAR(v.visible.yMax, c.visible.yMax, 1e-3);
    EXPECT_DOUBLE_EQ(v.fingerFactor, c.fingerFactor);
    EXPECT_EQ(v.hud.size(), 5u);
  }
}

TEST(LevelCheckerTest, AFairLevelPassesAndIsMeasured) {
  const LevelChecker checker(allViewAreas());
  const LevelReport report = checker.check(baseLevel(), 7);
  // The message is built only on failure, when the list has a front element.
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  ASSERT_EQ(report.targets.size(), 2u);
  const FlightModel model;
  for (const TargetReport& t : report.targets) {
    EXPECT_GE(t.hitsWithWind, 6);
    EXPECT_GT(t.hitArea, 0);
    EXPECT_LE(t.minAngle, t.maxAngle);
    EXPECT_LE(t.minPower, t.maxPower);
    // The centre shot is one of the hitting shots.
    EXPECT_TRUE(reaches(model.fly(baseLevel(), t.centreShot, true), t.ref));
  }
  EXPECT_GT(report.difficulty, 0);
}

// Each case breaks a fresh copy of the fair level. A break may cause further problems too, as only
// the expected message is looked for.
TEST(LevelCheckerTest, ReportsEveryBrokenRule) {
  const LevelChecker checker(allViewAreas());
  struct Case {
    const char* expected;
    // A plain function pointer, so the lambdas cannot capture anything.
    void (*breakIt)(DesignLevel&);
  };
  // The two cases outside the visible world keep the target's centre inside the edge, by 5.9 units
  // at y = -165 and by 5 at x = 475, so checking the centre alone would miss them.
  const Case cases[] = {
      {"tree 1 has type 12 (1 to 11)", [](DesignLevel& l) { l.trees[0].type = 12; }},
      {"tree 1 target 2 has colour 8 (1 to 7)", [](DesignLevel& l) { l.trees[0].gifts[1].giftvalue = 8; }},
      {"tree 1 target 1 has colour 0", [](DesignLevel& l) { l.trees[0].gifts[0].giftvalue = 0; }},
      {"obstacle 1 is type 1 id 101; only the snowman",
       [](DesignLevel& l) {
         // The place is a valid one for a snowman; only the id is wrong.
         l.obstacles.push_back({1, 60, 180, 101});
       }},
      {"obstacle 1 is type 2 id 100",
       [](DesignLevel& l) {
         l.obstacles.push_back({2, 60, 180, 100});
       }},
      {"shootTimes 1 is below the 2 targets", [](DesignLevel& l) { l.shootTimes = 1; }},
      {"no target", [](DesignLevel& l) { l.trees[0].gifts.clear(); }},
      {"background item 1 has no frame \"bg-item-9.png\"", [](DesignLevel& l) { l.bgItems[0].type = 9; }},
      {"tree 1 target 1 is outside the visible world on 1136x640",
       [](DesignLevel& l) { l.trees[0].gifts[0].y = -165; }},
      {"tree 1 target 2 is outside the visible world on 960x640", [](DesignLevel& l) { l.trees[0].gifts[1].x = 475; }},
      {"tree 1 target 1 lies under the in-game bar on 1136x640",
       [](DesignLevel& l) {
         l.trees[0].gifts[0] = {5, 100, 0};
       }},
      {"tree 1 target 1 lies in the cannon's hold square",
       [](DesignLevel& l) {
         l.trees[0].gifts[0] = {5, -200, 150};
       }},
      {"tree 1 target 1 overlaps tree 1 target 2",
       [](DesignLevel& l) {
         // About 14 units from target 2, at (250, 130).
         l.trees[0].gifts[0] = {5, 260, 140};
       }},
      {"tree 1 target 2 touches the floor", [](DesignLevel& l) { l.trees[0].gifts[1].y = 270; }},
      {"snowman 1 does not stand on the floor (y must be 180)",
       [](DesignLevel& l) {
         l.obstacles.push_back({1, 60, 150, 100});
       }},
      {"snowman 1 stands in the cannon's hold square",
       [](DesignLevel& l) {
         l.obstacles.push_back({1, -160, 180, 100});
       }},
      {"tree 1 target 2 touches snowman 1",
       [](DesignLevel& l) {
         l.obstacles.push_back({1, 280, 180, 100});
       }},
      {"hidden level has shootTimes 4, below its 2 targets + 3", [](DesignLevel& l) { l.hiddenhint = 1; }},
      {"hidden level has 9 targets (at most 8)",
       [](DesignLevel& l) {
         l.hiddenhint = 1;
         // Seven more make 9 targets, one over the limit.
         for (int k = 0; k < 7; ++k) l.trees[0].gifts.push_back({2, 150.0 + 30 * k, 200});
         // 9 targets + 3, so the launch rule for hidden levels is met and the count alone is at
         // fault.
         l.shootTimes = 12;
       }},
      {"tree 1 runs off the right edge of the view", [](DesignLevel& l) { l.trees[0].x = 420; }},
      {"snowman 1 stands in front of tree 1",
       [](DesignLevel& l) {
         l.obstacles.push_back({1, 130, 180, 100});
       }},
      {"background item 1 draws over the targets of tree 1", [](DesignLevel& l) { l.bgItems[0].priority = 6; }},
      {"tree 1 target 1 cannot be reached in still air",
       [](DesignLevel& l) {
         // Ringed by six targets: once they hold gifts nothing gets through to it.
         for (int k = 0; k < 6; ++k) {
           const double a = k * 60 * kDegree;
           // Points on a circle of 26 at 60 degree steps are also 26 from their neighbours, so the
           // ring has even gaps.
           l.trees[0].gifts.push_back({2, 200 + 26 * std::cos(a), 60 + 26 * std::sin(a)});
         }
         // Enough launches for all 8 targets, so this rule stays out of the way.
         l.shootTimes = 20;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    DesignLevel level = baseLevel();
    c.breakIt(level);
    const LevelReport report = checker.check(level, 12);
    // Guards front(), since the expected message may be absent because nothing was reported at
    // all.
    EXPECT_TRUE(mentions(report, std::string("level 12: ") + c.expected))
        << (report.problems.empty() ? "no problem" : report.problems.front());
  }
}

// A runner standing in for the real game engine: it fills the targets it is told to.
class ScriptedRunner : public ShotRunner {
public:
  explicit ScriptedRunner(std::vector<TargetRef> reached) : reached_(std::move(reached)) {}
  // Ignores the level, the shot and the wind: every launch fills the same targets.
  FlightResult fly(const DesignLevel&, const Shot&, bool) const override { return {reached_}; }

private:
  std::vector<TargetRef> reached_;
};

TEST(LevelCheckerTest, TheLaunchesCanBeFlownByAnotherRunner) {
  const LevelChecker checker(allViewAreas());
  const LevelReport none = checker.check(baseLevel(), 1, ScriptedRunner({}));
  EXPECT_TRUE(mentions(none, "tree 1 target 1 cannot be reached in still air"));
  EXPECT_TRUE(mentions(none, "tree 1 target 2 cannot be reached in still air"));
  // Tree 0, target 1 here is "tree 1 target 2" in the messages.
  const LevelReport second = checker.check(baseLevel(), 1, ScriptedRunner({{0, 1}}));
  EXPECT_TRUE(mentions(second, "tree 1 target 1 cannot be reached"));
  EXPECT_FALSE(mentions(second, "tree 1 target 2 cannot be reached"));
  // Every launch counts as a hit for this target, so the number shows that the checker tries more
  // than 1000 shots.
  EXPECT_GT(second.targets[1].hitsWithWind, 1000);
}

TEST(LevelCheckerTest, TheFileMustHoldEveryLevelOfTheGame) {
  const LevelChecker checker(allViewAreas());
  // Two levels are given where three are asked for; the missing third still gets a report, which
  // carries the problem.
  const std::vector<LevelReport> reports = checker.checkAll(DesignLevelList(2, baseLevel()), 3);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_TRUE(reports[0].problems.empty());
  EXPECT_TRUE(mentions(reports[2], "the file has 2 levels; the game needs 3"));
}

}  // namespace
}  // namespace game
