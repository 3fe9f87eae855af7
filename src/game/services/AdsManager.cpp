/*
 * Turns game events into calls on the ad wrapper. Interstitial requests are dropped in the deluxe
 * edition before they reach it, except the preload at startup, which relies on the wrapper's own
 * edition test. The more-apps calls pass in both editions.
 */
#include "game/services/AdsManager.h"

namespace game {

void AdsManager::init() {
  chartboost_.init();
  chartboost_.preloadAds(Chartboost::LOCATION_DEFAULT);
}

void AdsManager::showLevelUpAds() {
  if (!isFreeEdition()) return;
  state_.setLevelUpCount(state_.levelUpCount() + 1);
  gameData_.saveState(state_);  // a failed save is logged and keeps the old file
  // The count was raised above, so the current clear is included: the third gives 3 > 3 and no ad,
  // the fourth gives 4 > 3 and the first one.
  if (state_.levelUpCount() > kFreeLevelClears) chartboost_.showAds(Chartboost::LOCATION_LEVEL_UP);
}

void AdsManager::showGameOverAds() {
  if (isFreeEdition()) chartboost_.showAds(Chartboost::LOCATION_GAME_OVER);
}

void AdsManager::showMoreGamesAds() { chartboost_.showMoreApps(); }

void AdsManager::showMenuAds(int /*count*/) {
  if (isFreeEdition() && !appDelegate_.isFirstRun()) chartboost_.showAds(Chartboost::LOCATION_MENU);
}

void AdsManager::cancelAds() {
  if (isFreeEdition()) chartboost_.cancelAds();
}

void AdsManager::preloadAdsForMenu() {
  chartboost_.preloadMoreApps();
  preloadIfFree(Chartboost::LOCATION_MENU);
}

void AdsManager::preloadIfFree(const char* location) {
  if (isFreeEdition()) chartboost_.preloadAds(location);
}

void AdsManager::preloadAdsForGameOver() { preloadIfFree(Chartboost::LOCATION_GAME_OVER); }
void AdsManager::preloadAdsForLevelUp() { preloadIfFree(Chartboost::LOCATION_LEVEL_UP); }
void AdsManager::preloadAdsForEndFrenzy() { preloadIfFree(Chartboost::LOCATION_END_FRENZY); }
void AdsManager::preloadAdsForExitShop() { preloadIfFree(Chartboost::LOCATION_EXIT_SHOP); }

}  // namespace game
