/*
 * Builds level files as JSON text, parses them with DesignLevelHelper and compares the resulting
 * records with hand-computed numbers. oneLevel and file compose the text, parseOk turns it into a
 * DesignLevelList, and a helper made for a device profile converts one level of that list on
 * request. Parsing needs no device profile, so one list can serve several view sizes. Reading from
 * disk is tested in a temporary directory, and the last test damages a valid level in one place
 * per case and checks the error text.
 */
#include "game/level/DesignLevelHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "support/DeviceProfile.h"
#include "support/TestEnv.h"

namespace game {
namespace {

// One level with a tree at (-300, 100) holding a target at (40, -20), a snowman at (50, 180)
// and a decoration at (10, 20).
std::string oneLevel(const std::string& hiddenhint = "0",
                     const std::string& obstacles = R"([{"type": 1, "x": 50, "y": 180, "id": 100}])") {
  // Both arguments are pasted in as raw JSON, so "0.5" becomes a number, not a string. The refusal
  // test searches this text for exact fragments, so a change to its spacing or key order has to be
  // matched there.
  return R"({"windX": 1.5, "windY": -0.5, "shootTimes": 4, "hiddenhint": )" + hiddenhint +
         R"(, "bgItems": [{"type": 3, "x": 10, "y": 20, "priority": 1, "rotZ": 12}], "obstacles": )" + obstacles +
         R"(, "trees": [{"type": 2, "x": -300, "y": 100, "priority": 4, "gifts": [{"giftvalue": 5, "x": 40, "y": -20}]}]})";
}

// The caller puts the commas between levels. Nothing is checked here, which lets a test pass a
// bare 3 as a level.
std::string file(const std::string& levels) { return R"({"node": [)" + levels + "]}"; }

// A failed parse is recorded as a test failure and an empty list is returned. EXPECT is used
// because ASSERT cannot appear in a function that returns a value.
DesignLevelList parseOk(const std::string& text) {
  // The second argument only labels error messages here; the JSON comes from the text.
  const auto r = DesignLevelHelper::parse(text, "levels.json");
  EXPECT_TRUE(r.ok()) << r.error();
  return r.valueOr(DesignLevelList{});
}

TEST(DesignLevelHelperTest, ConvertsPositionsForTheViewClass) {
  const DesignLevelList levels = parseOk(file(oneLevel()));
  struct Case {
    int w, h;
    double treeX, treeY, giftX, giftY, snowX, snowY, itemX, itemY;
  };
  // Halving comes before the offset, and the offset itself is not halved. At 960x640 the tree's y
  // is 100 / 2 - 60 = -10, the target's is -20 / 2 - 60 = -70, and the decoration's is 20 / 2 - 37
  // / 2 = -8.5.
  const Case cases[] = {
      // 1024x768: no halving, GAME_OFFSET_Y 0, BG_OFFSET_Y -10 (decorations move by half of it).
      {1024, 768, -300, 100, 40, -20, 50, 180, 10, 15},
      // 960x640: halved, GAME_OFFSET_Y -60, BG_OFFSET_Y -37.
      {960, 640, -150, -10, 20, -70, 25, 30, 5, -8.5},
      // 1280x720: not halved, GAME_OFFSET_Y -60, BG_OFFSET_Y -120.
      {1280, 720, -300, 40, 40, -80, 50, 120, 10, -40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const DesignLevelHelper helper(testenv::iosProfile(c.w, c.h));
    const LevelRecord r = helper.getWorldDataAtLevel(levels, 1).value();
    // This has to stop the test on a wrong count, because trees[0] below is an unchecked access.
    ASSERT_EQ(r.trees.size(), 1u);
    EXPECT_DOUBLE_EQ(r.trees[0].x, c.treeX);
    EXPECT_DOUBLE_EQ(r.trees[0].y, c.treeY);
    EXPECT_DOUBLE_EQ(r.trees[0].gifts.at(0).x, c.giftX);
    EXPECT_DOUBLE_EQ(r.trees[0].gifts.at(0).y, c.giftY);
    EXPECT_DOUBLE_EQ(r.obstacles.at(0).x, c.snowX);
    EXPECT_DOUBLE_EQ(r.obstacles.at(0).y, c.snowY);
    EXPECT_DOUBLE_EQ(r.bgItems.at(0).x, c.itemX);
    EXPECT_DOUBLE_EQ(r.bgItems.at(0).y, c.itemY);
    // Everything else is copied: the wind is never adjusted here.
    EXPECT_EQ(r.wind, (LevelWind{1.5, -0.5}));
    EXPECT_EQ(r.shootTimes, 4);
    EXPECT_EQ(r.trees[0].treeType, 2);
    EXPECT_EQ(r.trees[0].priority, 4);
    EXPECT_EQ(r.trees[0].gifts[0].giftValue, 5);
    EXPECT_EQ(r.obstacles[0].obstacleType, 1);
    EXPECT_EQ(r.obstacles[0].id, 100);
    EXPECT_EQ(r.bgItems[0].treeType, 3);
    EXPECT_EQ(r.bgItems[0].priority, 1);
    EXPECT_DOUBLE_EQ(r.bgItems[0].rotZ, 12);
  }
}

TEST(DesignLevelHelperTest, LevelNumbersOutsideTheListGiveTheNearestLevel) {
  std::string levels;
  for (int i = 1; i <= 50; ++i) {
    if (i > 1) levels += ",";
    // shootTimes is the level number plus 2, so a record shows which level it came from: 52 means
    // level 50 and 3 means level 1. The tree and its gift are needed because a level without a
    // target is refused.
    levels += R"({"windX": 0, "windY": 0, "shootTimes": )" + std::to_string(i + 2) +
              R"(, "hiddenhint": 0, "bgItems": [], "obstacles": [], "trees": [{"type": 1, "x": 0, "y": 0,
                 "priority": 0, "gifts": [{"giftvalue": 1, "x": 0, "y": 0}]}]})";
  }
  const DesignLevelList list = parseOk(file(levels));
  ASSERT_EQ(list.size(), 50u);
  const DesignLevelHelper helper(testenv::iosProfile(1024, 768));
  EXPECT_EQ(helper.getWorldDataAtLevel(list, 50)->shootTimes, 52);
  EXPECT_EQ(helper.getWorldDataAtLevel(list, 51)->shootTimes, 52);
  EXPECT_EQ(helper.getWorldDataAtLevel(list, 1000)->shootTimes, 52);
  EXPECT_EQ(helper.getWorldDataAtLevel(list, 1)->shootTimes, 3);
  // A level below 1 would index before the list; it gets the first level.
  EXPECT_EQ(helper.getWorldDataAtLevel(list, 0)->shootTimes, 3);
  EXPECT_EQ(helper.getWorldDataAtLevel(list, -4)->shootTimes, 3);
  // An empty list has no nearest level to fall back on, so the result holds no record.
  EXPECT_FALSE(helper.getWorldDataAtLevel({}, 1).has_value());
}

