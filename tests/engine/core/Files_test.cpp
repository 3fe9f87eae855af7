// Whole-file reads, atomic writes and moving unreadable files aside.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestEnv.h"
#include "engine/platform/Files.h"

using namespace engine;
namespace fs = std::filesystem;

// The temporary file's name is the target's name with ".tmp" added, in the same folder. Nothing
// under that name may remain once a write has succeeded.
TEST(Files, WriteThenReadBackReplacingOldContent) {
  testenv::TempDir dir;
  const auto file = dir / "save.json";
  EXPECT_FALSE(Files::exists(file));
  // A missing file gives no value at all, so a caller can tell it from a file that exists but is
  // empty.
  EXPECT_FALSE(Files::readAll(file).has_value());
  // The length 12 is given because the text holds a NUL: 5 + 1 + 6 bytes. Built from the literal
  // alone, the string would end after "first", and a write that stops at the NUL would go
  // unnoticed.
  ASSERT_TRUE(Files::writeAtomic(file, std::string("first\0binary", 12)));
  EXPECT_EQ(*Files::readAll(file), std::string("first\0binary", 12));
  ASSERT_TRUE(Files::writeAtomic(file, "second"));
  EXPECT_EQ(*Files::readAll(file), "second");
  EXPECT_FALSE(fs::exists(dir / "save.json.tmp"));
  EXPECT_FALSE(Files::exists(dir.path()));  // a folder is not a file
}

TEST(Files, FailedWriteLeavesOldFileAndIsReported) {
  testenv::TempDir dir;
  const auto file = dir / "state-data.json";
  ASSERT_TRUE(Files::writeAtomic(file, "old progress"));
  // The temporary file cannot be created: a folder stands in its place.
  fs::create_directory(dir / "state-data.json.tmp");
  const Result<> result = Files::writeAtomic(file, "new progress");
  EXPECT_FALSE(result);
  // When the temporary file fails, the error names that file. When the rename fails, it names the
  // target, as the next test checks.
  EXPECT_NE(result.error().find("state-data.json.tmp"), std::string::npos);
  EXPECT_EQ(*Files::readAll(file), "old progress");
}

TEST(Files, FailedRenameRemovesTemporaryFile) {
  testenv::TempDir dir;
  const auto target = dir / "occupied";
  fs::create_directory(target);
  // The temporary file can be written here, but a plain file cannot be renamed over a folder. The
  // entry inside lets the last check show that the folder was left as it was.
  testenv::writeFile(target / "keep", "x");
  const Result<> result = Files::writeAtomic(target, "text");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error().find("occupied"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "occupied.tmp"));
  EXPECT_EQ(testenv::readFile(target / "keep"), "x");
}

TEST(Files, WriteIntoMissingFolderFails) {
  testenv::TempDir dir;
  // Parent folders are not created on the way; that is left to the caller.
  EXPECT_FALSE(Files::writeAtomic(dir / "no" / "such" / "file", "x"));
}

TEST(Files, MoveAsidePicksAFreeName) {
  testenv::TempDir dir;
  const auto file = dir / "audit-data.json";
  testenv::writeFile(file, "garbage 1");
  auto first = Files::moveAside(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->filename(), "audit-data.json.bad");
  testenv::writeFile(file, "garbage 2");
  auto second = Files::moveAside(file);
  ASSERT_TRUE(second);
  // The first spare name has no number and the next one is 2, so there is no ".bad1".
  EXPECT_EQ(second->filename(), "audit-data.json.bad2");
  EXPECT_EQ(testenv::readFile(*first), "garbage 1");
  EXPECT_EQ(testenv::readFile(*second), "garbage 2");
  EXPECT_FALSE(Files::exists(file));
  EXPECT_FALSE(Files::moveAside(file));
}

TEST(Files, CopyAsideKeepsTheFileAndTakesTheNextFreeName) {
  testenv::TempDir dir;
  const auto file = dir / "audit-data.json";
  testenv::writeFile(file, "old");
  testenv::writeFile(dir / "audit-data.json.bad", "older");
  auto copy = Files::copyAside(file);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->filename(), "audit-data.json.bad2");
  EXPECT_EQ(testenv::readFile(*copy), "old");
  EXPECT_EQ(testenv::readFile(file), "old");
  EXPECT_EQ(testenv::readFile(dir / "audit-data.json.bad"), "older");
  EXPECT_FALSE(Files::copyAside(dir / "missing.json"));
  // Met again unchanged (a damaged entry the run never rewrote), the same copy serves.
  EXPECT_EQ(Files::copyAside(file), copy);
  // The repeated call compared contents and made no third file. Once the text becomes "changed",
  // neither ".bad" nor ".bad2" matches it, and a new name is taken.
  EXPECT_FALSE(fs::exists(dir / "audit-data.json.bad3"));
  testenv::writeFile(file, "changed");
  EXPECT_EQ(Files::copyAside(file)->filename(), "audit-data.json.bad3");
}
