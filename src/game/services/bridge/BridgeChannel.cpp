/*
 * Holds the table of event handlers, keyed by bridge and event name, and runs the matching one
 * when the native side reports an event. Both kinds of handler are stored in the answering form,
 * so deliver and ask share one path.
 */
#include "game/services/bridge/BridgeChannel.h"

namespace game {

void BridgeChannel::setListener(const std::string& bridge, const std::string& event, BridgeHandler handler) {
  // Stored as null and not wrapped: a wrapper would look callable to ask and then throw when it
  // called the empty handler inside.
  if (!handler) {
    listeners_[{bridge, event}] = nullptr;
    return;
  }
  listeners_[{bridge, event}] = [handler = std::move(handler)](const BridgeArgs& payload) {
    handler(payload);
    return engine::Json(nullptr);
  };
}

void BridgeChannel::setAnsweringListener(const std::string& bridge, const std::string& event,
                                         BridgeAnsweringHandler handler) {
  listeners_[{bridge, event}] = std::move(handler);
}

bool BridgeChannel::isBound(const std::string& bridge, const std::string& event) const {
  return listeners_.count({bridge, event}) > 0;
}

bool BridgeChannel::deliver(const std::string& bridge, const std::string& event, const BridgeArgs& payload) {
  // A handler that answers JSON null still counts as delivered, since the optional then holds a
  // value.
  return ask(bridge, event, payload).has_value();
}

std::optional<engine::Json> BridgeChannel::ask(const std::string& bridge, const std::string& event,
                                               const BridgeArgs& payload) {
  auto it = listeners_.find({bridge, event});
  if (it == listeners_.end() || !it->second) return std::nullopt;
  // A copy, so a handler that binds the event again does not destroy itself mid-call.
  const BridgeAnsweringHandler handler = it->second;
  return handler(payload);
}

}  // namespace game
