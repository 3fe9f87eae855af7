#pragma once
// A platform-services test rig: a recording native side, the bridges over it, a device profile
// of the chosen platform, the build switches, and saved data in a temporary folder.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/ServiceAppDelegate.h"
#include "game/services/bridge/RecordingChannel.h"
#include "game/services/bridge/ServiceBridges.h"
#include "support/DeviceProfile.h"
#include "support/TestEnv.h"
#include "vnk/BuildSwitches.h"
#include "vnk/VNK.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"

namespace servicetest {

// The app delegate's answers, recorded: links opened, with scripted answers per link.
class RecordingAppDelegate : public game::ServiceAppDelegate {
public:
  std::string name() const override { return "Brindlewick"; }
  std::string appUrl() const override { return "https://example.test/brindlewick/"; }
  std::string getAppStoreUrl() const override { return storeUrl; }
  bool isFirstRun() const override { return firstRun; }
  bool openUrl(const std::string& url) override {
    opened.push_back(url);
    auto it = answers.find(url);
    return it != answers.end() && it->second;
  }
  bool openRateAppPage() override {
    ++rateOpened;
    return true;
  }

  std::string storeUrl = "https://example.test/store";
  bool firstRun = true;
  std::map<std::string, bool> answers;
  std::vector<std::string> opened;
  int rateOpened = 0;
};

// The OS brand of a platform name used in test tables.
inline const char* osBrandOf(std::string_view platform) {
  if (platform == "iOS") return "iOS";
  if (platform == "Android") return "Android";
  return "Linux";
}

struct ServiceRig {
  explicit ServiceRig(std::string_view platform = "iOS", bool deluxe = false, bool amazon = false)
      : vnk(testenv::deviceProfile(osBrandOf(platform), 1024, 768)) {
    switches.BUILD_DELUXE_VERSION = deluxe;
    switches.ANDROID_BUILD_TARGET_AMAZON = amazon;
    log.setSink([this](std::string_view line) { lines.emplace_back(line); });
  }

  // The state as the next run reads it back.
  vnk::GameState reloadedState() const { return gameData.loadState().value_or(vnk::GameState{}); }

  testenv::TempDir dir;
  engine::Log log;
  std::vector<std::string> lines;
  game::RecordingChannel channel;
  game::ServiceBridges bridges{channel};
  vnk::VNK vnk;
  vnk::BuildSwitches switches;
  vnk::GameData gameData{dir.path(), log};
  vnk::GameState state;
  RecordingAppDelegate appDelegate;
};

}  // namespace servicetest
