#pragma once
// The native side of the desktop: no service exists here, so a call does nothing visible but a
// debug log line naming the bridge and the operation. Arguments are never logged: they carry
// keys, tokens, messages and links. Every call answers nothing, and no event ever comes back.
#include "engine/core/Log.h"
#include "game/services/bridge/BridgeChannel.h"

namespace game {

class DesktopChannel : public BridgeChannel {
public:
  explicit DesktopChannel(const engine::Log& log) : log_(log) {}

  engine::Json call(const std::string& bridge, const std::string& op, BridgeArgs args) override;

private:
  const engine::Log& log_;
};

}  // namespace game
