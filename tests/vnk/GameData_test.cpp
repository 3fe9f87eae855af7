/*
 * Exercises saving and loading of three JSON records (state, settings, level progress) in a folder
 * that is made afresh for each fixture test. Most cases write or damage a file, load it through
 * `GameData`, and then compare the record, the files left on disk and the captured log lines.
 * Saves are queued, so a test calls `flush()`, uses `saveStateNow` or lets the object end before
 * it looks at the disk, whereas a load through the same object needs no flush. The last tests need
 * no files: they cover volume limits, best results per level and the choice between a local and a
 * cloud value.
 */
#include "vnk/data/GameData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;
using vnk::GameData;

class GameDataTest : public ::testing::Test {
protected:
  // The sink refers to `lines`, which is constructed after `log`. That works because the sink runs
  // only when something is logged, by which time every member exists.
  GameDataTest() {
    log.setSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  testenv::TempDir dir;
  engine::Log log;
  std::vector<std::string> lines;
  // Declared last, so it is constructed after the folder, log and `lines`, and destroyed before
  // them. Its destructor may still write queued saves and log a failure, which needs all three
  // alive.
  GameData data{dir.path(), log};
};

// A missing file is an ordinary first start: the load gives no value and logs nothing. The
// defaults come from the default-constructed records, so level 1 is open even though no level has
// an entry.
TEST_F(GameDataTest, MissingFilesReadAsNoneAndReadersGiveDefaults) {
  EXPECT_FALSE(data.loadState().has_value());
  EXPECT_FALSE(data.loadConfig().has_value());
  EXPECT_FALSE(data.loadAudit().has_value());
  EXPECT_TRUE(lines.empty());

  const vnk::GameState state;
  EXPECT_EQ(state.highScore(), 0);
  EXPECT_FALSE(state.isShowedTutorial() || state.isShowedNormalTut() || state.isShowedExtraTut());
  EXPECT_EQ(state.levelUpCount(), 0);
  const vnk::GameConfig config;
  EXPECT_TRUE(config.music() && config.sfx());
  EXPECT_EQ(config.musicVolume(), 0.8);
  EXPECT_EQ(config.sfxVolume(), 0.8);
  EXPECT_EQ(vnk::Audit().levelCount(), 0);
  EXPECT_EQ(vnk::Audit().highestOpenLevel(), 1);
}

// Each record gets one changed field, so the reload shows both that the change was stored and that
// the untouched `sfxVolume` still reads as 0.8.
TEST_F(GameDataTest, RecordsRoundTripUnderTheirFileNames) {
  vnk::GameState state;
  state.setIsShowedTutorial(true);
  state.setLevelUpCount(4);
  vnk::GameConfig config;
  config.setMusicVolume(0.25);
  vnk::Audit audit;
  audit.recordLevelResult(1, 2, 17);
  data.saveState(state);
  data.saveConfig(config);
  data.saveAudit(audit);
  // The file checks below look at the disk directly, so the queued writes have to be finished
  // first.
  ASSERT_TRUE(data.flush());
  for (const char* name : {"state-data.json", "config-data.json", "audit-data.json"}) {
    EXPECT_TRUE(fs::exists(dir / name)) << name;
  }
  EXPECT_EQ(data.loadState()->record(), state.record());
  EXPECT_EQ(data.loadConfig()->musicVolume(), 0.25);
  EXPECT_EQ(data.loadConfig()->sfxVolume(), 0.8);
  EXPECT_EQ(data.loadAudit()->stars(1), 2);
  EXPECT_EQ(data.loadAudit()->score(1), 17);
}

// Covers text that is not JSON as well as valid JSON that is not an object, such as `42` or
// `null`. Either way the bytes are moved unchanged to a `.bad` file, so the original name is free
// for the next save.
TEST_F(GameDataTest, UnreadableFilesAreMovedAsideAndReadAsNone) {
  const std::vector<std::string> bad = {"", "{\"isShowedTutorial\": tr", "[1, 2]", "42", "null", "\x01\x02garbage"};
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    const fs::path file = dir / "state-data.json";
    testenv::writeFile(file, text);
    lines.clear();
    EXPECT_FALSE(data.loadState().has_value());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(testenv::readFile(dir / "state-data.json.bad"), text);
    // One damaged file gives exactly one log line, which has to name the file.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("state-data.json"), std::string::npos);
    // A save after that writes a fresh file and leaves the kept one alone.
    data.saveState(vnk::GameState());
    EXPECT_TRUE(data.flush());
    EXPECT_TRUE(data.loadState().has_value());
    // Both names are cleared for the next text. A `.bad` file left here would still hold the old
    // text, and the next damaged file would have to go to another name.
    fs::remove(file);
    fs::remove(dir / "state-data.json.bad");
  }
}

