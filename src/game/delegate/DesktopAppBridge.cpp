/*
 * Keeps the bound handlers and the preferences in its own maps and runs the handlers when the
 * window or back key reports something. Links are filtered by the settings and the address scheme
 * before the system is asked to open them.
 */
#include "game/delegate/DesktopAppBridge.h"

#include "engine/core/Log.h"
#include "engine/platform/SystemUrl.h"

namespace game {

namespace {
constexpr const char* kTag = "AppBridge";

bool isWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }
}  // namespace

void DesktopAppBridge::setListener(AppEvent event, EventHandler handler) { handlers_[event] = std::move(handler); }

void DesktopAppBridge::setBackButtonListener(BackKeyHandler handler) { backKey_ = std::move(handler); }

bool DesktopAppBridge::openUrl(const std::string& url) {
  // Only web addresses reach the browser: store schemes mean nothing on this machine.
  if (!settings_.openLinksWithSystem || !isWebAddress(url)) {
    log_.info(kTag, "link not opened: " + url);
    return false;
  }
  const engine::Result<> opened = engine::openUrlWithSystem(url);
  if (opened) return true;
  log_.warn(kTag, "link could not be opened: " + url + " (" + opened.error() + ")");
  return false;
}

std::optional<std::string> DesktopAppBridge::getUserDefaultsProp(const std::string& key) {
  // find is used because operator[] would insert an empty entry for a missing key, and later reads
  // could not tell it from a stored empty string.
  auto it = prefs_.find(key);
  if (it == prefs_.end()) return std::nullopt;
  return it->second;
}

void DesktopAppBridge::setUserDefaultsProp(const std::string& key, const std::string& value) { prefs_[key] = value; }

std::optional<bool> DesktopAppBridge::pressBack() {
  if (!backKey_) return std::nullopt;
  const bool consumed = backKey_();
  if (!consumed) log_.info(kTag, "back key left to the platform");
  return consumed;
}

// There is no platform test here; an event nobody bound is simply dropped by fire.
void DesktopAppBridge::onWindowShown(bool shown) {
  if (shown) {
    fire(AppEvent::willEnterForeground);
    fire(AppEvent::didBecomeActive);
  } else {
    fire(AppEvent::willResignActive);
    fire(AppEvent::didEnterBackground);
  }
}

void DesktopAppBridge::fire(AppEvent event) {
  auto it = handlers_.find(event);
  // Both tests are needed: the event may never have been bound, or it may have been bound to an
  // empty handler, which would throw if called.
  if (it != handlers_.end() && it->second) it->second();
}

}  // namespace game
