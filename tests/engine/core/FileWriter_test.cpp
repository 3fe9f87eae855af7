// Atomic writes behind the caller: order, replacement of waiting writes, failures and the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"
#include "support/TestEnv.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Every file in the folder with its bytes.
std::map<std::string, std::string> filesIn(const fs::path& dir) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::directory_iterator(dir))
    found[entry.path().filename().string()] = testenv::readFile(entry.path());
  return found;
}

}  // namespace

// Whatever the order and number of writes, each file ends holding the last text asked for it,
// and no temporary file is left.
TEST(FileWriter, EachFileEndsWithItsLastText) {
  const std::string big(1 << 20, 'x');
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> writes;
    std::map<std::string, std::string> after;
  };
  const std::vector<Case> cases = {
      {"One", {{"a", "1"}}, {{"a", "1"}}},
      {"SamePathTwice", {{"a", "1"}, {"a", "2"}}, {{"a", "2"}}},
      {"Interleaved", {{"a", "1"}, {"b", "1"}, {"a", "2"}, {"b", "2"}, {"a", "3"}}, {{"a", "3"}, {"b", "2"}}},
      {"BigThenSmall", {{"a", big}, {"a", "small"}, {"b", big}}, {{"a", "small"}, {"b", big}}},
      {"SmallThenBig", {{"a", "small"}, {"a", big}}, {{"a", big}}},
      {"EmptyAndBinary",
       {{"a", std::string("x\0y", 3)}, {"b", "z"}, {"b", ""}},
       {{"a", std::string("x\0y", 3)}, {"b", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testenv::TempDir dir;
    FileWriter writer;
    for (const auto& [name, text] : c.writes) writer.write(dir / name, text);
    EXPECT_TRUE(writer.flush());
    EXPECT_EQ(filesIn(dir.path()), c.after);
  }
  // Many rounds of one path: the newest text always wins over the older ones still waiting.
  testenv::TempDir dir;
  FileWriter writer;
  for (int round = 0; round < 200; ++round) writer.write(dir / "a", std::to_string(round));
  EXPECT_TRUE(writer.flush());
  EXPECT_EQ(filesIn(dir.path()), (std::map<std::string, std::string>{{"a", "199"}}));
}

// A wait for a path answers once its newest text is on disk.
TEST(FileWriter, WaitForAPathSeesItsNewestText) {
  testenv::TempDir dir;
  FileWriter writer;
  for (int round = 0; round < 50; ++round) {
    const std::string text = "round " + std::to_string(round);
    writer.write(dir / "other", text);
    writer.write(dir / "save", text);
    writer.waitFor(dir / "save");
    ASSERT_EQ(Files::readAll(dir / "save"), text) << round;
  }
}

// A failed write leaves the old file byte for byte; its reason is answered by the next flush and
// handed over once, and the writer goes on writing the other files.
TEST(FileWriter, FailedWriteKeepsTheOldFileAndGivesItsReason) {
  testenv::TempDir dir;
  FileWriter writer;
  writer.write(dir / "save", "old progress");
  ASSERT_TRUE(writer.flush());
  fs::create_directory(dir / "save.tmp");  // blocks the temporary file
  writer.write(dir / "save", "new progress");
  writer.write(dir / "other", "written");
  const Result<> flushed = writer.flush();
  ASSERT_FALSE(flushed);
  EXPECT_NE(flushed.error().find((dir / "save.tmp").string() + ": cannot create"), std::string::npos)
      << flushed.error();
  EXPECT_EQ(testenv::readFile(dir / "save"), "old progress");
  EXPECT_EQ(testenv::readFile(dir / "other"), "written");
  EXPECT_EQ(writer.takeFailures(), std::vector<std::string>{flushed.error()});
  EXPECT_TRUE(writer.takeFailures().empty());
  EXPECT_TRUE(writer.flush());  // only failures since the last flush
  fs::remove(dir / "save.tmp");
  writer.write(dir / "save", "new progress");
  EXPECT_TRUE(writer.flush());
  EXPECT_EQ(testenv::readFile(dir / "save"), "new progress");
}

// The writer's end writes everything still queued.
TEST(FileWriter, EndWritesWhatIsQueued) {
  testenv::TempDir dir;
  std::map<std::string, std::string> asked;
  {
    FileWriter writer;
    for (int i = 0; i < 40; ++i) {
      const std::string name = "file" + std::to_string(i);
      writer.write(dir / name, "text " + std::to_string(i));
      asked[name] = "text " + std::to_string(i);
    }
  }
  EXPECT_EQ(filesIn(dir.path()), asked);
}
