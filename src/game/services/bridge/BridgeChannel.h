#pragma once
// The road between the service wrappers and the maker's native bridges. A bridge's typed
// operations travel as one call (bridge name, operation, arguments); its events come back to the
// handler bound to them. On this machine the native side is a channel that logs (the desktop) or
// records (tests); a phone port puts its native glue behind the same channel.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Json.h"

namespace game {

// The arguments of a call or the payload of an event, in order.
using BridgeArgs = std::vector<engine::Json>;
// A handler bound to one event of one bridge.
using BridgeHandler = std::function<void(const BridgeArgs& payload)>;
// A handler whose answer goes back to the native side (the Android back key: consumed or not).
using BridgeAnsweringHandler = std::function<engine::Json(const BridgeArgs& payload)>;

// A payload's flag at a position: anything but true (missing, another type) is false.
inline bool flagAt(const BridgeArgs& payload, std::size_t i) {
  return i < payload.size() && payload[i].is_boolean() && payload[i].get<bool>();
}
// A payload's text at a position; empty when missing or not a text.
inline std::string textAt(const BridgeArgs& payload, std::size_t i) {
  return i < payload.size() && payload[i].is_string() ? payload[i].get<std::string>() : std::string();
}

class BridgeChannel {
public:
  virtual ~BridgeChannel() = default;

  // Carries one operation to the native side and answers its direct answer (null for none).
  virtual engine::Json call(const std::string& bridge, const std::string& op, BridgeArgs args) = 0;

  // Binds a handler to an event of a bridge, replacing the one bound before.
  void setListener(const std::string& bridge, const std::string& event, BridgeHandler handler);
  void setAnsweringListener(const std::string& bridge, const std::string& event, BridgeAnsweringHandler handler);
  // Whether a handler is bound to the event.
  bool isBound(const std::string& bridge, const std::string& event) const;
  // Delivers an event as the native side reports it; false when no handler is bound, in which
  // case the event does not reach the game.
  bool deliver(const std::string& bridge, const std::string& event, const BridgeArgs& payload = {});
  // Delivers an event and answers what its handler answered (null for a handler that answers
  // nothing); none when no handler is bound.
  std::optional<engine::Json> ask(const std::string& bridge, const std::string& event, const BridgeArgs& payload = {});

private:
  std::map<std::pair<std::string, std::string>, BridgeAnsweringHandler> listeners_;
};

}  // namespace game