// A field of the wrong type costs only that field: the rest of the record still loads, and each
// ignored state or settings field is logged. No conversion is tried, so the text "7" does not
// become a level-up count of 7.
TEST_F(GameDataTest, WrongTypedFieldsReadAsAbsent) {
  testenv::writeFile(dir / "state-data.json", R"({"isShowedTutorial": "yes", "levelUpCount": "7", "extra": 1})");
  testenv::writeFile(dir / "config-data.json", R"({"musicVolume": "loud", "sfxVolume": 0.3, "music": 0})");
  // Level 1 has its stars as text, level 2 is not an object and level 3 is sound. All three still
  // count as entries, and the total is 0 + 0 + 2 = 2 stars.
  testenv::writeFile(dir / "audit-data.json", R"({"levels": [{"stars": "3", "score": 9}, 5, {"stars": 2}]})");
  const auto state = data.loadState();
  ASSERT_TRUE(state);
  // Each field read as its default is said once, with the file.
  EXPECT_EQ(lines, (std::vector<std::string>{"[warn]\tGameData\t" + (dir / "state-data.json").string() +
                                                 ": \"isShowedTutorial\" is not true or false; read as its default",
                                             "[warn]\tGameData\t" + (dir / "state-data.json").string() +
                                                 ": \"levelUpCount\" is not a number; read as its default"}));
  EXPECT_FALSE(state->isShowedTutorial());
  EXPECT_EQ(state->levelUpCount(), 0);
  EXPECT_EQ(state->record()["extra"], 1);  // fields it does not know are kept
  lines.clear();
  const auto config = data.loadConfig();
  ASSERT_TRUE(config);
  // `music` is the number 0, which is not taken for false, and `musicVolume` is text. `sfxVolume`
  // is valid, so it adds no line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("config-data.json: \"music\" is not true or false"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("config-data.json: \"musicVolume\" is not a number"), std::string::npos) << lines[1];
  // These values have the right type but lie outside the range, which is logged with a different
  // message from a wrong type.
  testenv::writeFile(dir / "config-data.json", R"({"musicVolume": 5, "sfxVolume": -1, "sfx": true})");
  lines.clear();
  EXPECT_EQ(data.loadConfig()->musicVolume(), 0.8);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"musicVolume\" is 5, not a volume from 0 to"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"sfxVolume\" is -1"), std::string::npos) << lines[1];
  // `config` was loaded before the file was rewritten. It still holds the 0.3 from the first text,
  // so a loaded record does not follow later changes on disk.
  EXPECT_EQ(config->musicVolume(), 0.8);
  EXPECT_EQ(config->sfxVolume(), 0.3);
  EXPECT_TRUE(config->music());
  const auto audit = data.loadAudit();
  ASSERT_TRUE(audit);
  EXPECT_EQ(audit->levelCount(), 3);
  EXPECT_EQ(audit->stars(1), 0);
  EXPECT_EQ(audit->score(1), 9);
  EXPECT_EQ(audit->stars(2), 0);
  EXPECT_EQ(audit->totalStars(), 2);

  // The same tolerance holds for a record built in memory: text in place of the level list counts
  // as no levels, and the first result recorded puts a proper list there.
  vnk::Audit notAList(engine::Json{{"levels", "x"}});
  EXPECT_EQ(notAList.levelCount(), 0);
  notAList.recordLevelResult(1, 1, 1);
  EXPECT_EQ(notAList.levelCount(), 1);
}

