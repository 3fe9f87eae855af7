#pragma once
// The maker's iOS PlayHaven bridge: cross-promotion content at named placements.
#include <string>

#include "game/services/Secret.h"
#include "game/services/bridge/NativeBridge.h"

namespace game {

class PlayhavenBridge : public NativeBridge {
public:
  static constexpr const char* kName = "VNKKESHPlayhavenIOS";
  explicit PlayhavenBridge(BridgeChannel& channel) : NativeBridge(channel, kName) {}

  void init(const Secret& token, const Secret& secret) { call("init", {token.reveal(), secret.reveal()}); }
  void getContent(const std::string& placement) { call("getContent", {placement}); }
};

}  // namespace game
