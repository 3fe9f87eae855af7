#pragma once
// The common part of every native bridge: its name and the channel its calls and events travel.
// Each bridge class adds its typed operations and names its events once.
#include <string>
#include <utility>

#include "game/services/bridge/BridgeChannel.h"
#include "vnk/VNK.h"

namespace game {

class NativeBridge {
public:
  NativeBridge(BridgeChannel& channel, std::string name) : channel_(channel), name_(std::move(name)) {}
  NativeBridge(const NativeBridge&) = delete;
  NativeBridge& operator=(const NativeBridge&) = delete;

  // The bridge's native class name, as calls and events are addressed.
  const std::string& name() const { return name_; }

  // Binds a handler to one of the bridge's events, replacing the one bound before.
  void setListener(const std::string& event, BridgeHandler handler) {
    channel_.setListener(name_, event, std::move(handler));
  }

protected:
  ~NativeBridge() = default;
  engine::Json call(const std::string& op, BridgeArgs args = {}) { return channel_.call(name_, op, std::move(args)); }
  // A direct answer read as a boolean: anything but true (nothing, a failed call) is false.
  bool callBool(const std::string& op, BridgeArgs args = {}) {
    const engine::Json answer = call(op, std::move(args));
    return answer.is_boolean() && answer.get<bool>();
  }

private:
  BridgeChannel& channel_;
  std::string name_;
};

// The bridge of the running platform: iOS first, then Android; none on any other platform.
template <class Bridge>
Bridge* bridgeFor(const vnk::VNK& vnk, Bridge& ios, Bridge& android) {
  if (vnk.isiOS()) return &ios;
  if (vnk.isAndroid()) return &android;
  return nullptr;
}

}  // namespace game