TEST(DesignLevelHelperTest, HiddenHintIsAnyValueAboveZero) {
  const DesignLevelHelper helper(testenv::iosProfile(1024, 768));
  // 0.5 would read as false if the value were cut to a whole number, and -1 would read as true if
  // the test were for nonzero.
  const std::pair<const char*, bool> cases[] = {{"0", false}, {"1", true}, {"0.5", true}, {"-1", false}};
  for (const auto& [value, hidden] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(helper.getWorldDataAtLevel(parseOk(file(oneLevel(value))), 1)->hiddenHint, hidden);
  }
}

TEST(DesignLevelHelperTest, EachRequestIsAFreshRecord) {
  const DesignLevelList levels = parseOk(file(oneLevel()));
  const DesignLevelHelper helper(testenv::iosProfile(1024, 768));
  LevelRecord first = helper.getWorldDataAtLevel(levels, 1).value();
  const LevelRecord second = helper.getWorldDataAtLevel(levels, 1).value();
  EXPECT_EQ(first, second);
  // The change goes two lists deep, so a record that shared its trees or gifts with the stored
  // list or with another record would show up in the comparisons below.
  first.trees[0].gifts[0].x = 999;
  first.obstacles.clear();
  EXPECT_NE(first, second);
  EXPECT_EQ(helper.getWorldDataAtLevel(levels, 1).value(), second);
}

TEST(DesignLevelHelperTest, EmptyArraysGiveEmptyLists) {
  const DesignLevelHelper helper(testenv::iosProfile(1024, 768));
  // Only the obstacles are emptied, since the trees must still hold at least one target for the
  // level to parse.
  const LevelRecord r = helper.getWorldDataAtLevel(parseOk(file(oneLevel("0", "[]"))), 1).value();
  EXPECT_TRUE(r.obstacles.empty());
  EXPECT_EQ(r.trees.size(), 1u);
}

TEST(DesignLevelHelperTest, ReadsTheLevelFileUnderTheResourceRoot) {
  testenv::TempDir dir;
  testenv::writeFile(dir / DesignLevelHelper::LEVEL_FILE, file(oneLevel() + "," + oneLevel("1")));
  const auto r = DesignLevelHelper::getJSONData(dir.path());
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_EQ(r->size(), 2u);
  // The parsed list keeps hiddenhint as the number from the file; it becomes a yes or no only in
  // the converted record.
  EXPECT_EQ((*r)[1].hiddenhint, 1);
  testenv::writeFile(dir / "other/levels.json", file(oneLevel()));
  EXPECT_TRUE(DesignLevelHelper::loadJSONData(dir.path(), "other/levels.json").ok());
}