// A save goes to a `.tmp` file first, so a failure at that step leaves the earlier file byte for
// byte as it was. The failure reaches the caller through `flush()` and the log through one line.
TEST_F(GameDataTest, FailedSaveKeepsTheOldFile) {
  vnk::GameState state;
  state.setIsShowedTutorial(true);
  data.saveState(state);
  ASSERT_TRUE(data.flush());
  const std::string before = testenv::readFile(dir / "state-data.json");
  fs::create_directory(dir / "state-data.json.tmp");  // blocks the temporary file
  lines.clear();
  data.saveState(vnk::GameState());
  const engine::Result<> flushed = data.flush();
  // Saving itself reports nothing, because the write happens later. The error shows up in the
  // result of the flush.
  ASSERT_FALSE(flushed);
  EXPECT_NE(flushed.error().find("state-data.json.tmp: cannot create"), std::string::npos) << flushed.error();
  EXPECT_EQ(testenv::readFile(dir / "state-data.json"), before);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[error]\tGameData\tsave failed, the old file is kept: " + flushed.error());
  // A flush reports failures since the previous flush. With nothing new queued it succeeds,
  // although the last save never reached the disk, so a caller must not drop the first answer.
  EXPECT_TRUE(data.flush());  // said once
  EXPECT_EQ(lines.size(), 1u);
  // Written at once for a caller that acts on the answer, it fails the same way.
  const engine::Result<> now = data.saveStateNow(vnk::GameState());
  // The direct save returns the same error text and logs its own line, which brings the count from
  // one to two.
  EXPECT_EQ(now.error(), flushed.error());
  EXPECT_EQ(testenv::readFile(dir / "state-data.json"), before);
  EXPECT_EQ(lines.size(), 2u);
}

// Saves are written behind the caller, yet every read sees the newest record saved, whichever
// way it reads the file.
TEST_F(GameDataTest, AReadAfterASaveSeesTheNewRecord) {
  const fs::path other = data.pathOf("other-data");
  for (int round = 1; round <= 30; ++round) {
    SCOPED_TRACE(round);
    vnk::Audit audit;
    audit.recordLevelResult(1, 1, round);
    data.saveAudit(audit);
    data.saveData(engine::Json{{"round", round}}, other);
    ASSERT_EQ(data.loadAudit()->score(1), round);
    ASSERT_EQ(data.loadFile(other)->at("round"), round);
  }
  EXPECT_TRUE(lines.empty());
}

// The data's end writes what is still queued, and logs a write that fails there.
TEST_F(GameDataTest, TheEndWritesEverySaveStillQueued) {
  testenv::TempDir other;
  fs::create_directory(other / "config-data.json.tmp");  // blocks the settings' temporary file
  {
    // The inner block sets the moment of destruction: the checks after it run once `ending` is
    // gone.
    GameData ending(other.path(), log);
    for (int level = 1; level <= 20; ++level) {
      vnk::Audit audit;
      // Round `level` saves an audit with that many levels, so only the last one has 20 entries.
      // Reading back 20 shows that the newest save won over the nineteen before it.
      for (int l = 1; l <= level; ++l) audit.recordLevelResult(l, 3, l);
      ending.saveAudit(audit);
      vnk::GameState state;
      state.setLevelUpCount(level);
      ending.saveState(state);
    }
    ending.saveConfig(vnk::GameConfig());
  }
  // A new object has no queued records of its own, so what it returns must come from the files.
  GameData reading(other.path(), log);
  EXPECT_EQ(reading.loadAudit()->levelCount(), 20);
  EXPECT_EQ(reading.loadState()->levelUpCount(), 20);
  EXPECT_FALSE(fs::exists(other / "config-data.json"));
  // The blocked settings write is the only failure. It neither stops the other two records nor
  // goes unlogged.
  ASSERT_EQ(lines.size(), 1u);
  // `rfind` with position 0 can match only at the start of the string, so this checks that the
  // line begins with the text.
  EXPECT_EQ(lines[0].rfind("[error]\tGameData\tsave failed, the old file is kept: " +
                               (other / "config-data.json.tmp").string() + ": cannot create",
                           0),
            0u)
      << lines[0];
}

