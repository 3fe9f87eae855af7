#pragma once
// The game's calls into the platform services: the game engine's leaderboard total and the ad
// policy's interstitials after a level is cleared or lost, and the game flow's score posts
// through the social network, the share services and the micro-blog client.
#include "game/engine/GameEngineServices.h"
#include "game/flow/SocialPoster.h"

namespace app {

class Context;

class PlatformScores : public game::ScoreServices {
public:
  explicit PlatformScores(Context& ctx) : ctx_(ctx) {}
  void submitScore(int totalStars) override;
  void showLevelUpAds() override;
  void showGameOverAds() override;

private:
  Context& ctx_;
};

// The score posts of the game flow, handed to the run's social-network, share and micro-blog
// wrappers as they are (each tests the platform itself).
class ServiceSocialPoster : public game::SocialPoster {
public:
  explicit ServiceSocialPoster(Context& ctx) : ctx_(ctx) {}

  bool isLoggedIn() const override;
  void login(Done onLoggedIn) override;
  bool hasPublishPermission() const override;
  void requestPublishPermission(Done onGranted) override;
  void publish(const std::string& text, const std::string& link, bool silent, Done onSuccess, Done onFailure) override;
  void postPhotoTwitter(const std::string& text, const std::string& link, Done onSuccess, Done onFailure,
                        Done onNotAvailable) override;
  bool isTwitterLoggedIn() const override;
  void twitterLogin(Done onSuccess, Done onFailure) override;
  void tweetPhoto(const std::string& text, const std::string& link, Done onSuccess, Done onFailure) override;

private:
  Context& ctx_;
};

}  // namespace app
