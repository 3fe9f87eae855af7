/*
 * Sends share requests to the native side under a separate name for each platform. The two classes
 * have no common share base because their argument lists differ: iOS names a target first, Android
 * does not. No method returns the native answer.
 */
#pragma once
// The maker's share bridges: the iOS system share services (share sheet and micro-blog post)
// and the Android share sheet.
#include <string>

#include "game/services/bridge/NativeBridge.h"

namespace game {

class ShareBridgeIOS : public NativeBridge {
public:
  static constexpr const char* kName = "VNKKESHShareIOS";
  static constexpr const char* SERVICE_NOT_AVAILABLE = "SERVICE_NOT_AVAILABLE";
  // The Facebook bridge uses the same event text; listeners do not clash because they are bound by
  // bridge name and event together.
  static constexpr const char* DID_POST_PHOTO = "DID_POST_PHOTO";  // payload: success flag

  explicit ShareBridgeIOS(BridgeChannel& channel) : NativeBridge(channel, kName) {}

  void init() { call("init"); }
  void share(const std::string& target, const std::string& title, const std::string& message, const std::string& url,
             const std::string& image) {
    // Arguments carry no names, so their order is the contract with the native side.
    call("share", {target, title, message, url, image});
  }
  void postPhotoTwitter(const std::string& text, const std::string& url, const std::string& photoPath) {
    call("postPhotoTwitter", {text, url, photoPath});
  }
};

class ShareBridgeAndroid : public NativeBridge {
public:
  static constexpr const char* kName = "VNKKESHShareAndroid";
  explicit ShareBridgeAndroid(BridgeChannel& channel) : NativeBridge(channel, kName) {}

  void share(const std::string& title, const std::string& message, const std::string& url, const std::string& image) {
    call("share", {title, message, url, image});
  }
};

}  // namespace game
