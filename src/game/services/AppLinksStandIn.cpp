/*
 * Opens nothing: both requests write a debug line and answer false, so a caller can try another
 * way.
 */
#include "game/services/AppLinksStandIn.h"

namespace game {

namespace {
constexpr const char* kTag = "appDelegate";
}

bool AppLinksStandIn::openUrl(const std::string& /*url*/) {
  log_.debug(kTag, "openUrl: no outside links here");
  return false;
}

bool AppLinksStandIn::openRateAppPage() {
  log_.debug(kTag, "openRateAppPage: no rating page here");
  return false;
}

}  // namespace game
