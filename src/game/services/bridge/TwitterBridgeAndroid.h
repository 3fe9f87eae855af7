/*
 * Forwards login and photo posts to the native side by operation name. The methods drop the direct
 * answer, so a caller learns of results through the events, bound with setListener.
 */
#pragma once
// The maker's Android micro-blog bridge: login and posting.
#include <string>

#include "game/services/Secret.h"
#include "game/services/bridge/NativeBridge.h"

namespace game {

class TwitterBridgeAndroid : public NativeBridge {
public:
  static constexpr const char* kName = "VNKKESHTwitterAndroid";
  static constexpr const char* DID_LOGIN = "DID_LOGIN";
  static constexpr const char* FAILED_LOGIN = "FAILED_LOGIN";
  static constexpr const char* DID_TWEET_PHOTO = "DID_TWEET_PHOTO";  // payload: success flag

  explicit TwitterBridgeAndroid(BridgeChannel& channel) : NativeBridge(channel, kName) {}

  // Both parameters have the same type, so a swapped pair would still compile; the key goes first.
  void init(const Secret& consumerKey, const Secret& consumerSecret) {
    call("init", {consumerKey.reveal(), consumerSecret.reveal()});
  }
  void login() { call("login"); }
  void tweetPhoto(const std::string& text, const std::string& url, const std::string& photoPath) {
    call("tweetPhoto", {text, url, photoPath});
  }
};

}  // namespace game
