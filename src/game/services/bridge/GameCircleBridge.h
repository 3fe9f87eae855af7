#pragma once
// The maker's Amazon GameCircle bridge: leaderboards, achievements and cloud strings. The
// Android class and the iOS class have the same operations.
#include <string>

#include "game/services/bridge/NativeBridge.h"

namespace game {

class GameCircleBridge : public NativeBridge {
public:
  static constexpr const char* kAndroidName = "VNKKESHAmazonGameCircle";
  static constexpr const char* kIosName = "VNKKESHAmazonGameCircleIOS";
  // Event: the cloud holds another value than the device (payload: map, key, local, cloud).
  static constexpr const char* ON_WHISPERSYNC_CONFLICTS = "ON_WHISPERSYNC_CONFLICTS";

  using NativeBridge::NativeBridge;

  void showLogin() { call("showLogin"); }
  void submitScore(const std::string& leaderboardId, double score) { call("submitScore", {leaderboardId, score}); }
  void showLeaderboard(const std::string& leaderboardId) { call("showLeaderboard", {leaderboardId}); }
  void showLeaderboards() { call("showLeaderboards"); }
  void showAchievements() { call("showAchievements"); }
  void unlockAchievement(const std::string& id) { call("unlockAchievement", {id}); }
  void synchronize() { call("synchronize"); }
  void saveGameString(const std::string& map, const std::string& key, const std::string& value) {
    call("saveGameString", {map, key, value});
  }
  void saveString(const std::string& map, const std::string& key, const std::string& value) {
    call("saveString", {map, key, value});
  }
  // The stored text; empty when there is none.
  std::string getGameString(const std::string& map, const std::string& key) {
    return text(call("getGameString", {map, key}));
  }
  std::string getString(const std::string& map, const std::string& key) { return text(call("getString", {map, key})); }
  bool resolveWhispersyncConflict(const std::string& map, const std::string& key, bool useLocalValue) {
    return callBool("resolveWhispersyncConflict", {map, key, useLocalValue});
  }

private:
  static std::string text(const engine::Json& answer) {
    return answer.is_string() ? answer.get<std::string>() : std::string();
  }
};

}  // namespace game
