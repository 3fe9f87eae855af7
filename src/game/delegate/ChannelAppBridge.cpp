/*
 * Translates the typed bridge calls into named calls and events on a BridgeChannel, using one
 * bridge name for iOS and another for Android. Handlers are wrapped to drop the channel's
 * arguments and registered under the event's name. pressBack and onWindowShown work from the other
 * end, raising those same events so that the bound handlers run.
 */
#include "game/delegate/ChannelAppBridge.h"

#include "game/services/bridge/AppBridgeNames.h"
#include "vnk/VNK.h"

namespace game {

namespace ab = appbridge;

const char* ChannelAppBridge::eventName(AppEvent event) {
  switch (event) {
    case AppEvent::didBecomeActive: return ab::APP_DID_BECOME_ACTIVATE;
    case AppEvent::willResignActive: return ab::APP_WILL_RESIGN_ACTIVE;
    case AppEvent::willEnterForeground: return ab::APP_WILL_ENTER_FOREGROUND;
    case AppEvent::didEnterBackground: return ab::APP_DID_ENTER_BACKGROUND;
    case AppEvent::willTerminate: return ab::APP_WILL_TERMINATE;
    // Leaves the switch for the shared return below, which also gives the function a result for a
    // value outside the enumerators.
    case AppEvent::openedFromUrl: break;
  }
  return ab::APP_OPENED_FROM_URL;
}

void ChannelAppBridge::setListener(AppEvent event, EventHandler handler) {
  // An empty handler is still registered, and the wrapper then does nothing, since calling an
  // empty std::function would throw.
  channel_.setListener(ab::kIosName, eventName(event), [handler = std::move(handler)](const BridgeArgs&) {
    if (handler) handler();
  });
}

// This listener returns a value to whoever raises the event, which pressBack relies on. An empty
// handler answers false, leaving the key to the platform.
void ChannelAppBridge::setBackButtonListener(BackKeyHandler handler) {
  channel_.setAnsweringListener(
      ab::kAndroidName, ab::BACK_BUTTON_PRESSED,
      [handler = std::move(handler)](const BridgeArgs&) -> engine::Json { return handler ? handler() : false; });
}

bool ChannelAppBridge::openUrl(const std::string& url) {
  engine::Json answer;
  if (vnk_.isiOS()) {
    answer = channel_.call(ab::kIosName, ab::kIosOpenUrl, {url});
  } else if (vnk_.isAndroid()) {
    answer = channel_.call(ab::kAndroidName, ab::kAndroidOpenUrl, {url});
  }
  // The answer stays null when neither platform matched. Testing the type first makes null, or any
  // reply that is not a boolean, read as false.
  return answer.is_boolean() && answer.get<bool>();
}

engine::Json ChannelAppBridge::getUserDefaultsProp(const std::string& key, const std::string& type) {
  if (vnk_.isiOS()) return channel_.call(ab::kIosName, ab::kIosGetUserDefaultsProp, {key, type});
  if (vnk_.isAndroid()) return channel_.call(ab::kAndroidName, ab::kAndroidGetSharedProp, {key});
  return nullptr;
}

void ChannelAppBridge::setUserDefaultsProp(const std::string& key, const engine::Json& value) {
  if (vnk_.isiOS()) {
    channel_.call(ab::kIosName, ab::kIosSetUserDefaultsProp, {key, value});
  } else if (vnk_.isAndroid()) {
    channel_.call(ab::kAndroidName, ab::kAndroidSetSharedProp, {key, value});
  }
}

std::optional<bool> ChannelAppBridge::pressBack() {
  const std::optional<engine::Json> answer = channel_.ask(ab::kAndroidName, ab::BACK_BUTTON_PRESSED);
  // None means the channel had no answer at all, which callers can tell apart from a handler that
  // answered false.
  if (!answer) return std::nullopt;
  return answer->is_boolean() && answer->get<bool>();
}

void ChannelAppBridge::onWindowShown(bool shown) {
  // AppDelegate binds these events only on iOS and uses its activity callback elsewhere, so the
  // two paths do not overlap.
  if (!vnk_.isiOS()) return;
  if (shown) {
    // Foreground comes before active, so AppDelegate's ad network restart runs before its
    // became-active handler; hiding raises the opposite pair, resign first.
    channel_.deliver(ab::kIosName, ab::APP_WILL_ENTER_FOREGROUND);
    channel_.deliver(ab::kIosName, ab::APP_DID_BECOME_ACTIVATE);
  } else {
    channel_.deliver(ab::kIosName, ab::APP_WILL_RESIGN_ACTIVE);
    channel_.deliver(ab::kIosName, ab::APP_DID_ENTER_BACKGROUND);
  }
}

}  // namespace game
