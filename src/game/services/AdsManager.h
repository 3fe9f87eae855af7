#pragma once
// `adsManager`: when the free edition shows a full-screen ad. The first three level clears since
// the first run show none and every later clear shows one (replays count); every lost level
// shows one. The count lives in the saved state, so it survives restarts. The deluxe edition
// shows no interstitials but still opens the more-apps page.
#include "game/services/ServiceAppDelegate.h"
#include "game/services/Chartboost.h"
#include "vnk/BuildSwitches.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"

namespace game {

class AdsManager {
public:
  // Clears counted before the first ad.
  static constexpr double kFreeLevelClears = 3;

  AdsManager(Chartboost& chartboost, const vnk::BuildSwitches& switches, ServiceAppDelegate& appDelegate,
             vnk::GameState& state, const vnk::GameData& gameData)
      : chartboost_(chartboost), switches_(switches), appDelegate_(appDelegate), state_(state), gameData_(gameData) {}

  // Starts the network and preloads an interstitial (the wrapper skips the preload in deluxe).
  void init();
  // At every level clear: counts it, saves the state, and shows an ad past the third.
  void showLevelUpAds();
  // At every lost level.
  void showGameOverAds();
  // The more-apps page, in both editions.
  void showMoreGamesAds();

  // Operations the game does not call.
  void showMenuAds(int count);
  void cancelAds();
  void preloadAdsForMenu();
  void preloadAdsForGameOver();
  void preloadAdsForLevelUp();
  void preloadAdsForEndFrenzy();
  void preloadAdsForExitShop();

private:
  bool isFreeEdition() const { return !switches_.BUILD_DELUXE_VERSION; }
  void preloadIfFree(const char* location);

  Chartboost& chartboost_;
  const vnk::BuildSwitches& switches_;
  ServiceAppDelegate& appDelegate_;
  vnk::GameState& state_;
  const vnk::GameData& gameData_;
};

}  // namespace game