TEST(DesignLevelHelperTest, BrokenFilesAreRefusedWithTheFileLevelAndKey) {
  testenv::TempDir dir;
  // The directory is still empty here, so this covers the absent file.
  const auto missing = DesignLevelHelper::getJSONData(dir.path());
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("design-levels/design-levels.json"), std::string::npos) << missing.error();
  EXPECT_NE(missing.error().find("missing"), std::string::npos) << missing.error();

  const std::string good = oneLevel();
  // Erases from the key up to the quote of the next key, so the JSON stays valid. It suits a key
  // that has another after it and a plain value such as windX, as a nested object would end the
  // cut early.
  auto without = [&](const std::string& key) {
    std::string level = good;
    const std::size_t at = level.find("\"" + key + "\"");
    const std::size_t end = level.find(", \"", at);
    return level.erase(at, end + 2 - at);
  };
  // Changes the first match only. A fragment that does not occur makes std::string::replace throw,
  // so a stale case cannot pass unnoticed with an undamaged level.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string level = good;
    return level.replace(level.find(from), from.size(), to);
  };
  struct Case {
    std::string text;
    std::string expected;  // every fragment must appear in the error
  };
  // Levels and entries are counted from 1 in the messages: a good level followed by one without
  // windX is reported as level 2. The 100000 nested brackets must end in an ordinary error, since
  // unbounded recursion could exhaust the stack.
  const Case cases[] = {
      {"{\"node\": [", "levels.json"},
      {"[]", "one object"},
      {"{\"node\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "nested too deeply"},
      {"{}", "key \"node\" is missing"},
      {"{\"node\": {}}", "key \"node\" must be an array"},
      {"{\"node\": []}", "key \"node\" holds no level"},
      {file("3"), "level 1 must be an object"},
      {file(good + "," + without("windX")), "level 2: key \"windX\" is missing"},
      {file(replaced("\"trees\"", "\"tree\"")), "level 1: key \"trees\" is missing"},
      {file(replaced("\"shootTimes\": 4", "\"shootTimes\": \"4\"")),
       "level 1: key \"shootTimes\" must be a whole number"},
      {file(replaced("\"shootTimes\": 4", "\"shootTimes\": 2.5")), "key \"shootTimes\" must be a whole number"},
      {file(replaced("\"hiddenhint\": 0", "\"hiddenhint\": true")), "key \"hiddenhint\" must be a number"},
      {file(replaced(R"("bgItems": [{"type": 3, "x": 10, "y": 20, "priority": 1, "rotZ": 12}])", R"("bgItems": 5)")),
       "key \"bgItems\" must be an array"},
      {file(replaced("\"rotZ\": 12", "\"rot\": 12")), "level 1: \"bgItems\" entry 1: key \"rotZ\" is missing"},
      {file(replaced("\"id\": 100", "\"id\": null")), "\"obstacles\" entry 1: key \"id\" must be a whole number"},
      {file(replaced("\"giftvalue\": 5", "\"colour\": 5")),
       "\"trees\" entry 1: \"gifts\" entry 1: key \"giftvalue\" is missing"},
      {file(replaced("{\"giftvalue\": 5, \"x\": 40, \"y\": -20}", "")), "level 1: key \"trees\" holds no target"},
      // Tree types and colours index the game's frame tables.
      {file(replaced("\"type\": 2, \"x\": -300", "\"type\": 12, \"x\": -300")),
       "\"trees\" entry 1: key \"type\" must be from 1 to 11"},
      {file(replaced("\"giftvalue\": 5", "\"giftvalue\": 0")),
       "\"gifts\" entry 1: key \"giftvalue\" must be from 1 to 7"},
      {file(replaced("\"giftvalue\": 5", "\"giftvalue\": 8")), "key \"giftvalue\" must be from 1 to 7"},
      {file(replaced(R"("trees": [{)", R"("trees": [7, {)")), "\"trees\" entry 1 must be an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = DesignLevelHelper::parse(c.text, "levels.json");
    EXPECT_FALSE(r.ok());
    // The label given to parse must appear in every error, whatever the cause.
    EXPECT_NE(r.error().find("levels.json"), std::string::npos) << r.error();
    EXPECT_NE(r.error().find(c.expected), std::string::npos) << r.error();
  }
}

}  // namespace
}  // namespace game
