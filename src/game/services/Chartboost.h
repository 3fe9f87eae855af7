#pragma once
// `chartboost`: the ad network. Starts it with the credentials of the platform, store and
// edition; caches and shows interstitials in the free edition and the more-apps page in both.
// It decides nothing about when an ad shows (the ad policy does) and reads nothing back.
#include <string>

#include "game/services/ServiceSettings.h"
#include "game/services/bridge/ChartboostBridge.h"
#include "vnk/BuildSwitches.h"
#include "vnk/VNK.h"

namespace game {

class Chartboost {
public:
  static constexpr const char* LOCATION_DEFAULT = "Default";
  static constexpr const char* LOCATION_MENU = "mainmenu";
  static constexpr const char* LOCATION_LEVEL_UP = "levelup";
  static constexpr const char* LOCATION_GAME_OVER = "gameover";
  static constexpr const char* LOCATION_EXIT_SHOP = "exitshop";
  static constexpr const char* LOCATION_END_FRENZY = "endfrenzy";

  // The edition is final when the wrapper is made, so each platform's pair is chosen here.
  Chartboost(const vnk::VNK& vnk, const vnk::BuildSwitches& switches, const ChartboostSettings& settings,
             ChartboostBridge& iosBridge, ChartboostBridge& androidBridge);

  const ChartboostCredentials APP;             // iOS
  const ChartboostCredentials ANDROID;         // Google Play
  const ChartboostCredentials ANDROID_AMAZON;  // Amazon Appstore

  // Starts the network; may run again (each iOS return to the foreground).
  void init();
  // The network receives "Default" for every interstitial, whatever location the caller names.
  void preloadAds(const std::string& location);
  void showAds(const std::string& location);
  void preloadMoreApps();
  void showMoreApps();
  void cancelAds();

private:
  ChartboostBridge* bridge();

  const vnk::VNK& vnk_;
  const vnk::BuildSwitches& switches_;
  ChartboostBridge& ios_;
  ChartboostBridge& android_;
};

}  // namespace game
