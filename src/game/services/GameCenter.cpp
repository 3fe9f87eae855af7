/*
 * Forwards requests to the bridge on iOS. The rank arrives by callback: authentication asks for
 * it, and the answer lands in rank_.
 */
#include "game/services/GameCenter.h"

namespace game {

void GameCenter::init() {
  if (!vnk_.isiOS()) return;
  // Both callbacks are bound before authentication is requested, so even an immediate answer finds
  // them in place.
  bridge_.setAuthenticatedCallback([this] { authenticated(); });
  bridge_.setRankCallback([this](double rank) { didRetrieveLocalPlayerRank(rank); });
  bridge_.authenticateLocalPlayer(LEADERBOARD_ID);
}

void GameCenter::submitScore(double score, const std::optional<std::string>& leaderboardId) {
  if (!vnk_.isiOS()) return;
  bridge_.reportScore(score, leaderboardId.value_or(LEADERBOARD_ID));
}

void GameCenter::showLeaderboard() {
  if (vnk_.isiOS()) bridge_.showDefaultLeaderboard();
}

void GameCenter::showAchievement() {
  if (vnk_.isiOS()) bridge_.showDefaultAchievements();
}

void GameCenter::updateLocalPlayerRank() {
  if (vnk_.isiOS()) bridge_.getLocalPlayerRank(LEADERBOARD_ID);
}

}  // namespace game
