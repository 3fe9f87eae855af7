// The checker run over the game's real level file: every level valid and fair, and the 50 of
// them a curve that a player feels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "game/level/DesignLevelHelper.h"
#include "engine/platform/Json.h"
#include "levelcheck/LevelChecker.h"
#include "support/TestEnv.h"

namespace game {
namespace {

const std::filesystem::path kSourceRoot = std::filesystem::path(BW_SOURCE_DIR) / "assets/levels";

class DesignLevelsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    auto r = DesignLevelHelper::loadJSONData(kSourceRoot, "design-levels.json");
    ASSERT_TRUE(r.ok()) << r.error();
    levels_ = new DesignLevelList(std::move(*r));
  }
  static void TearDownTestSuite() {
    delete levels_;
    levels_ = nullptr;
  }

  static double meanDifficulty(const std::vector<LevelReport>& reports, int first, int last) {
    double sum = 0;
    for (int n = first; n <= last; ++n) sum += reports[static_cast<std::size_t>(n - 1)].difficulty;
    return sum / (last - first + 1);
  }
  static std::size_t targets(const DesignLevel& l) {
    std::size_t n = 0;
    for (const DesignTree& t : l.trees) n += t.gifts.size();
    return n;
  }
  static std::set<int> colours(const DesignLevel& l) {
    std::set<int> c;
    for (const DesignTree& t : l.trees) {
      for (const DesignTarget& g : t.gifts) c.insert(g.giftvalue);
    }
    return c;
  }

  static DesignLevelList* levels_;
};

DesignLevelList* DesignLevelsTest::levels_ = nullptr;

// The costly part, the flights of every level, runs once in this one test.
TEST_F(DesignLevelsTest, EveryLevelIsValidAndFairAndEachTenAreHarder) {
  ASSERT_EQ(levels_->size(), 50u);
  const std::vector<LevelReport> reports = LevelChecker(allViewAreas()).checkAll(*levels_);
  ASSERT_EQ(reports.size(), 50u);
  std::ostringstream curve;
  for (const LevelReport& r : reports) {
    for (const std::string& p : r.problems) ADD_FAILURE() << p;
    curve << r.level << ":" << static_cast<int>(r.difficulty + 0.5) << " ";
  }
  std::cout << "difficulty by level: " << curve.str() << "\n";
  // No level is less than half as hard as the one before it.
  for (std::size_t i = 1; i < reports.size(); ++i) {
    EXPECT_GE(reports[i].difficulty, 0.5 * reports[i - 1].difficulty)
        << "level " << i + 1 << " is much easier than level " << i;
  }
  // Each stretch of ten is harder than the one before, and the last ten ask the most.
  for (int first = 11; first <= 41; first += 10) {
    EXPECT_GT(meanDifficulty(reports, first, first + 9), meanDifficulty(reports, first - 10, first - 1)) << first;
  }
}

