#pragma once
// The social services of a machine that has none: never logged in, nothing granted, and every
// request only logged, so a post attempt changes nothing the player sees.
#include "game/flow/SocialPoster.h"

namespace engine {
class Log;
}

namespace game {

class LoggingSocialPoster : public SocialPoster {
public:
  explicit LoggingSocialPoster(const engine::Log& log) : log_(log) {}

  bool isLoggedIn() const override { return false; }
  void login(Done onLoggedIn) override;
  bool hasPublishPermission() const override { return false; }
  void requestPublishPermission(Done onGranted) override;
  void publish(const std::string& text, const std::string& link, bool silent, Done onSuccess, Done onFailure) override;
  void postPhotoTwitter(const std::string& text, const std::string& link, Done onSuccess, Done onFailure,
                        Done onNotAvailable) override;
  bool isTwitterLoggedIn() const override { return false; }
  void twitterLogin(Done onSuccess, Done onFailure) override;
  void tweetPhoto(const std::string& text, const std::string& link, Done onSuccess, Done onFailure) override;

private:
  const engine::Log& log_;
};

}  // namespace game
