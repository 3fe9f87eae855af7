#pragma once
// `sgs`: the one leaderboard facade. It picks its back end when made: GameCircle on Android
// (Google Play and Amazon builds alike), Game Center everywhere else. Its login tests always
// pass; whether a request reaches the service is the back end's business.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/services/GameCenter.h"
#include "game/services/GameCircle.h"
#include "game/services/bridge/ServiceBridges.h"
#include "vnk/VNK.h"
#include "vnk/data/Audit.h"
#include "vnk/data/GameData.h"

namespace game {

class Sgs {
public:
  Sgs(const vnk::VNK& vnk, const vnk::GameData& gameData, ServiceBridges& bridges, const engine::Log& log);

  // The chosen back end's board id.
  const std::string LEADERBOARD_ID;

  // The back ends; only the chosen one exists.
  GameCircle* gameCircle() { return gameCircle_.get(); }
  GameCenter* gamecenter() { return gamecenter_.get(); }

  // Starts the back end of iOS or Android; nothing elsewhere.
  void init();
  bool canUseService() const { return true; }
  bool isLoggedIn() const { return true; }
  bool hasLoggedIn() const { return true; }
  // iOS hands Game Center the score first; Android hands GameCircle the board first.
  void submitScore(const std::optional<std::string>& leaderboardId, double score);
  // iOS shows the default board whatever id is given; Android shows the board named (its own
  // when none is).
  void showLeaderboard(const std::optional<std::string>& id = std::nullopt);
  void showLeaderboards() { showLeaderboard(std::nullopt); }
  void showAchievements();
  // Android unlocks through GameCircle. Game Center here has no unlock operation, so on iOS
  // the unlock is only logged.
  void unlockAchievement(const std::string& id);
  // Marks the achievement in both maps of the progress record, unlocks it and saves the record.
  void reportAchievement(const std::string& id, vnk::Audit& audit);

private:
  const vnk::VNK& vnk_;
  const vnk::GameData& gameData_;
  const engine::Log& log_;
  std::unique_ptr<GameCircle> gameCircle_;
  std::unique_ptr<GameCenter> gamecenter_;
};

}  // namespace game
