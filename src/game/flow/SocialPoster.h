#pragma once
// The social network and micro-blog calls the score posts need; the run hands them to the
// service wrappers, which do nothing off the phones.
#include <functional>
#include <string>

namespace game {

class SocialPoster {
public:
  using Done = std::function<void()>;
  virtual ~SocialPoster() = default;

  // The social network.
  virtual bool isLoggedIn() const = 0;
  virtual void login(Done onLoggedIn) = 0;
  virtual bool hasPublishPermission() const = 0;
  virtual void requestPublishPermission(Done onGranted) = 0;
  // Posts text with a link; silent posts go straight to the feed, otherwise the platform's
  // post dialog opens.
  virtual void publish(const std::string& text, const std::string& link, bool silent, Done onSuccess,
                       Done onFailure) = 0;

  // The micro-blog: the share sheet's post on iOS, the client on Android.
  virtual void postPhotoTwitter(const std::string& text, const std::string& link, Done onSuccess, Done onFailure,
                                Done onNotAvailable) = 0;
  virtual bool isTwitterLoggedIn() const = 0;
  virtual void twitterLogin(Done onSuccess, Done onFailure) = 0;
  virtual void tweetPhoto(const std::string& text, const std::string& link, Done onSuccess, Done onFailure) = 0;
};

}  // namespace game
