// GNU .mo catalogues: built with msgfmt, both byte orders, damaged files read as empty.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestEnv.h"
#include "engine/platform/MoCatalog.h"

using namespace engine;

namespace {

// Builds a catalogue from .po text with msgfmt; answers its bytes ("" when msgfmt is missing).
std::string buildWithMsgfmt(const testenv::TempDir& dir, const std::string& po, bool bigEndian = false) {
  testenv::writeFile(dir / "in.po", po);
  const std::string cmd = "msgfmt " + std::string(bigEndian ? "--endianness=big " : "") + "-o '" +
                          (dir / "out.mo").string() + "' '" + (dir / "in.po").string() + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  return testenv::readFile(dir / "out.mo");
}

const char* kPo =
    "msgid \"\"\n"
    "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\n"
    "msgid \"No, Thanks\"\n"
    "msgstr \"Nein, danke\"\n"
    "\n"
    "msgid \"Rate\"\n"
    "msgstr \"Bewerten \xc3\xa4\"\n"
    "\n"
    "msgid \"gift\"\n"
    "msgid_plural \"gifts\"\n"
    "msgstr[0] \"Geschenk\"\n"
    "msgstr[1] \"Geschenke\"\n";

}  // namespace

TEST(MoCatalog, FindsMessagesOfACatalogueBuiltWithMsgfmtInBothByteOrders) {
  testenv::TempDir dir;
  for (bool big : {false, true}) {
    const std::string bytes = buildWithMsgfmt(dir, kPo, big);
    ASSERT_FALSE(bytes.empty()) << "msgfmt failed";
    MoCatalog cat = MoCatalog::fromBytes(bytes);
    EXPECT_EQ(cat.translate("No, Thanks"), "Nein, danke");
    EXPECT_EQ(cat.translate("Rate"), "Bewerten \xc3\xa4");
    EXPECT_EQ(cat.translate("gift"), "Geschenk");
    EXPECT_EQ(cat.translate("Not there"), "Not there");
    EXPECT_FALSE(cat.find("Not there"));
    EXPECT_EQ(cat.translate(""), "");  // the header is no message
    EXPECT_NE(cat.header().find("charset=UTF-8"), std::string::npos);
    EXPECT_EQ(cat.size(), 3u);
    MoCatalog fromFile = MoCatalog::load(dir / "out.mo");
    EXPECT_EQ(fromFile.size(), cat.size());
  }
}

TEST(MoCatalog, ShortTruncatedOrBadFilesReadAsEmpty) {
  testenv::TempDir dir;
  const std::string bytes = buildWithMsgfmt(dir, kPo);
  ASSERT_FALSE(bytes.empty());
  // Every proper prefix is damaged: none may crash, and none may yield a partial catalogue.
  for (std::size_t n = 0; n < bytes.size(); n += 3) {
    MoCatalog cat = MoCatalog::fromBytes(std::string_view(bytes).substr(0, n));
    if (!cat.empty()) {
      // Only a cut inside trailing padding may still hold every message.
      EXPECT_EQ(cat.translate("No, Thanks"), "Nein, danke") << n;
    }
  }
  EXPECT_TRUE(MoCatalog::fromBytes(bytes.substr(0, bytes.size() / 2)).empty());
  std::string badMagic = bytes;
  badMagic[0] = 'X';
  EXPECT_TRUE(MoCatalog::fromBytes(badMagic).empty());
  std::string hugeCount = bytes;
  hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = '\xff';
  EXPECT_TRUE(MoCatalog::fromBytes(hugeCount).empty());
  EXPECT_TRUE(MoCatalog::load(dir / "missing.mo").empty());
}