// Unlike a file that cannot be parsed, progress with broken parts still loads. The original text
// is copied to `.bad` at load time, because the next save would overwrite the broken parts for
// good.
TEST_F(GameDataTest, ProgressOfTheWrongShapeIsKeptAsideBeforeAnythingReplacesIt) {
  const std::vector<std::string> bad = {R"({"levels": {"1": {"stars": 3}}, "achievementsUnlocked": {"a": true}})",
                                        R"({"levels": 3})",
                                        R"({"levels": [{"stars": 2}], "achievementsUnlocked": ["a"]})",
                                        R"({"localAchievementsUnlocked": true})",
                                        R"({"levels": [{"stars": "3", "score": "900"}, null]})",
                                        R"({"levels": [{"stars": 1, "score": [9]}]})",
                                        R"({"levels": [7]})"};
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    testenv::writeFile(dir / "audit-data.json", text);
    lines.clear();
    auto audit = data.loadAudit();
    ASSERT_TRUE(audit.has_value());
    EXPECT_EQ(testenv::readFile(dir / "audit-data.json.bad"), text);
    // However many parts of the file are broken, it gives one line; the row with text for both
    // stars and score is an example.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("audit-data.json"), std::string::npos);
    // Read again before anything replaced it (a run that saved nothing), the one copy serves.
    ASSERT_TRUE(data.loadAudit().has_value());
    // The second load finds a copy with the same content already there, so it makes no second one
    // under the next name.
    EXPECT_FALSE(fs::exists(dir / "audit-data.json.bad2"));
    // The next clear and achievement replace the broken fields; the copy keeps what they held.
    audit->recordLevelResult(1, 1, 10);
    audit->unlockAchievement("b");
    audit->unlockLocalAchievement("b");
    data.saveAudit(*audit);
    // The repaired record must be on disk before the next load is judged, since the point is that
    // the new file loads without a log line.
    EXPECT_TRUE(data.flush());
    lines.clear();
    // At least 1 rather than exactly 1: the row with a valid 2 keeps it as the better result,
    // while rows with unusable stars take the 1 just recorded.
    EXPECT_GE(data.loadAudit()->stars(1), 1);
    EXPECT_TRUE(lines.empty());  // the saved file is sound again
    EXPECT_EQ(testenv::readFile(dir / "audit-data.json.bad"), text);
    fs::remove(dir / "audit-data.json.bad");
  }
  // Sound progress is kept whole: the readable levels of a file whose achievements are broken.
  testenv::writeFile(dir / "audit-data.json", R"({"levels": [{"stars": 2}], "achievementsUnlocked": 7})");
  EXPECT_EQ(data.loadAudit()->stars(1), 2);
}

// When no backup name is free, the damaged file stays where it is and saving that record is
// refused for this `GameData`. Otherwise the next save would destroy the only copy.
TEST_F(GameDataTest, ADamagedFileThatCannotBeMovedAsideIsNeverSavedOver) {
  testenv::writeFile(dir / "state-data.json", "{broken");
  // Every name the file could be moved to is taken.
  testenv::writeFile(dir / "state-data.json.bad", "older");
  // With the plain `.bad` above, this takes 999 names: `.bad` and then `.bad2` to `.bad999`. If
  // the code under test ever tries higher numbers, this loop has to grow with it.
  for (int i = 2; i < 1000; ++i) testenv::writeFile(dir / ("state-data.json.bad" + std::to_string(i)), "");
  EXPECT_FALSE(data.loadState().has_value());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("saving nothing"), std::string::npos) << lines[0];
  lines.clear();
  data.saveState(vnk::GameState());
  // Both ways of saving have to refuse. Each logs its own line, hence the two lines below.
  EXPECT_FALSE(data.flush());
  EXPECT_FALSE(data.saveStateNow(vnk::GameState()));
  EXPECT_EQ(testenv::readFile(dir / "state-data.json"), "{broken");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("not saved"), std::string::npos) << lines[0];
  // The other records save as before.
  data.saveConfig(vnk::GameConfig());
  EXPECT_TRUE(data.flush());
}

// Something other than a regular file at the save path is neither read nor moved. The load gives
// no value, and the single log line names the path and what was found there.
TEST_F(GameDataTest, WhatStandsInPlaceOfASaveFileIsNamedAtStart) {
  fs::create_directory(dir / "state-data.json");
  fs::create_symlink("/dev/null", dir / "config-data.json");
  testenv::writeFile(dir / "plain", "");
  // Here the documents folder is itself a plain file, so no save file could exist below it.
  GameData inAFile{dir / "plain", log};
  struct Case {
    const char* name;
    // The load is wrapped in a function so that it runs inside the loop, after `lines` is cleared.
    // Loading while the table is built would mix the messages of all rows.
    std::function<bool()> load;
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {"Folder", [&] { return data.loadState().has_value(); }, "state-data.json", "is a folder"},
      {"LinkToADevice", [&] { return data.loadConfig().has_value(); }, "config-data.json", "is a device"},
      {"DocumentsIsAFile", [&] { return inAFile.loadAudit().has_value(); }, "plain", "is not a folder"},
  };
  for (const Case& c : cases) {
    lines.clear();
    EXPECT_FALSE(c.load()) << c.name;
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find(c.path), std::string::npos) << c.name << ": " << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << c.name << ": " << lines[0];
  }
  // Loading has changed nothing on disk: the folder is still a folder and the link is still a
  // link.
  EXPECT_TRUE(fs::is_directory(dir / "state-data.json"));
  EXPECT_TRUE(fs::is_symlink(dir / "config-data.json"));
}

