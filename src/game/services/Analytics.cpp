#include "game/services/Analytics.h"

namespace game {

AnalyticsBridge* Analytics::bridge() {
  if (switches_.BUILD_DELUXE_VERSION) return nullptr;
  if (vnk_.isiOS()) return &ios_;
  if (vnk_.isAndroid()) return &android_;
  return nullptr;
}

void Analytics::init() {
  if (AnalyticsBridge* b = bridge()) b->init(settings_.AMAZON_APP_KEY, settings_.AMAZON_PRIVATE_KEY);
}

void Analytics::logEvent(const std::string& eventName, std::optional<double> count,
                         const std::vector<engine::Json>& values) {
  if (AnalyticsBridge* b = bridge()) b->recordEvent(eventName, count.value_or(0), values);
}

}  // namespace game
