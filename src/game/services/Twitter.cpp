/*
 * Runs login and photo posts over the Android bridge, each as a request that stores callbacks and
 * an event that fires them. The events must be bound by init first, and a post needs loggedIn_,
 * which only onDidLogin sets.
 */
#include "game/services/Twitter.h"

#include "game/services/SingleUse.h"

namespace game {

namespace {
constexpr const char* kTag = "twitter";
}

void Twitter::init() {
  if (!vnk_.isAndroid()) return;
  bridge_.setListener(TwitterBridgeAndroid::DID_LOGIN, [this](const BridgeArgs&) { onDidLogin(); });
  bridge_.setListener(TwitterBridgeAndroid::FAILED_LOGIN, [this](const BridgeArgs&) { onFailedLogin(); });
  bridge_.setListener(TwitterBridgeAndroid::DID_TWEET_PHOTO,
                      [this](const BridgeArgs& p) { onDidTweetPhoto(flagAt(p, 0)); });
  bridge_.init(settings_.API_KEY, settings_.API_SECRET);
}

void Twitter::login(Callback callback, Callback failureCallback) {
  // When already logged in, neither callback is stored or called, so a caller that has to go on
  // afterwards tests isLoggedIn first.
  if (loggedIn_) {
    log_.info(kTag, kLoggedInAlready);
    return;
  }
  loginCallback = std::move(callback);
  loginFailureCallback = std::move(failureCallback);
  if (vnk_.isAndroid()) bridge_.login();
}

void Twitter::tweetPhoto(const std::string& message, const std::optional<std::string>& photoPath,
                         const std::optional<std::string>& url, Callback successCallback, Callback failureCallback) {
  if (!loggedIn_) return;
  const std::string link = url.value_or(defaultPostUrl_);
  postPhotoSuccessCallback = std::move(successCallback);
  postPhotoFailureCallback = std::move(failureCallback);
  if (vnk_.isAndroid()) bridge_.tweetPhoto(message + link, link, photoPath.value_or(""));
}

void Twitter::onDidLogin() {
  // Set before the callback runs, so that the callback can call tweetPhoto at once.
  loggedIn_ = true;
  loginFailureCallback = nullptr;
  fireOnce(loginCallback);
}

void Twitter::onFailedLogin() {
  // Dropped before the failure callback runs: that callback may call login again, and clearing
  // afterwards would wipe the success callback just stored.
  loginCallback = nullptr;
  fireOnce(loginFailureCallback);
}

void Twitter::onDidTweetPhoto(bool success) {
  fireOutcome(success, postPhotoSuccessCallback, postPhotoFailureCallback);
}

}  // namespace game
