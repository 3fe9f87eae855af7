#pragma once
// The app bridge over the service bridges' channel: on iOS the application object
// (VNKKESHAppIOS: lifecycle events, openUrl, user defaults), on Android the helper
// (VNKKESHHelper: the back key, openURL, shared preferences). Anywhere else a link or a
// preference reaches no bridge. The back key travels as the helper's event on every platform
// that binds it (the desktop's Escape included).
#include <string>

#include "game/delegate/AppBridge.h"
#include "game/services/bridge/BridgeChannel.h"

namespace vnk {
class VNK;
}

namespace game {

class ChannelAppBridge : public AppBridge {
public:
  ChannelAppBridge(BridgeChannel& channel, const vnk::VNK& vnk) : channel_(channel), vnk_(vnk) {}

  void setListener(AppEvent event, EventHandler handler) override;
  void setBackButtonListener(BackKeyHandler handler) override;
  bool openUrl(const std::string& url) override;
  engine::Json getUserDefaultsProp(const std::string& key, const std::string& type) override;
  void setUserDefaultsProp(const std::string& key, const engine::Json& value) override;

  // What this machine's native side reports. The back key was pressed: the bound handler's
  // answer (true: the game consumed it), or none when nothing is bound.
  std::optional<bool> pressBack();
  // The window was hidden (false) or shown again (true): on iOS the application resigns and
  // enters the background, or enters the foreground and becomes active.
  void onWindowShown(bool shown);

  // The name an event travels under.
  static const char* eventName(AppEvent event);

private:
  BridgeChannel& channel_;
  const vnk::VNK& vnk_;
};

}  // namespace game