// Not being able to check a path differs from finding nothing there. Treating it as missing would
// let the next save replace something that does exist.
TEST_F(GameDataTest, ASaveFileThatCannotBeLookedAtIsNamedAndNeverSavedOver) {
  // A link to itself: its status cannot be read, and renaming a new file over it would lose it.
  fs::create_symlink("audit-data.json", dir / "audit-data.json");
  lines.clear();
  // The link's target is relative, so it resolves to the link itself and following it can never
  // reach a file.
  EXPECT_FALSE(data.loadAudit().has_value());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find((dir / "audit-data.json").string() + " cannot be looked at ("), std::string::npos)
      << lines[0];
  EXPECT_NE(lines[0].find("nothing is saved to it"), std::string::npos) << lines[0];
  data.saveAudit(vnk::Audit());
  EXPECT_FALSE(data.flush());
  // Both checks look at the link itself without following it, which would fail.
  EXPECT_TRUE(fs::is_symlink(dir / "audit-data.json"));
  EXPECT_EQ(fs::read_symlink(dir / "audit-data.json"), "audit-data.json");
  data.saveState(vnk::GameState());  // the other records save as before
  EXPECT_TRUE(data.flush());

  // A documents folder without search permission (the superuser is not stopped by it).
  if (geteuid() == 0) return;
  // The file has to be written before the permissions change, because afterwards nothing inside
  // the folder can be reached.
  testenv::writeFile(dir / "locked" / "state-data.json", R"({"isShowedTutorial": true})");
  // Read and write without execute lets the owner list the folder but not look up entries in it,
  // so even asking for the file's status is denied.
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_write);
  GameData locked{dir / "locked", log};
  lines.clear();
  EXPECT_FALSE(locked.loadState().has_value());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("state-data.json cannot be looked at (Permission denied)"), std::string::npos) << lines[0];
  locked.saveState(vnk::GameState());
  EXPECT_FALSE(locked.flush());
  // Access is restored so that the content can be compared, and so that the temporary folder can
  // be cleaned up.
  fs::permissions(dir / "locked", fs::perms::owner_all);
  EXPECT_EQ(testenv::readFile(dir / "locked" / "state-data.json"), R"({"isShowedTutorial": true})");
}

// An unusable volume becomes the default of 0.8 instead of being clamped to the nearest limit: -5
// reads as 0.8, not 0. The largest value accepted here is 71/65, about 1.092, so 1.1 is already
// too high, while 0 is a valid setting.
TEST(GameConfig, AVolumeNoSliderCanSetReadsAndSavesAsTheDefault) {
  struct Case {
    const char* name;
    engine::Json value;
    double reads;
  };
  const Case cases[] = {
      {"Negative", -5, 0.8},
      {"Huge", 1e300, 0.8},
      {"NotANumber", std::nan(""), 0.8},
      {"Infinite", std::numeric_limits<double>::infinity(), 0.8},
      {"Text", "loud", 0.8},
      {"PastTheRightEnd", 1.1, 0.8},
      {"Silent", 0, 0.0},
      {"RightEndOfTheShortTravel", 71.0 / 65.0, 71.0 / 65.0},
  };
  for (const Case& c : cases) {
    const vnk::GameConfig config(engine::Json{{"musicVolume", c.value}, {"sfxVolume", c.value}});
    EXPECT_EQ(config.musicVolume(), c.reads) << c.name;
    EXPECT_EQ(config.sfxVolume(), c.reads) << c.name;
    // The record itself is corrected, not just the value read, so the next save writes the default
    // in place of the bad number.
    EXPECT_EQ(config.record()["musicVolume"], c.reads) << c.name;
  }
  // A missing field is left missing. Only a value that is present and unusable gets replaced.
  EXPECT_FALSE(vnk::GameConfig(engine::Json::object()).record().contains("musicVolume"));
}

