#pragma once
// `gamecenter`: Apple Game Center through the engine's Game Center interface. Every operation
// acts on iOS only and does nothing elsewhere.
#include <optional>
#include <string>

#include "game/services/bridge/GameCenterInterface.h"
#include "vnk/VNK.h"

namespace game {

class GameCenter {
public:
  static constexpr const char* LEADERBOARD_ID = "grp.bwk_lb_highscores";

  GameCenter(const vnk::VNK& vnk, GameCenterInterface& bridge) : vnk_(vnk), bridge_(bridge) {}

  // Binds the authenticated and rank callbacks, then asks for the local player to be authenticated.
  void init();
  // Reports the score to the board (LEADERBOARD_ID when none is given): score first, board second.
  void submitScore(double score, const std::optional<std::string>& leaderboardId = std::nullopt);
  // Shows the default leaderboard screen.
  void showLeaderboard();
  // Shows the default achievements screen.
  void showAchievement();
  // Asks for the local player's rank on LEADERBOARD_ID.
  void updateLocalPlayerRank();
  // The rank last received; 0 until one arrives.
  double getLocalPlayerRank() const { return rank_; }

  // Callbacks of the interface.
  void authenticated() { updateLocalPlayerRank(); }
  void didRetrieveLocalPlayerRank(double rank) { rank_ = rank; }

private:
  const vnk::VNK& vnk_;
  GameCenterInterface& bridge_;
  double rank_ = 0;
};

}  // namespace game
