#include "game/services/bridge/BridgeChannel.h"

namespace game {

void BridgeChannel::setListener(const std::string& bridge, const std::string& event, BridgeHandler handler) {
  listeners_[{bridge, event}] = std::move(handler);
}

bool BridgeChannel::isBound(const std::string& bridge, const std::string& event) const {
  return listeners_.count({bridge, event}) > 0;
}

bool BridgeChannel::deliver(const std::string& bridge, const std::string& event, const BridgeArgs& payload) {
  auto it = listeners_.find({bridge, event});
  if (it == listeners_.end() || !it->second) return false;
  // A copy, so a handler that binds the event again does not destroy itself mid-call.
  const BridgeHandler handler = it->second;
  handler(payload);
  return true;
}

}  // namespace game
