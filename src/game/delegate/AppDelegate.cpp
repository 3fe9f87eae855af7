/*
 * Connects operating system events and outside links to the game through the injected AppBridge
 * and callbacks. The constructor fixes the links and namespace, then init binds handlers that call
 * back into this object, so the delegate must outlive those bindings. Outgoing requests go the
 * other way: pick chooses a link for the platform and store, and openUrl passes it to the bridge.
 * Callbacks in Services and its route may be empty, so they are tested before each call.
 */
#include "game/delegate/AppDelegate.h"

#include "engine/core/Log.h"
#include "vnk/BuildSwitches.h"
#include "vnk/VNK.h"

namespace game {

namespace {
constexpr const char* kTag = "appDelegate";
}

// Member order matters: s_ is declared first, so links_ and namespace_ can read the switches from
// it. Links passed in are used unchanged, but the namespace still follows the deluxe switch.
AppDelegate::AppDelegate(Services services, const std::optional<AppLinks>& links)
    : s_(std::move(services)),
      links_(links.value_or(AppLinks::forEdition(s_.switches.BUILD_DELUXE_VERSION))),
      namespace_(AppLinks::namespaceFor(s_.switches.BUILD_DELUXE_VERSION)) {}

void AppDelegate::init() {
  if (initialised_) return;
  initialised_ = true;
  if (s_.vnk.isiOS()) {
    s_.bridge.setListener(AppEvent::didBecomeActive, [this] { appDidBecomeActive(); });
    s_.bridge.setListener(AppEvent::willResignActive, [this] { appWillResignActive(); });
    s_.bridge.setListener(AppEvent::willEnterForeground, [this] { appWillEnterForeground(); });
    s_.bridge.setListener(AppEvent::didEnterBackground, [this] { appDidEnterBackground(); });
    s_.bridge.setListener(AppEvent::willTerminate, [this] { appWillTerminate(); });
    s_.bridge.setListener(AppEvent::openedFromUrl, [this] { appOpenedFromUrl(); });
    // iOS stops here, so neither the app-activity callback nor the back key is bound there.
    return;
  }
  // Android's engine events, and on the desktop the window being hidden and shown again: the
  // same suspend and resume.
  if (s_.bindAppActivity) {
    s_.bindAppActivity([this](bool active) {
      if (active) {
        appWillEnterForeground();
      } else {
        appDidEnterBackground();
      }
    });
  }
  // The desktop's Escape is the phone's back key.
  s_.bridge.setBackButtonListener([this] { return androidBackButtonPressed(); });
}

bool AppDelegate::openUrl(const std::string& url) {
  if (!s_.vnk.isMobile()) return false;
  return s_.bridge.openUrl(url);
}

// The store switch counts only on Android and is read on each call, while the links were fixed at
// construction. On Android with the Amazon target set, the third argument is returned; on iOS the
// first is returned whatever the switch says.
std::optional<std::string> AppDelegate::pick(const std::string& ios, const std::string& play,
                                             const std::string& amazon) const {
  if (s_.vnk.isiOS()) return ios;
  if (s_.vnk.isAndroid()) return s_.switches.ANDROID_BUILD_TARGET_AMAZON ? amazon : play;
  return std::nullopt;
}

bool AppDelegate::openRateAppPage() {
  const auto url = pick(links_.rateAppUrl, links_.rateAppUrlAndroid, links_.rateAppUrlAmazon);
  // The test of url comes first because pick returns none off the phones, and dereferencing that
  // would be undefined.
  return url && openUrl(*url);
}

void AppDelegate::openPaidAppUrl() {
  if (const auto url = pick(links_.paidAppUrl, links_.paidAppUrlAndroid, links_.paidAppUrlAmazon)) (void)openUrl(*url);
}

std::optional<std::string> AppDelegate::getAppStoreUrl() const {
  return pick(links_.appStoreUrl, links_.googlePlayUrl, links_.amazonUrl);
}

engine::Json AppDelegate::getUserDefaultsProp(const std::string& key, const std::string& type) {
  if (!s_.vnk.isMobile()) return false;
  return s_.bridge.getUserDefaultsProp(key, type);
}

void AppDelegate::setUserDefaultsProp(const std::string& key, const engine::Json& value) {
  if (s_.vnk.isMobile()) s_.bridge.setUserDefaultsProp(key, value);
}

std::optional<long> AppDelegate::getDeviceTotalMemory() const {
  if (s_.vnk.isAndroid()) return 0;
  return std::nullopt;
}

void AppDelegate::appDidBecomeActive() { s_.log.info(kTag, "appDidBecomeActive"); }
void AppDelegate::appWillResignActive() { s_.log.info(kTag, "appWillResignActive"); }
void AppDelegate::appWillEnterForeground() {
  s_.log.info(kTag, "appWillEnterForeground");
  // The activity callback bound in init also lands here on other platforms, so the iOS test keeps
  // the restart from running there.
  if (s_.vnk.isiOS() && s_.restartAdNetwork) s_.restartAdNetwork();
}
void AppDelegate::appDidEnterBackground() { s_.log.info(kTag, "appDidEnterBackground"); }
void AppDelegate::appWillTerminate() { s_.log.info(kTag, "appWillTerminate"); }
void AppDelegate::appOpenedFromUrl() { s_.log.info(kTag, "appOpenedFromUrl"); }

bool AppDelegate::androidBackButtonPressed() {
  const auto& r = s_.route;
  const auto current = r.currentScene ? r.currentScene() : nullptr;
  // This test must come before the scene comparisons: with no current scene, a menuScene() that
  // returns null would compare equal and the key would go to the platform.
  if (!current) return true;
  if (r.menuScene && current == r.menuScene()) return false;
  if (r.gameScene && current == r.gameScene()) {
    const auto answer = r.processAndroidBackButton ? r.processAndroidBackButton() : std::nullopt;
    // No answer counts as consumed, so none gives true, while an explicit false still leaves the
    // key to the platform.
    return answer.value_or(true);
  }
  // The splash scene, and the dialog scene over the game: the key does nothing.
  return true;
}

}  // namespace game
