/*
 * Answers both link requests with false after a debug line, so callers learn that nothing opened.
 */
#include "game/services/ServiceAppDelegateStandIn.h"

namespace game {

namespace {
constexpr const char* kTag = "appDelegate";
}

bool ServiceAppDelegateStandIn::openUrl(const std::string& /*url*/) {
  log_.debug(kTag, "openUrl: no outside links here");
  return false;
}

bool ServiceAppDelegateStandIn::openRateAppPage() {
  log_.debug(kTag, "openRateAppPage: no rating page here");
  return false;
}

}  // namespace game
