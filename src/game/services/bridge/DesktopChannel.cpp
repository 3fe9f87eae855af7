/*
 * Answers bridge calls on the desktop by logging them and returning null, apart from link opening,
 * which goes through openLink and returns its true or false.
 */
#include "game/services/bridge/DesktopChannel.h"

#include "engine/platform/SystemUrl.h"
#include "game/services/bridge/AppBridgeNames.h"

namespace game {

namespace {

constexpr const char* kTag = "AppBridge";

// Tests for the prefix at position 0 only, and case counts: an address starting with HTTPS in
// capitals is refused.
bool isWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

bool isLinkOpening(const std::string& bridge, const std::string& op) {
  return (bridge == appbridge::kIosName && op == appbridge::kIosOpenUrl) ||
         (bridge == appbridge::kAndroidName && op == appbridge::kAndroidOpenUrl);
}

}  // namespace

engine::Json DesktopChannel::call(const std::string& bridge, const std::string& op, BridgeArgs args) {
  log_.debug(bridge, op);
  // A missing or non-text first argument becomes an empty string, which is no web address, so
  // openLink refuses it.
  if (isLinkOpening(bridge, op)) return openLink(textAt(args, 0));
  return nullptr;
}

bool DesktopChannel::openLink(const std::string& url) {
  // Only web addresses reach the browser: store and app schemes mean nothing on this machine.
  if (!settings_.openWebLinks || !isWebAddress(url)) {
    // With the setting off the log gives no reason, even for a proper web address.
    log_.info(kTag, settings_.openWebLinks ? "link not opened: not a web address" : "link not opened");
    return false;
  }
  const engine::Result<> opened = engine::openUrlWithSystem(url);
  if (opened) return true;
  log_.warn(kTag, "link could not be opened: " + opened.error());
  return false;
}

}  // namespace game
