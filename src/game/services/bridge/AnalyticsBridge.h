#pragma once
// The maker's Amazon Mobile Analytics bridge. The Android class and the iOS class have the same
// operations; neither answers.
#include <string>
#include <vector>

#include "game/services/Secret.h"
#include "game/services/bridge/NativeBridge.h"

namespace game {

class AnalyticsBridge : public NativeBridge {
public:
  static constexpr const char* kAndroidName = "VNKKESHAmazonAnalytics";
  static constexpr const char* kIosName = "VNKKESHAmazonAnalyticsIOS";

  using NativeBridge::NativeBridge;

  void init(const Secret& appKey, const Secret& privateKey) { call("init", {appKey.reveal(), privateKey.reveal()}); }
  // The event name, its count, then any further values in their order.
  void recordEvent(const std::string& eventName, double count, const std::vector<engine::Json>& values) {
    BridgeArgs args{eventName, count};
    args.insert(args.end(), values.begin(), values.end());
    call("recordEvent", std::move(args));
  }
};

}  // namespace game
