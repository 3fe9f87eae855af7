#pragma once
// `analytics`: named events recorded with Amazon Mobile Analytics, in the free edition only.
// Nothing starts it; events go to the bridge whether or not init ran.
#include <optional>
#include <string>
#include <vector>

#include "game/services/ServiceSettings.h"
#include "game/services/bridge/AnalyticsBridge.h"
#include "vnk/BuildSwitches.h"
#include "vnk/VNK.h"

namespace game {

class Analytics {
public:
  // Recorded by the options dialog when the player resets the tutorial.
  static constexpr const char* RESET_TUTORIAL = "RESET_TUTORIAL";

  Analytics(const vnk::VNK& vnk, const vnk::BuildSwitches& switches, AnalyticsSettings settings,
            AnalyticsBridge& iosBridge, AnalyticsBridge& androidBridge)
      : vnk_(vnk), switches_(switches), settings_(std::move(settings)), ios_(iosBridge), android_(androidBridge) {}

  void init();
  // Records the event with its count (0 when none) and any further values, in order.
  void logEvent(const std::string& eventName, std::optional<double> count = std::nullopt,
                const std::vector<engine::Json>& values = {});

private:
  AnalyticsBridge* bridge();

  const vnk::VNK& vnk_;
  const vnk::BuildSwitches& switches_;
  const AnalyticsSettings settings_;
  AnalyticsBridge& ios_;
  AnalyticsBridge& android_;
};

}  // namespace game
