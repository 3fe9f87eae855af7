#pragma once
// `twitter`: the micro-blog on Android: login and posting. On iOS and elsewhere it does nothing
// (iOS posts through the share services). Once logged in it stays so for the run.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/services/ServiceSettings.h"
#include "game/services/bridge/TwitterBridgeAndroid.h"
#include "vnk/VNK.h"

namespace game {

class Twitter {
public:
  using Callback = std::function<void()>;
  static constexpr const char* kLoggedInAlready = ">>> twitter logged in already";

  // defaultPostUrl: the social-network wrapper's post link.
  Twitter(const vnk::VNK& vnk, TwitterSettings settings, std::string defaultPostUrl, TwitterBridgeAndroid& bridge,
          const engine::Log& log)
      : vnk_(vnk),
        settings_(std::move(settings)),
        defaultPostUrl_(std::move(defaultPostUrl)),
        bridge_(bridge),
        log_(log) {}

  // Android: binds the three events, then starts the bridge with the consumer key and secret.
  void init();
  void login(Callback callback, Callback failureCallback);
  // Posts the message followed directly by the link; nothing while logged out.
  void tweetPhoto(const std::string& message, const std::optional<std::string>& photoPath,
                  const std::optional<std::string>& url, Callback successCallback, Callback failureCallback);
  bool isLoggedIn() const { return loggedIn_; }

  void onDidLogin();
  void onFailedLogin();
  void onDidTweetPhoto(bool success);

private:
  const vnk::VNK& vnk_;
  const TwitterSettings settings_;
  const std::string defaultPostUrl_;
  TwitterBridgeAndroid& bridge_;
  const engine::Log& log_;
  bool loggedIn_ = false;

  Callback loginCallback;
  Callback loginFailureCallback;
  Callback postPhotoSuccessCallback;
  Callback postPhotoFailureCallback;
};

}  // namespace game
