#pragma once
// `gameCircle`: Amazon GameCircle through the maker's bridges. Off mobile every operation returns
// at once; on iOS it would reach the iOS bridge, on Android the Android one, with the same
// operations and arguments. Cloud conflicts go to the saved-data conflict rule.
#include <optional>
#include <string>

#include "game/services/bridge/GameCircleBridge.h"
#include "vnk/VNK.h"
#include "vnk/data/GameData.h"

namespace game {

class GameCircle {
public:
  static constexpr const char* LEADERBOARD_ID = "bwk_lb_highscores";

  GameCircle(const vnk::VNK& vnk, const vnk::GameData& gameData, GameCircleBridge& iosBridge,
             GameCircleBridge& androidBridge)
      : vnk_(vnk), gameData_(gameData), ios_(iosBridge), android_(androidBridge) {}

  // Binds the cloud-conflict event; the bridge has no init of its own to call.
  void init();
  void showLogin();
  // Board first, score second; LEADERBOARD_ID when no board is given.
  void submitScore(const std::optional<std::string>& leaderboardId, double score);
  // The board's screen; LEADERBOARD_ID when none is given.
  void showLeaderboard(const std::optional<std::string>& id = std::nullopt);
  // The screen of all boards.
  void showLeaderboards();
  void showAchievements();
  void unlockAchievement(const std::string& id);
  void synchronize();
  void saveGameString(const std::string& map, const std::string& key, const std::string& value);
  void saveString(const std::string& map, const std::string& key, const std::string& value);
  // The stored text; empty off mobile or when none is stored.
  std::string getGameString(const std::string& map, const std::string& key);
  std::string getString(const std::string& map, const std::string& key);
  // Answers the bridge's answer; false off mobile.
  bool resolveWhispersyncConflict(const std::string& map, const std::string& key, bool useLocalValue);

  // Event handler: hands the conflict, values unchanged, to the saved-data conflict rule, which
  // answers through resolveWhispersyncConflict.
  void onWhispersyncConflicts(const std::string& map, const std::string& key, const std::string& localValue,
                              const std::string& cloudValue);

private:
  // The bridge of the running platform; none off mobile.
  GameCircleBridge* bridge();

  const vnk::VNK& vnk_;
  const vnk::GameData& gameData_;
  GameCircleBridge& ios_;
  GameCircleBridge& android_;
};

}  // namespace game
