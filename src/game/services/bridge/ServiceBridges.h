/*
 * Builds the bridge objects for both platforms together, whichever one is running, and hands each
 * the same channel. The bridges shown here keep a reference to that channel, so it must outlive
 * this struct. Because NativeBridge cannot be copied, neither can the struct; pass it by
 * reference.
 */
#pragma once
// Every native bridge the service wrappers reach, over one channel: the desktop's logging one in
// a run, a recording one in tests.
#include "game/services/bridge/AnalyticsBridge.h"
#include "game/services/bridge/ApkExpansionBridge.h"
#include "game/services/bridge/ChartboostBridge.h"
#include "game/services/bridge/FacebookBridge.h"
#include "game/services/bridge/GameCenterInterface.h"
#include "game/services/bridge/GameCircleBridge.h"
#include "game/services/bridge/PlayhavenBridge.h"
#include "game/services/bridge/ShareBridge.h"
#include "game/services/bridge/TwitterBridgeAndroid.h"

namespace game {

struct ServiceBridges {
  // A class that serves both platforms is given its native name here. The name goes out with each
  // call and listener, which keeps the two GameCircle objects apart on the shared channel.
  explicit ServiceBridges(BridgeChannel& channel)
      : gameCenter(channel),
        gameCircleAndroid(channel, GameCircleBridge::kAndroidName),
        gameCircleIOS(channel, GameCircleBridge::kIosName),
        chartboostIOS(channel, ChartboostBridge::kIosName),
        chartboostAndroid(channel, ChartboostBridge::kAndroidName),
        analyticsIOS(channel, AnalyticsBridge::kIosName),
        analyticsAndroid(channel, AnalyticsBridge::kAndroidName),
        facebookIOS(channel),
        facebookAndroid(channel),
        shareIOS(channel),
        shareAndroid(channel),
        twitterAndroid(channel),
        apkExpansion(channel),
        playhavenIOS(channel) {}

  GameCenterInterface gameCenter;
  GameCircleBridge gameCircleAndroid;
  GameCircleBridge gameCircleIOS;
  ChartboostBridge chartboostIOS;
  ChartboostBridge chartboostAndroid;
  AnalyticsBridge analyticsIOS;
  AnalyticsBridge analyticsAndroid;
  // Two types rather than one with two names, because init takes credentials on iOS and nothing on
  // Android.
  FacebookBridgeIOS facebookIOS;
  FacebookBridgeAndroid facebookAndroid;
  ShareBridgeIOS shareIOS;
  ShareBridgeAndroid shareAndroid;
  TwitterBridgeAndroid twitterAndroid;
  ApkExpansionBridge apkExpansion;
  PlayhavenBridge playhavenIOS;
};

}  // namespace game
