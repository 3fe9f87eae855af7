#pragma once
// The engine's Game Center interface on iOS: authenticate the local player, report a score to a
// board, show the default leaderboard and achievements, ask for the local player's rank.
#include <functional>
#include <string>

#include "game/services/bridge/NativeBridge.h"

namespace game {

class GameCenterInterface : public NativeBridge {
public:
  static constexpr const char* kName = "GameCenter";
  // Events: the player was authenticated; the rank asked for arrived (payload: the rank).
  static constexpr const char* AUTHENTICATED = "AUTHENTICATED";
  static constexpr const char* LOCAL_PLAYER_RANK = "LOCAL_PLAYER_RANK";

  explicit GameCenterInterface(BridgeChannel& channel) : NativeBridge(channel, kName) {}

  void setAuthenticatedCallback(std::function<void()> callback);
  void setRankCallback(std::function<void(double rank)> callback);
  void authenticateLocalPlayer(const std::string& leaderboardId) { call("authenticateLocalPlayer", {leaderboardId}); }
  void reportScore(double score, const std::string& leaderboardId) { call("reportScore", {score, leaderboardId}); }
  void showDefaultLeaderboard() { call("showDefaultLeaderboard"); }
  void showDefaultAchievements() { call("showDefaultAchievements"); }
  void getLocalPlayerRank(const std::string& leaderboardId) { call("getLocalPlayerRank", {leaderboardId}); }
};

}  // namespace game
