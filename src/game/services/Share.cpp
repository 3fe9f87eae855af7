/*
 * Sends share requests to the platform's bridge and leads the answer of an iOS photo post back to
 * its caller. A post stores three callbacks in fields and then calls the bridge; the events bound
 * in init later fire the matching field. There is one set of fields, so a second post made before
 * the first is answered replaces the first one's callbacks.
 */
#include "game/services/Share.h"

#include "game/services/SingleUse.h"

namespace game {

Share::Share(const vnk::VNK& vnk, ServiceAppDelegate& appDelegate, const std::string& APP_NAMESPACE,
             std::string defaultPostUrl, ShareBridgeIOS& iosBridge, ShareBridgeAndroid& androidBridge)
    : androidImage("android.resource://com.varnoke." + APP_NAMESPACE + "/drawable/icon.png"),
      vnk_(vnk),
      appDelegate_(appDelegate),
      defaultPostUrl_(std::move(defaultPostUrl)),
      ios_(iosBridge),
      android_(androidBridge) {}

void Share::init() {
  if (!vnk_.isiOS()) return;
  // Both listeners are bound before the bridge starts, so an event raised during its start finds a
  // handler. They capture this, so the object must outlive their use.
  ios_.setListener(ShareBridgeIOS::SERVICE_NOT_AVAILABLE, [this](const BridgeArgs&) { onServiceNotAvailable(); });
  ios_.setListener(ShareBridgeIOS::DID_POST_PHOTO, [this](const BridgeArgs& p) { onDidPostPhoto(flagAt(p, 0)); });
  ios_.init();
}

void Share::share(const std::string& target, const std::string& title, const std::string& msg,
                  const std::optional<std::string>& url, const std::string& /*imgUrl*/) {
  if (!vnk_.isMobile()) return;
  // A url that is present but empty counts as given; only a missing one falls back to the store
  // page.
  const std::string link = url ? *url : appDelegate_.getAppStoreUrl();
  if (vnk_.isiOS()) {
    ios_.share(target, title, msg, link, kIosImage);
  } else {
    android_.share(title, msg, link, androidImage);
  }
}

void Share::postPhotoTwitter(const std::string& message, const std::optional<std::string>& photoPath,
                             const std::optional<std::string>& url, Callback successCallback, Callback failureCallback,
                             Callback serviceNotAvailable) {
  const std::string link = url.value_or(defaultPostUrl_);
  postPhotoSuccessCallback = std::move(successCallback);
  postPhotoFailureCallback = std::move(failureCallback);
  serviceNotAvailableCallback = std::move(serviceNotAvailable);
  // Nothing is put between the two parts: "Score 9" with link "L" is sent as "Score 9L", so a
  // caller who wants a gap ends the message with a space.
  if (vnk_.isiOS()) ios_.postPhotoTwitter(message + link, link, photoPath.value_or(""));
}

void Share::onServiceNotAvailable() { fireOnce(serviceNotAvailableCallback); }

void Share::onDidPostPhoto(bool success) { fireOutcome(success, postPhotoSuccessCallback, postPhotoFailureCallback); }

}  // namespace game
