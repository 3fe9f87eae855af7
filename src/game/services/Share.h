#pragma once
// `share`: the system share services. On iOS it posts to the micro-blog and opens the share
// sheet; on Android it opens the share sheet. Start-up never starts it, so on iOS the answers of
// a post never come back.
#include <functional>
#include <optional>
#include <string>

#include "game/atlas/ArtCatalogue.h"
#include "game/services/ServiceAppDelegate.h"
#include "game/services/bridge/ShareBridge.h"
#include "vnk/VNK.h"

namespace game {

class Share {
public:
  using Callback = std::function<void()>;
  // The iOS share sheet always shows this picture, whatever the caller passes.
  static constexpr const char* kIosImage = pictures::kFacebookShareImage;

  // defaultPostUrl: the social-network wrapper's post link, the default of a micro-blog post.
  Share(const vnk::VNK& vnk, ServiceAppDelegate& appDelegate, const std::string& APP_NAMESPACE,
        std::string defaultPostUrl, ShareBridgeIOS& iosBridge, ShareBridgeAndroid& androidBridge);

  // The Android share sheet's picture: the app's own icon.
  const std::string androidImage;

  // iOS: binds the two events, then starts the bridge.
  void init();
  // The link defaults to the running edition's store page.
  void share(const std::string& target, const std::string& title, const std::string& msg,
             const std::optional<std::string>& url, const std::string& imgUrl);
  // Posts the message followed directly by the link (iOS).
  void postPhotoTwitter(const std::string& message, const std::optional<std::string>& photoPath,
                        const std::optional<std::string>& url, Callback successCallback, Callback failureCallback,
                        Callback serviceNotAvailableCallback);

  void onServiceNotAvailable();
  void onDidPostPhoto(bool success);

private:
  const vnk::VNK& vnk_;
  ServiceAppDelegate& appDelegate_;
  const std::string defaultPostUrl_;
  ShareBridgeIOS& ios_;
  ShareBridgeAndroid& android_;

  Callback postPhotoSuccessCallback;
  Callback postPhotoFailureCallback;
  Callback serviceNotAvailableCallback;
};

}  // namespace game
