// The game binary's command line.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::CommandLine;
using app::CommandLineOptions;

TEST(CommandLine, DefaultsAreADesktopWindowOfTheFreeEdition) {
  auto r = CommandLine::parse(std::vector<std::string>{});
  ASSERT_TRUE(r.ok());
  const CommandLineOptions& o = r.options;
  EXPECT_EQ(o.viewWidth, 1024);
  EXPECT_EQ(o.viewHeight, 768);
  EXPECT_EQ(o.platform, CommandLineOptions::Platform::Desktop);
  EXPECT_FALSE(o.deluxe || o.amazon || o.headless || o.help);
  EXPECT_EQ(o.assetBand, "default");
  EXPECT_FALSE(o.frameLimit());
  EXPECT_EQ(o.seed, 1u);
}

TEST(CommandLine, EveryOptionInBothSpellings) {
  auto r = CommandLine::parse({"--view", "960x640", "--platform=android", "--edition", "deluxe", "--store=amazon", "--band", "2x4x",
                               "--headless", "--frames", "10", "--screenshot=out.PNG", "--seed", "18446744073709551615",
                               "--documents", "/tmp/d", "--touches", "aim.txt", "--state=state.json"});
  ASSERT_TRUE(r.ok()) << r.error;
  const CommandLineOptions& o = r.options;
  EXPECT_EQ(o.viewWidth, 960);
  EXPECT_EQ(o.viewHeight, 640);
  EXPECT_EQ(o.platform, CommandLineOptions::Platform::Android);
  EXPECT_TRUE(o.deluxe);
  EXPECT_TRUE(o.amazon);
  EXPECT_EQ(o.assetBand, "2x4x");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frameLimit(), 10);
  EXPECT_EQ(o.screenshot, "out.PNG");
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.documents, "/tmp/d");
  EXPECT_EQ(o.touches, "aim.txt");
  EXPECT_EQ(o.state, "state.json");
  EXPECT_EQ(CommandLine::parse({"--headless"}).options.frameLimit(), 1);
  EXPECT_TRUE(CommandLine::parse({"--help"}).options.help);
}

TEST(CommandLine, BadOptionsSayWhatIsWrong) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--view"}, "needs a value"},
      {{"--view", "1024"}, "WIDTHxHEIGHT"},
      {{"--view", "0x768"}, "WIDTHxHEIGHT"},
      {{"--view", "-1024x768"}, "WIDTHxHEIGHT"},
      {{"--view", "1024x768x2"}, "WIDTHxHEIGHT"},
      {{"--platform", "windows"}, "desktop, ios or android"},
      {{"--edition", "gold"}, "free or deluxe"},
      {{"--store", "play"}, "default or amazon"},
      {{"--band", "4x"}, "default, 1x2x or 2x4x"},
      {{"--frames", "-3"}, "whole number"},
      {{"--frames", "ten"}, "whole number"},
      {{"--screenshot", "out.jpg"}, ".png"},
      {{"--seed", "-1"}, "whole number"},
      {{"--seed", "99999999999999999999"}, "whole number"},
      {{"--documents="}, "folder"},
      {{"--touches="}, "input script"},
      {{"--state="}, "file to write"},
      {{"--headless=yes"}, "takes no value"},
      {{"stray"}, "unknown option 'stray'"},
  };
  for (const auto& [args, message] : cases) {
    auto r = CommandLine::parse(args);
    EXPECT_FALSE(r.ok()) << args[0];
    EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
  }
  EXPECT_NE(CommandLine::usage("brindlewick").find("--screenshot FILE.png"), std::string::npos);
}
