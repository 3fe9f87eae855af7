/*
 * Passes named events to the running platform's bridge; the deluxe edition gets a null bridge, so
 * starting and recording both do nothing there.
 */
#include "game/services/Analytics.h"

namespace game {

AnalyticsBridge* Analytics::bridge() {
  return switches_.BUILD_DELUXE_VERSION ? nullptr : bridgeFor(vnk_, ios_, android_);
}

void Analytics::init() {
  if (AnalyticsBridge* b = bridge()) b->init(settings_.AMAZON_APP_KEY, settings_.AMAZON_PRIVATE_KEY);
}

void Analytics::logEvent(const std::string& eventName, std::optional<double> count,
                         const std::vector<engine::Json>& values) {
  if (AnalyticsBridge* b = bridge()) b->recordEvent(eventName, count.value_or(0), values);
}

}  // namespace game
