/*
 * Routes leaderboard and achievement requests to the one back end made in the constructor. Each
 * request tests hasLoggedIn, picks a platform branch and uses that back end's pointer without a
 * null test, so the branches here must agree with the constructor's choice. On a platform that is
 * neither iOS nor Android the requests reach no back end.
 */
#include "game/services/Sgs.h"

namespace game {

namespace {
constexpr const char* kTag = "sgs";
}

// LEADERBOARD_ID is declared before vnk_ and so is initialised first; it has to read the parameter
// vnk, because the member reference is not bound yet.
Sgs::Sgs(const vnk::VNK& vnk, const vnk::GameData& gameData, ServiceBridges& bridges, const engine::Log& log)
    : LEADERBOARD_ID(vnk.isAndroid() ? GameCircle::LEADERBOARD_ID : GameCenter::LEADERBOARD_ID),
      vnk_(vnk),
      gameData_(gameData),
      log_(log) {
  if (vnk.isAndroid()) {
    gameCircle_ = std::make_unique<GameCircle>(vnk, gameData, bridges.gameCircleIOS, bridges.gameCircleAndroid);
  } else {
    gamecenter_ = std::make_unique<GameCenter>(vnk, bridges.gameCenter);
  }
}

void Sgs::init() {
  if (vnk_.isiOS()) {
    if (gamecenter_) gamecenter_->init();
  } else if (vnk_.isAndroid()) {
    if (gameCircle_) gameCircle_->init();
  }
}

void Sgs::submitScore(const std::optional<std::string>& leaderboardId, double score) {
  if (!hasLoggedIn()) return;
  if (vnk_.isiOS()) {
    gamecenter_->submitScore(score, leaderboardId);
  } else if (vnk_.isAndroid()) {
    gameCircle_->submitScore(leaderboardId, score);
  }
}

void Sgs::showLeaderboard(const std::optional<std::string>& id) {
  if (!hasLoggedIn()) return;
  if (vnk_.isiOS()) {
    gamecenter_->showLeaderboard();
  } else if (vnk_.isAndroid()) {
    gameCircle_->showLeaderboard(id);
  }
}

void Sgs::showAchievements() {
  if (!hasLoggedIn()) return;
  if (vnk_.isiOS()) {
    gamecenter_->showAchievement();
  } else if (vnk_.isAndroid()) {
    gameCircle_->showAchievements();
  }
}

void Sgs::unlockAchievement(const std::string& id) {
  if (!hasLoggedIn()) return;
  if (vnk_.isAndroid()) {
    gameCircle_->unlockAchievement(id);
  } else if (vnk_.isiOS()) {
    log_.debug(kTag, "unlockAchievement: Game Center unlocks nothing here");
  }
}

void Sgs::reportAchievement(const std::string& id, vnk::Audit& audit) {
  // The local mark comes before the login test and does not depend on it. Saving comes last, so
  // that the file holds both marks.
  audit.unlockLocalAchievement(id);
  if (hasLoggedIn()) {
    audit.unlockAchievement(id);
    unlockAchievement(id);
  }
  gameData_.saveAudit(audit);  // a failed save is logged and keeps the old file
}

}  // namespace game