TEST_F(DesignLevelsTest, TheLevelsGrowFromCalmToCrowded) {
  ASSERT_EQ(levels_->size(), 50u);
  const DesignLevelList& l = *levels_;
  // Levels 1 to 3: one tree, few colours, calm air, nothing in the way.
  for (int n = 1; n <= 3; ++n) {
    const DesignLevel& level = l[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(level.trees.size(), 1u) << n;
    EXPECT_LE(colours(level).size(), 2u) << n;
    EXPECT_EQ(level.windX, 0) << n;
    EXPECT_EQ(level.windY, 0) << n;
    EXPECT_TRUE(level.obstacles.empty()) << n;
  }
  // Each block of ten brings something the one before did not: wind from level 4 on, snowmen
  // from 11, five preview dots from 21 (the game's own rule), hidden colours from 31, and from 41
  // levels with no launch to spare.
  int snowmen = 0;
  int hidden = 0;
  for (int n = 1; n <= 50; ++n) {
    const DesignLevel& level = l[static_cast<std::size_t>(n - 1)];
    if (n >= 4) {
      EXPECT_TRUE(level.windX != 0 || level.windY != 0) << n;
    }
    if (n <= 10) {
      EXPECT_TRUE(level.obstacles.empty()) << n;
    }
    if (n <= 30) {
      EXPECT_EQ(level.hiddenhint, 0) << n;
    }
    snowmen += level.obstacles.empty() ? 0 : 1;
    hidden += level.hiddenhint > 0 ? 1 : 0;
  }
  const auto any = [&](int first, int last, const auto& has) {
    for (int n = first; n <= last; ++n)
      if (has(l[static_cast<std::size_t>(n - 1)])) return true;
    return false;
  };
  EXPECT_TRUE(any(11, 20, [](const DesignLevel& d) { return !d.obstacles.empty(); }));
  EXPECT_TRUE(any(31, 40, [](const DesignLevel& d) { return d.hiddenhint > 0; }));
  EXPECT_TRUE(any(41, 50, [](const DesignLevel& d) { return d.shootTimes == static_cast<int>(targets(d)); }));
  // Snowmen stand only where they cost no shot its fairness, beside or behind the trees.
  EXPECT_GE(snowmen, 25);
  EXPECT_GE(hidden, 6);
  EXPECT_LE(hidden, 15);
  double lastTenTargets = 0;
  double firstTenTargets = 0;
  for (int i = 0; i < 10; ++i) {
    firstTenTargets += static_cast<double>(targets(l[static_cast<std::size_t>(i)]));
    lastTenTargets += static_cast<double>(targets(l[static_cast<std::size_t>(40 + i)]));
    EXPECT_GE(colours(l[static_cast<std::size_t>(40 + i)]).size(), 5u) << 41 + i;
  }
  EXPECT_GT(lastTenTargets, 1.5 * firstTenTargets);
  // The wind grows: each stretch of ten blows harder on average than the one before.
  auto meanWind = [&](int first) {
    double sum = 0;
    for (int n = first; n < first + 10; ++n) {
      const DesignLevel& level = l[static_cast<std::size_t>(n - 1)];
      sum += std::hypot(level.windX, level.windY);
    }
    return sum / 10;
  };
  for (int first = 11; first <= 41; first += 10) EXPECT_GT(meanWind(first), meanWind(first - 10)) << first;
}

// Launches to spare (the allowance beyond one a target) fall from three on the first ten levels to
// none or one on the last ten; a level of hidden colours keeps three, as its first shots are blind.
TEST_F(DesignLevelsTest, FewerLaunchesAreSpareFromBlockToBlock) {
  ASSERT_EQ(levels_->size(), 50u);
  struct Range {
    int least, most;
  };
  const Range byBlock[] = {{3, 3}, {2, 3}, {2, 2}, {1, 2}, {0, 1}};
  for (int n = 1; n <= 50; ++n) {
    const DesignLevel& level = (*levels_)[static_cast<std::size_t>(n - 1)];
    const int spare = level.shootTimes - static_cast<int>(targets(level));
    const Range r = level.hiddenhint > 0 ? Range{3, 3} : byBlock[(n - 1) / 10];
    EXPECT_GE(spare, r.least) << "level " << n;
    EXPECT_LE(spare, r.most) << "level " << n;
  }
}

TEST_F(DesignLevelsTest, TheSceneryChangesFromLevelToLevel) {
  const DesignLevelList& l = *levels_;
  std::set<int> used;
  for (std::size_t i = 0; i < l.size(); ++i) {
    std::set<int> items;
    for (const DesignBgItem& b : l[i].bgItems) items.insert(b.type);
    used.insert(items.begin(), items.end());
    EXPECT_FALSE(items.empty()) << i + 1;
    if (i > 0) {
      std::set<int> before;
      for (const DesignBgItem& b : l[i - 1].bgItems) before.insert(b.type);
      EXPECT_NE(items, before) << "levels " << i << " and " << i + 1 << " show the same decorations";
    }
  }
  EXPECT_EQ(used, bgItemTypes());
  // Every level has a layout of its own: a level that differs only in wind or colours is a repeat.
  std::set<std::vector<std::tuple<int, double, double>>> layouts;
  for (std::size_t i = 0; i < l.size(); ++i) {
    std::vector<std::tuple<int, double, double>> layout;
    for (const DesignTree& t : l[i].trees) {
      layout.emplace_back(t.type, t.x, t.y);
      for (const DesignTarget& g : t.gifts) layout.emplace_back(0, g.x, g.y);
    }
    for (const DesignObstacle& o : l[i].obstacles) layout.emplace_back(-1, o.x, o.y);
    EXPECT_TRUE(layouts.insert(layout).second) << "level " << i + 1 << " repeats the layout of an earlier level";
  }
}

TEST_F(DesignLevelsTest, TheBuiltCopyIsTheSource) {
  const std::filesystem::path built = testenv::resourceDir() / DesignLevelHelper::LEVEL_FILE;
  if (!std::filesystem::exists(built)) GTEST_SKIP() << "resources not built";
  EXPECT_EQ(testenv::readFile(built), testenv::readFile(kSourceRoot / "design-levels.json"));
}

TEST_F(DesignLevelsTest, EveryDecorationHasItsFrameInTheBuiltGameAtlas) {
  const std::filesystem::path dir = testenv::resourceDir() / "images/game-assets";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "game atlas not built";
  std::string descriptions;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".json") descriptions += testenv::readFile(entry.path());
  }
  if (descriptions.empty()) GTEST_SKIP() << "game atlas has no description";
  for (int type : bgItemTypes()) {
    EXPECT_NE(descriptions.find("\"" + bgItemFrameName(type) + "\""), std::string::npos) << bgItemFrameName(type);
  }
}

