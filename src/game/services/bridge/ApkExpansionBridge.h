#pragma once
// The maker's Google Play expansion-file bridge: checks that the store's separate download of
// large assets is present, and tells where its files are.
#include <string>

#include "game/services/bridge/NativeBridge.h"

namespace game {

class ApkExpansionBridge : public NativeBridge {
public:
  static constexpr const char* kName = "VNKKESHGooglePlayApkExtension";
  static constexpr const char* DONE_CHECKING = "DONE_CHECKING";

  explicit ApkExpansionBridge(BridgeChannel& channel) : NativeBridge(channel, kName) {}

  void init() { call("init"); }
  void checkExpansionFile() { call("checkExpansionFile"); }
  // The directory holding the expansion's files; empty when the bridge reports none.
  std::string getResourcesPath() {
    const engine::Json answer = call("getResourcesPath");
    return answer.is_string() ? answer.get<std::string>() : std::string();
  }
};

}  // namespace game
