#pragma once
// The maker's Chartboost bridge: starts the ad network, caches and shows interstitials and the
// more-apps page. The iOS class and the Android class have the same operations.
#include <string>

#include "game/services/Secret.h"
#include "game/services/bridge/NativeBridge.h"

namespace game {

class ChartboostBridge : public NativeBridge {
public:
  static constexpr const char* kIosName = "VNKKESHChartBoostIOS";
  static constexpr const char* kAndroidName = "VNKKESHChartboostAndroid";

  using NativeBridge::NativeBridge;

  void init(const std::string& appId, const Secret& appSignature) { call("init", {appId, appSignature.reveal()}); }
  void loadInterstitial(const std::string& location) { call("loadInterstitial", {location}); }
  void showInterstitial(const std::string& location) { call("showInterstitial", {location}); }
  void loadMoreApps() { call("loadMoreApps"); }
  void showMoreApps() { call("showMoreApps"); }
  void cancelAds() { call("cancelAds"); }
};

}  // namespace game