// Stars and score are kept as separate maxima. After (3 stars, 10), (2, 5) and (1, 20), level 3
// holds 3 stars and a score of 20, a pair that no single run achieved.
TEST(Audit, KeepsTheBestStarsAndScore) {
  vnk::Audit audit;
  audit.recordLevelResult(1, 1, 4);
  audit.recordLevelResult(2, 2, 8);
  audit.recordLevelResult(3, 3, 10);
  audit.recordLevelResult(3, 2, 5);
  EXPECT_EQ(audit.stars(3), 3);
  EXPECT_EQ(audit.score(3), 10);
  audit.recordLevelResult(3, 1, 20);
  EXPECT_EQ(audit.stars(3), 3);
  EXPECT_EQ(audit.score(3), 20);
  // Levels 1 to 3 hold 1 + 2 + 3 = 6 stars, and the level after the last cleared one is open.
  EXPECT_EQ(audit.totalStars(), 6);
  EXPECT_EQ(audit.highestOpenLevel(), 4);
  // A level past the end leaves uncleared entries between.
  audit.recordLevelResult(6, 1, 1);
  // Recording level 6 fills in levels 4 and 5 with no stars, so the total grows only by the 1 star
  // of level 6, to 7.
  EXPECT_EQ(audit.levelCount(), 6);
  EXPECT_EQ(audit.stars(5), 0);
  EXPECT_EQ(audit.totalStars(), 7);

  audit.unlockAchievement("first");
  audit.unlockLocalAchievement("first");
  EXPECT_TRUE(audit.isAchievementUnlocked("first"));
  EXPECT_FALSE(audit.isAchievementUnlocked("second"));
}

// The rule covers keys of five characters that begin with "game"; the fifth need not be a digit,
// as `gameX` shows. Other keys get no answer. A value counts only with a numeric `level` inside
// `levelData`: the higher level wins, a lone valid value beats one that does not count, and the
// cloud value is taken when neither counts.
TEST(GameDataConflict, RuleTable) {
  const std::string l3 = R"({"levelData": {"level": 3}})";
  const std::string l4 = R"({"levelData": {"level": 4}})";
  const std::string l5 = R"({"levelData": {"level": 5}})";
  struct Row {
    const char* key;
    std::string local, cloud;
    std::optional<bool> localWins;
  };
  const Row rows[] = {
      {"game1", l4, l4, true},            // a tie keeps the local value
      {"gameX", l3, l5, false},           //
      {"game1", l5, l3, true},            //
      {"game1", "{not json", l3, false},  // a local value that does not parse
      {"game1", l3, "[]", true},          // only the local value counts
      {"game1", R"({"levelData": {"level": "9"}})", l3, false},
      {"game1", R"({"level": 9})", "", false},  // neither counts: the cloud value
      {"game", l5, l3, std::nullopt},           // four characters
      {"game12", l5, l3, std::nullopt},         // six characters
      {"gamf1", l5, l3, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.key) + " " + r.local + " / " + r.cloud);
    EXPECT_EQ(GameData::conflictLocalWins(r.key, r.local, r.cloud), r.localWins);
  }
}

// The resolver is called only when the device is Android and the key is one the rule covers. The
// first call fails on the system and the second on the key, so the single answer comes from the
// third.
TEST(GameDataConflict, AnswersOnlyOnAndroid) {
  engine::Log log;
  GameData data{"", log};
  std::vector<std::string> answers;
  auto resolver = [&](const std::string& map, const std::string& key, bool localWins) {
    answers.push_back(map + "/" + key + "/" + (localWins ? "local" : "cloud"));
  };
  vnk::DeviceEnvironment android;
  android.osBrand = "Android";
  vnk::DeviceEnvironment ios;
  ios.osBrand = "iOS";
  const std::string v = R"({"levelData": {"level": 2}})";
  data.handleGameDataConflicts(vnk::VNK(ios), "m", "game1", v, v, resolver);
  data.handleGameDataConflicts(vnk::VNK(android), "m", "other", v, v, resolver);
  data.handleGameDataConflicts(vnk::VNK(android), "m", "game1", "", v, resolver);
  EXPECT_EQ(answers, std::vector<std::string>{"m/game1/cloud"});
}

}  // namespace
