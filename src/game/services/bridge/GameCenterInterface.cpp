#include "game/services/bridge/GameCenterInterface.h"

namespace game {

void GameCenterInterface::setAuthenticatedCallback(std::function<void()> callback) {
  setListener(AUTHENTICATED, [callback = std::move(callback)](const BridgeArgs&) {
    if (callback) callback();
  });
}

void GameCenterInterface::setRankCallback(std::function<void(double rank)> callback) {
  setListener(LOCAL_PLAYER_RANK, [callback = std::move(callback)](const BridgeArgs& payload) {
    if (!callback) return;
    // A rank that is not a number counts as none yet.
    const double rank = !payload.empty() && payload[0].is_number() ? payload[0].get<double>() : 0.0;
    callback(rank);
  });
}

}  // namespace game
