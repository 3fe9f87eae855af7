/*
 * Checks which language vnk::Localization settles on and what follows from it: the loaded
 * catalogue, the fonts, word breaking and digit grouping. Fixture holds the state, data and
 * catalogue that a test shares with the Localization from make(), so effects can be read on either
 * side. Temporary directories serve as the documents and resource folders, and log output is
 * collected in lines.
 */
#include "vnk/localization/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEnv.h"

namespace {

// Declaration order matters: members are built from top to bottom, and data's initialiser uses
// docs and log. The sink set in the constructor captures this, so a Fixture must stay where it was
// built.
struct Fixture {
  testenv::TempDir docs;
  testenv::TempDir res;
  engine::Log log;
  std::vector<std::string> lines;
  engine::MoCatalog bundle;
  vnk::GameState state;
  vnk::GameData data{docs.path(), log};

  Fixture() {
    log.setSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  vnk::Localization make(const std::string& language, const std::string& country) {
    vnk::DeviceEnvironment env;
    env.language = language;
    env.country = country;
    return vnk::Localization(bundle, state, data, env, res.path(), log);
  }
};

TEST(Localization, NothingChosenAfterStart) {
  Fixture f;
  f.bundle = engine::MoCatalog::fromBytes("");  // whatever main loaded is replaced
  const vnk::Localization l = f.make("de", "DE");
  EXPECT_TRUE(f.bundle.empty());
  EXPECT_EQ(f.bundle.translate("No, Thanks"), "No, Thanks");
  EXPECT_EQ(l.getWordBreakMode(), std::nullopt);
  EXPECT_EQ(l.getTextFont(), "fonts/arial-rounded.ttf");
  EXPECT_EQ(l.getBonusFont(), "fonts/VeraMono.ttf");
  EXPECT_EQ(l.commaVvalue(1234567), "1,234,567");
}

TEST(Localization, LanguageChoice) {
  struct Row {
    const char* language;
    const char* country;
    const char* chosen;
  };
  // Case is ignored, and among the English rows only gb keeps its own variant; au or no country
  // gives en_us. A language that is not supported, pt here, also falls back to en_us.
  const Row rows[] = {
      {"en", "gb", "en_gb"}, {"EN", "Gb", "en_gb"}, {"en", "us", "en_us"}, {"en", "au", "en_us"}, {"en", "", "en_us"},
      {"FR", "", "fr"},      {"pt", "br", "en_us"}, {"", "", "en_us"},     {"ja", "jp", "ja"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.language) + "_" + r.country);
    Fixture f;
    EXPECT_EQ(f.make(r.language, r.country).chooseLanguage(), r.chosen);
  }
}

TEST(Localization, SavedLanguageWinsAndInitSavesTheChoice) {
  Fixture f;
  f.state.setSelectedLanguage("de");
  vnk::Localization l = f.make("fr", "FR");
  l.init();
  EXPECT_EQ(l.language(), "de");
  EXPECT_EQ(l.commaVvalue(1234567), "1.234.567");
  // Reading through data rather than f.state shows that init() stored the choice.
  EXPECT_EQ(f.data.loadState()->selectedLanguage(), "de");
}

TEST(Localization, FontsAndWordBreakPerLanguage) {
  Fixture f;
  vnk::Localization l = f.make("", "");
  ASSERT_TRUE(l.selectLanguage("ja"));
  EXPECT_EQ(l.getTitleFont(), "fonts/DroidSansFallback.ttf");
  EXPECT_EQ(l.getWordBreakMode(), vnk::WordBreakMode::Characters);
  ASSERT_TRUE(l.selectLanguage("vi"));
  EXPECT_EQ(l.getBonusFont(), "fonts/DejaVuSans.ttf");
  EXPECT_EQ(l.getWordBreakMode(), vnk::WordBreakMode::Words);
  ASSERT_TRUE(l.selectLanguage("fr"));
  EXPECT_EQ(l.getTextFont(), "fonts/arial-rounded.ttf");
  EXPECT_EQ(l.commaVvalue(1234567), "1234567");
  // A refused language returns false and leaves the earlier choice in force.
  EXPECT_FALSE(l.selectLanguage("pt"));
  EXPECT_EQ(l.language(), "fr");
}

TEST(Localization, MissingCatalogueIsLoggedAndLeavesTheBundleEmpty) {
  Fixture f;
  vnk::Localization l = f.make("", "");
  ASSERT_TRUE(l.selectLanguage("it"));
  EXPECT_TRUE(f.bundle.empty());
  bool logged = false;
  for (const std::string& line : f.lines) logged = logged || line.find("strings/it.mo") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(Localization, LoadsTheLanguagesCatalogue) {
  Fixture f;
  // A minimal little-endian catalogue with one message: "Play" -> "Jouer".
  std::string mo;
  auto u32 = [&mo](uint32_t v) {
    for (int i = 0; i < 4; ++i) mo += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  const std::string orig = "Play", trans = "Jouer";
  u32(0x950412de);
  u32(0);
  u32(1);
  // The header is seven 4-byte words, so the table of originals starts at 28. Its single entry of
  // length and offset takes 8 bytes, which puts the translations table at 36 and the first string
  // at 44.
  u32(28);
  u32(36);
  u32(0);
  u32(0);
  u32(static_cast<uint32_t>(orig.size()));
  u32(44);
  u32(static_cast<uint32_t>(trans.size()));
  // 44 + 4 + 1 = 49: the stored lengths leave out the terminating zero, but the offsets must count
  // it.
  u32(static_cast<uint32_t>(44 + orig.size() + 1));
  mo += orig + '\0' + trans + '\0';
  testenv::writeFile(f.res.path() / "strings" / "fr.mo", mo);
  vnk::Localization l = f.make("fr", "");
  l.init();
  EXPECT_EQ(f.bundle.translate("Play"), "Jouer");
}

}  // namespace
