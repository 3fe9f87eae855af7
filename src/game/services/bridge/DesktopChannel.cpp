#include "game/services/bridge/DesktopChannel.h"

namespace game {

engine::Json DesktopChannel::call(const std::string& bridge, const std::string& op, BridgeArgs /*args*/) {
  log_.debug(bridge, op);
  return nullptr;
}

}  // namespace game
