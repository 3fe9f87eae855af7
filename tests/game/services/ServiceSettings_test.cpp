/*
 * Checks how service settings are put together from defaults, a JSON file and environment values,
 * and that secret values stay out of the log. The rig supplies a temporary file path, a map
 * standing for the environment and a sink that collects log lines; a test fills these first and
 * then calls load. The later tests cover printing a secret and the desktop channel, which logs
 * operations without their arguments.
 */
#include "game/services/ServiceSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "game/services/bridge/DesktopChannel.h"
#include "game/services/bridge/ServiceBridges.h"
#include "support/TestEnv.h"

namespace {

using game::Secret;
using game::ServiceSettings;

struct SettingsRig {
  SettingsRig() {
    log.setSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ServiceSettings load() {
    // The lookup reads the rig's map instead of the process environment, so variables set on the
    // machine cannot change a result.
    return ServiceSettings::load(
        file,
        [this](const std::string& name) -> std::optional<std::string> {
          auto it = environment.find(name);
          if (it == environment.end()) return std::nullopt;
          return it->second;
        },
        log);
  }
  std::string allLines() const {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }
  testenv::TempDir dir;
  // This is just a path, built from the directory declared above it. The file exists once a test
  // writes it, so loading straight away covers the missing-file case.
  std::filesystem::path file = dir / ServiceSettings::kFileName;
  std::map<std::string, std::string> environment;
  engine::Log log;
  std::vector<std::string> lines;
};

TEST(ServiceSettings, RealSecretsDefaultToEmptyAndPlaceholdersKeepTheirValue) {
  SettingsRig rig;
  const ServiceSettings s = rig.load();
  EXPECT_TRUE(s.chartboost.ios.free.appSignature.empty());
  EXPECT_TRUE(s.chartboost.amazon.deluxe.appId.empty());
  EXPECT_TRUE(s.analytics.AMAZON_PRIVATE_KEY.empty());
  EXPECT_TRUE(s.twitter.API_SECRET.empty());
  EXPECT_TRUE(s.playhaven.SECRET_TOKEN.empty());
  EXPECT_EQ(s.facebook.APP_SECRET.reveal(), "xxxxxxx");
  // A missing file is a normal start, not a problem worth a log line.
  EXPECT_TRUE(rig.lines.empty());
}

TEST(ServiceSettings, FileThenEnvironmentAndNoValueIsEverLogged) {
  SettingsRig rig;
  // One file holds several cases: a key the environment also sets, a number where text is
  // expected, and a misspelt key.
  testenv::writeFile(rig.file, R"({"TWITTER_API_KEY": "file-key", "TWITTER_API_SECRET": "file-secret",
                                   "CHARTBOOST_AMAZON_DELUXE_APP_ID": "amazon-id", "PLAYHAVEN_APP_ID": 42,
                                   "CHARTBOOST_IOS_FRE_APP_ID": "typo-value"})");
  // An environment name is the file's key with BW_ in front. It wins over the file, so the secret
  // below reads env-secret and not file-secret.
  rig.environment["BW_TWITTER_API_SECRET"] = "env-secret";
  const ServiceSettings s = rig.load();
  EXPECT_EQ(s.twitter.API_KEY.reveal(), "file-key");
  EXPECT_EQ(s.twitter.API_SECRET.reveal(), "env-secret");
  EXPECT_EQ(s.chartboost.amazon.deluxe.appId, "amazon-id");
  // The number 42 is not turned into text; the setting keeps its empty default and the log names
  // the key.
  EXPECT_TRUE(s.playhaven.APP_ID.empty());
  // The file's own path is named; what is left must hold no value.
  std::string logged = rig.allLines();
  // A temporary path may happen to contain a searched value such as 42, which would fail the test
  // wrongly. Each pass shortens the text, so the loop ends.
  for (auto at = logged.find(rig.file.string()); at != std::string::npos; at = logged.find(rig.file.string())) {
    logged.erase(at, rig.file.string().size());
  }
  EXPECT_NE(logged.find("PLAYHAVEN_APP_ID"), std::string::npos);
  EXPECT_NE(logged.find("CHARTBOOST_IOS_FRE_APP_ID"), std::string::npos);
  for (const char* value : {"file-key", "file-secret", "env-secret", "42", "typo-value"}) {
    EXPECT_EQ(logged.find(value), std::string::npos) << value;
  }
}

TEST(ServiceSettings, BrokenFileKeepsTheDefaultsAndIsNotQuoted) {
  SettingsRig rig;
  // The string and the object are left unclosed, so parsing fails right where the secret stands,
  // the place a parser message might quote.
  testenv::writeFile(rig.file, R"({"TWITTER_API_SECRET": "leaked-secret)");
  const ServiceSettings s = rig.load();
  EXPECT_TRUE(s.twitter.API_SECRET.empty());
  ASSERT_EQ(rig.lines.size(), 1u);
  EXPECT_NE(rig.lines[0].find(ServiceSettings::kFileName), std::string::npos);
  // Searching for the first part of the secret also catches a message that quotes it cut short.
  EXPECT_EQ(rig.lines[0].find("leaked"), std::string::npos);
}

TEST(Secret, PrintsItsMarkNeverItsValue) {
  std::ostringstream out;
  // Both ways of printing are tried, since GoogleTest prints values itself when an assertion
  // fails.
  out << Secret("hunter2") << " " << ::testing::PrintToString(Secret("hunter2"));
  EXPECT_EQ(out.str().find("hunter2"), std::string::npos);
  EXPECT_NE(out.str().find(Secret::kMark), std::string::npos);
}

TEST(DesktopChannel, LogsTheOperationButNeverItsArguments) {
  engine::Log log;
  std::vector<std::string> lines;
  log.setSink([&](std::string_view line) { lines.emplace_back(line); });
  game::DesktopChannel channel(log);
  game::ServiceBridges bridges(channel);
  bridges.chartboostIOS.init("app-id-123", Secret("signature-456"));
  bridges.facebookIOS.graphRequest("me/feed", "POST", {{"message", "hello-friends"}});
  // Init reports false over the desktop channel, yet the call is still logged, which makes the
  // third line counted below.
  EXPECT_FALSE(bridges.facebookIOS.init("id", Secret("s"), "suffix"));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("VNKKESHChartBoostIOS\tinit"), std::string::npos);
  for (const auto& line : lines) {
    for (const char* value : {"app-id-123", "signature-456", "hello-friends", "me/feed", "suffix"}) {
      EXPECT_EQ(line.find(value), std::string::npos) << line;
    }
  }
}

}  // namespace
