/*
 * Forwards the game's score, ad and social calls to the service wrappers held by the Context,
 * looked up at each call. The score and ad calls do nothing while their wrapper is missing,
 * whereas the social calls dereference theirs untested, so those wrappers must exist before the
 * first post. Outcomes come back through the Done callbacks, which are moved on to the wrapper.
 */
#include "app/PlatformScores.h"

#include <optional>

#include "app/Context.h"

namespace app {

void PlatformScores::submitScore(int totalStars) {
  // No leaderboard is named here, only the total.
  if (ctx_.sgs) ctx_.sgs->submitScore(std::nullopt, totalStars);
}

void PlatformScores::showLevelUpAds() {
  if (ctx_.adsManager) ctx_.adsManager->showLevelUpAds();
}

void PlatformScores::showGameOverAds() {
  if (ctx_.adsManager) ctx_.adsManager->showGameOverAds();
}

bool ServiceSocialPoster::isLoggedIn() const { return ctx_.facebook->isLoggedIn(); }

void ServiceSocialPoster::login(Done onLoggedIn) { ctx_.facebook->login(std::move(onLoggedIn)); }

bool ServiceSocialPoster::hasPublishPermission() const { return ctx_.facebook->hasPublishPermission(); }

void ServiceSocialPoster::requestPublishPermission(Done onGranted) {
  ctx_.facebook->requestPublishPermissions(std::move(onGranted));
}

// No title, image or user: the wrapper's defaults (the game's name and picture).
void ServiceSocialPoster::publish(const std::string& text, const std::string& link, bool silent, Done onSuccess,
                                  Done onFailure) {
  // The order differs from this method's own: silent goes last, after both callbacks.
  ctx_.facebook->publish(std::nullopt, text, link, std::nullopt, "", std::move(onSuccess), std::move(onFailure),
                         silent);
}

// No photo.
void ServiceSocialPoster::postPhotoTwitter(const std::string& text, const std::string& link, Done onSuccess,
                                           Done onFailure, Done onNotAvailable) {
  // Three outcomes are passed on separately: success, failure and sharing not being available.
  ctx_.share->postPhotoTwitter(text, std::nullopt, link, std::move(onSuccess), std::move(onFailure),
                               std::move(onNotAvailable));
}

bool ServiceSocialPoster::isTwitterLoggedIn() const { return ctx_.twitter->isLoggedIn(); }

void ServiceSocialPoster::twitterLogin(Done onSuccess, Done onFailure) {
  ctx_.twitter->login(std::move(onSuccess), std::move(onFailure));
}

void ServiceSocialPoster::tweetPhoto(const std::string& text, const std::string& link, Done onSuccess, Done onFailure) {
  // The empty optional stands where a photo would go, so only text and link are sent.
  ctx_.twitter->tweetPhoto(text, std::nullopt, link, std::move(onSuccess), std::move(onFailure));
}

}  // namespace app