TEST_F(DesignLevelsTest, TheCheckerMeasuresWithTheBuiltFrameSizes) {
  // One @2x pixel is one design unit on the 1024x768 class.
  const std::filesystem::path file = testenv::resourceDir() / "images/game-assets/game-assets@2x.json";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "game atlas not built";
  const engine::Result<engine::Json> json = engine::loadJsonFile(file);
  ASSERT_TRUE(json.ok()) << json.error();
  auto sizeOf = [&](const std::string& name) -> std::pair<double, double> {
    for (const engine::Json& f : json->at("frames")) {
      if (f.value("name", "") == name) {
        return {f.at("spriteSourceSize").at("width").get<double>(),
                f.at("spriteSourceSize").at("height").get<double>()};
      }
    }
    ADD_FAILURE() << name << " is missing";
    return {0, 0};
  };
  const PlayFieldGeometry g;
  for (const char* colour : {"blue", "green", "light-blue", "orange", "red", "violet", "yellow"}) {
    EXPECT_EQ(sizeOf(std::string("target-") + colour + ".png").first, 2 * g.targetRadius) << colour;
  }
  EXPECT_DOUBLE_EQ(sizeOf("5-BLUE.png").first * 0.6 / 2, g.giftRadius);
  EXPECT_DOUBLE_EQ(sizeOf("5-BLUE.png").first * 0.6 / 2, g.hungGiftHalfSize);
  for (int type = 1; type <= 11; ++type) {
    const std::string frame =
        type <= 5 ? "xmas-tree-" + std::to_string(type) : "xmas-back-tree-" + std::to_string(type - 5);
    EXPECT_DOUBLE_EQ(sizeOf(frame + ".png").first * 0.6, treeDrawnWidth(type)) << frame;
  }
  EXPECT_EQ(sizeOf("snow-man.png"), std::make_pair(2 * g.snowmanHalfWidth, 2 * g.snowmanHalfHeight));
}

}  // namespace
}  // namespace game
