// The game binary's command line.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::CommandLine;
using app::CommandLineOptions;

TEST(CommandLine, DefaultsAreADesktopWindowOfTheFreeEdition) {
  auto r = CommandLine::parse(std::vector<std::string>{});
  // Asserted before the options are read: a failed parse carries an error and has no options to
  // look at.
  ASSERT_TRUE(r.ok());
  const CommandLineOptions& o = r->options;
  EXPECT_EQ(o.viewWidth, 1024);
  EXPECT_EQ(o.viewHeight, 768);
  EXPECT_EQ(o.platform, CommandLineOptions::Platform::Desktop);
  EXPECT_FALSE(o.deluxe || o.amazon || o.headless || o.help);
  EXPECT_EQ(o.assetBand, "default");
  // Without --frames or --headless the run has no limit. The next test shows the other cases:
  // --headless alone means one frame, and --frames 10 beside it means ten.
  EXPECT_FALSE(o.frameLimit());
  EXPECT_EQ(o.seed, 1u);
  EXPECT_TRUE(r->ignored.empty());
}

TEST(CommandLine, EveryOptionInBothSpellings) {
  // Mixes "--name value" with "--name=value" in one line, so an option that takes a separate value
  // must also consume it, or the value would be met as a stray argument.
  auto r = CommandLine::parse({"--view",
                               "960x640",
                               "--platform=android",
                               "--edition",
                               "deluxe",
                               "--store=default",
                               "--band",
                               "2x4x",
                               "--headless",
                               "--frames",
                               "10",
                               "--screenshot=out.PNG",
                               "--seed",
                               "18446744073709551615",
                               "--documents",
                               "/tmp/d",
                               "--touches",
                               "aim.txt",
                               "--state=state.json",
                               "--menu-scene"});
  ASSERT_TRUE(r.ok()) << r.error();
  const CommandLineOptions& o = r->options;
  EXPECT_EQ(o.viewWidth, 960);
  EXPECT_EQ(o.viewHeight, 640);
  EXPECT_EQ(o.platform, CommandLineOptions::Platform::Android);
  EXPECT_TRUE(o.deluxe);
  EXPECT_FALSE(o.amazon);
  EXPECT_EQ(o.assetBand, "2x4x");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frameLimit(), 10);
  // The ending is accepted in capitals too, and the name is kept as it was typed.
  EXPECT_EQ(o.screenshot, "out.PNG");
  // The largest unsigned 64-bit number, 2 to the power 64 less 1. A seed read through a signed
  // type or a double would not come back exact.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.documents, "/tmp/d");
  EXPECT_TRUE(r->ignored.empty());
  EXPECT_TRUE(CommandLine::parse({"--store", "amazon"})->options.amazon);
  EXPECT_EQ(o.touches, "aim.txt");
  EXPECT_EQ(o.state, "state.json");
  EXPECT_TRUE(o.menuScene);
  EXPECT_FALSE(CommandLine::parse({"--headless"})->options.menuScene);
  EXPECT_EQ(CommandLine::parse({"--headless"})->options.frameLimit(), 1);
  EXPECT_TRUE(CommandLine::parse({"--help"})->options.help);
  EXPECT_TRUE(CommandLine::parse({"-h"})->options.help);
}

TEST(CommandLine, BadOptionsSayWhatIsWrong) {
  // Each row pairs a command line with a piece its error must contain. The rows sit on the edges:
  // a width of 0 or 9000 is refused, frames stop at the largest 32-bit int, an empty value counts
  // as missing in either spelling, and a plain switch takes no value.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "--bogus"},
      {{"--view"}, "--view"},
      {{"--view", "1024"}, "WIDTHxHEIGHT"},
      {{"--view", "0x768"}, "WIDTHxHEIGHT"},
      {{"--view", "9000x768"}, "WIDTHxHEIGHT"},
      {{"--view", "-1024x768"}, "WIDTHxHEIGHT"},
      {{"--view", "1024x768x2"}, "WIDTHxHEIGHT"},
      {{"--platform", "windows"}, "windows"},
      {{"--edition", "gold"}, "gold"},
      {{"--store", "play"}, "play"},
      {{"--band", "4x"}, "4x"},
      {{"--frames", "-3"}, "whole number"},
      {{"--frames", "ten"}, "whole number"},
      {{"--frames", "99999999999"}, "99999999999 is too large (at most 2147483647)"},
      {{"--screenshot", "out.jpg"}, ".png"},
      {{"--seed", "-1"}, "whole number"},
      {{"--seed", "99999999999999999999"}, "too large"},
      {{"--documents="}, "--documents"},
      {{"--documents", ""}, "--documents"},
      {{"--headless=yes"}, "headless"},
      {{"stray"}, "stray"},
      {{"--touches="}, "--touches"},
      {{"--state="}, "--state"},
      {{"--menu-scene=yes"}, "menu-scene"},
  };
  for (const auto& [args, message] : cases) {
    // Rows need at least one argument, since the failure messages read args[0].
    auto r = CommandLine::parse(args);
    EXPECT_FALSE(r.ok()) << args[0];
    EXPECT_NE(r.error().find(message), std::string::npos) << args[0] << ": " << r.error();
  }
}

TEST(CommandLine, TheUsageListsEveryOption) {
  const std::string usage = CommandLine::usage("brindlewick");
  // This list is kept by hand, so a new option is checked here once its name is added.
  for (const char* option : {"--view", "--platform", "--edition", "--store", "--band", "--headless", "--frames",
                             "--screenshot", "--seed", "--documents", "--menu-scene", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  EXPECT_NE(usage.find("brindlewick"), std::string::npos);
}

TEST(CommandLine, OptionsThisRunDoesNotUseAreNamed) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> ignored;  // the option each note names, in order
  };
  // The notes depend on the whole line and not on the order of its options: the second row gives
  // the band before the store and still expects a note. Asking for the default band beside the
  // Amazon store gives none.
  const std::vector<Case> cases = {
      {"BandWithAmazon", {"--platform", "android", "--store", "amazon", "--band", "2x4x"}, {"--band"}},
      {"BandWithAmazonStoreGivenLater", {"--band=1x2x", "--platform=android", "--store=amazon"}, {"--band"}},
      {"DefaultBandWithAmazon", {"--platform", "android", "--store", "amazon", "--band", "default"}, {}},
      {"AndroidTakesThemAll", {"--platform", "android", "--edition", "deluxe", "--band", "1x2x"}, {}},
      // Start-up names these itself.
      {"EditionOffAndroid", {"--edition", "deluxe", "--band", "2x4x"}, {}},
  };
  for (const Case& c : cases) {
    auto r = CommandLine::parse(c.args);
    ASSERT_TRUE(r.ok()) << c.name << ": " << r.error();
    // Has to stop the test on a mismatch, because the loop below indexes both lists by the
    // expected length.
    ASSERT_EQ(r->ignored.size(), c.ignored.size()) << c.name;
    for (std::size_t i = 0; i < c.ignored.size(); ++i) {
      // Searching backwards from position 0 matches at the very start or not at all. The added
      // space ends the name, so "--band" would not match a longer option that begins the same way.
      EXPECT_EQ(r->ignored[i].rfind(c.ignored[i] + " ", 0), 0u) << c.name << ": " << r->ignored[i];
      EXPECT_NE(r->ignored[i].find("ignored"), std::string::npos) << c.name;
    }
  }
}
