/*
 * Sends each operation to the bridge that bridgeFor picks, looked up anew on every call; with no
 * bridge, an operation does nothing or returns an empty string or false. Conflicts travel the
 * other way: the bridge's event reaches onWhispersyncConflicts, gameData_ applies its rule, and
 * the outcome goes back through resolveWhispersyncConflict.
 */
#include "game/services/GameCircle.h"

namespace game {

GameCircleBridge* GameCircle::bridge() { return bridgeFor(vnk_, ios_, android_); }

void GameCircle::init() {
  GameCircleBridge* b = bridge();
  if (b == nullptr) return;
  // The payload is read by position: map, key, local value, cloud value. Swapping the last two
  // would hand the conflict rule each side's value as the other's.
  b->setListener(GameCircleBridge::ON_WHISPERSYNC_CONFLICTS, [this](const BridgeArgs& payload) {
    onWhispersyncConflicts(textAt(payload, 0), textAt(payload, 1), textAt(payload, 2), textAt(payload, 3));
  });
}

void GameCircle::showLogin() {
  if (GameCircleBridge* b = bridge()) b->showLogin();
}

void GameCircle::submitScore(const std::optional<std::string>& leaderboardId, double score) {
  // Only an absent id is replaced by the default; an empty string counts as given and is passed on
  // as it is.
  if (GameCircleBridge* b = bridge()) b->submitScore(leaderboardId.value_or(LEADERBOARD_ID), score);
}

void GameCircle::showLeaderboard(const std::optional<std::string>& id) {
  if (GameCircleBridge* b = bridge()) b->showLeaderboard(id.value_or(LEADERBOARD_ID));
}

void GameCircle::showLeaderboards() {
  if (GameCircleBridge* b = bridge()) b->showLeaderboards();
}

void GameCircle::showAchievements() {
  if (GameCircleBridge* b = bridge()) b->showAchievements();
}

void GameCircle::unlockAchievement(const std::string& id) {
  if (GameCircleBridge* b = bridge()) b->unlockAchievement(id);
}

void GameCircle::synchronize() {
  if (GameCircleBridge* b = bridge()) b->synchronize();
}

void GameCircle::saveGameString(const std::string& map, const std::string& key, const std::string& value) {
  if (GameCircleBridge* b = bridge()) b->saveGameString(map, key, value);
}

void GameCircle::saveString(const std::string& map, const std::string& key, const std::string& value) {
  if (GameCircleBridge* b = bridge()) b->saveString(map, key, value);
}

std::string GameCircle::getGameString(const std::string& map, const std::string& key) {
  GameCircleBridge* b = bridge();
  // A caller cannot tell a missing bridge from an empty stored text, since both give an empty
  // string.
  return b ? b->getGameString(map, key) : std::string();
}

std::string GameCircle::getString(const std::string& map, const std::string& key) {
  GameCircleBridge* b = bridge();
  return b ? b->getString(map, key) : std::string();
}

bool GameCircle::resolveWhispersyncConflict(const std::string& map, const std::string& key, bool useLocalValue) {
  GameCircleBridge* b = bridge();
  // The null test comes first, so the bridge is called only when there is one.
  return b && b->resolveWhispersyncConflict(map, key, useLocalValue);
}

void GameCircle::onWhispersyncConflicts(const std::string& map, const std::string& key, const std::string& localValue,
                                        const std::string& cloudValue) {
  // The rule replies through the callback, whose localWins becomes useLocalValue. The callback
  // captures this, so the object must still exist whenever it is called.
  gameData_.handleGameDataConflicts(vnk_, map, key, localValue, cloudValue,
                                    [this](const std::string& m, const std::string& k, bool localWins) {
                                      (void)resolveWhispersyncConflict(m, k, localWins);
                                    });
}

}  // namespace game
