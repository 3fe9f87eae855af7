/*
 * Forwards ad calls to the bridge picked for the running platform and skips them when there is
 * none. Interstitial calls stop first at the edition switch; starting, cancelling and the
 * more-apps calls do not test it.
 */
#include "game/services/Chartboost.h"

namespace game {

// The three credential members are declared before switches_ and so are initialised first; they
// must read the switches parameter, not the member.
Chartboost::Chartboost(const vnk::VNK& vnk, const vnk::BuildSwitches& switches, const ChartboostSettings& settings,
                       ChartboostBridge& iosBridge, ChartboostBridge& androidBridge)
    : APP(settings.ios.of(switches.BUILD_DELUXE_VERSION)),
      ANDROID(settings.android.of(switches.BUILD_DELUXE_VERSION)),
      ANDROID_AMAZON(settings.amazon.of(switches.BUILD_DELUXE_VERSION)),
      vnk_(vnk),
      switches_(switches),
      ios_(iosBridge),
      android_(androidBridge) {}

ChartboostBridge* Chartboost::bridge() { return bridgeFor(vnk_, ios_, android_); }

void Chartboost::init() {
  if (vnk_.isiOS()) {
    ios_.init(APP.appId, APP.appSignature);
  } else if (vnk_.isAndroid()) {
    // Both Android stores share one bridge, so only the credentials differ between them.
    const ChartboostCredentials& pair = switches_.ANDROID_BUILD_TARGET_AMAZON ? ANDROID_AMAZON : ANDROID;
    android_.init(pair.appId, pair.appSignature);
  }
}

void Chartboost::preloadAds(const std::string& /*location*/) {
  if (switches_.BUILD_DELUXE_VERSION) return;
  if (ChartboostBridge* b = bridge()) b->loadInterstitial(LOCATION_DEFAULT);
}

void Chartboost::showAds(const std::string& /*location*/) {
  if (switches_.BUILD_DELUXE_VERSION) return;
  if (ChartboostBridge* b = bridge()) b->showInterstitial(LOCATION_DEFAULT);
}

void Chartboost::preloadMoreApps() {
  if (ChartboostBridge* b = bridge()) b->loadMoreApps();
}

void Chartboost::showMoreApps() {
  if (ChartboostBridge* b = bridge()) b->showMoreApps();
}

void Chartboost::cancelAds() {
  if (ChartboostBridge* b = bridge()) b->cancelAds();
}

}  // namespace game
