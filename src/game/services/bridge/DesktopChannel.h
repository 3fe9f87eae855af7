#pragma once
// The native side of the desktop: no service exists here, so a call does nothing visible but a
// debug log line naming the bridge and the operation. Arguments are never logged: they carry
// keys, tokens, messages and links. Every call answers nothing, and no event comes back, with
// one exception: the app bridges' link opening hands a web address (http or https) to the
// system's URL handler when the settings allow it, and answers whether it opened; any other
// link (a store or app scheme) is refused.
#include "engine/core/Log.h"
#include "game/services/bridge/BridgeChannel.h"

namespace game {

class DesktopChannel : public BridgeChannel {
public:
  struct Settings {
    // Open web links with the system's URL handler (off: links open nothing).
    bool openWebLinks = false;
  };

  explicit DesktopChannel(const engine::Log& log) : log_(log) {}
  DesktopChannel(const engine::Log& log, Settings settings) : log_(log), settings_(settings) {}

  engine::Json call(const std::string& bridge, const std::string& op, BridgeArgs args) override;

private:
  bool openLink(const std::string& url);

  const engine::Log& log_;
  Settings settings_;
};

}  // namespace game
