/*
 * Answers social requests with log lines and sends nothing. Posts and the micro-blog login then
 * report failure or unavailability at once, within the call, if the caller gave a callback.
 */
#include "game/flow/LoggingSocialPoster.h"

#include "engine/core/Log.h"

namespace game {

namespace {
constexpr const char* kTag = "Social";
}

// The callback is deliberately left uncalled: GameHandler::postFacebook passes itself, and would
// ask for a login again as long as isLoggedIn() answered false.
void LoggingSocialPoster::login(Done) { log_.info(kTag, "login: no social network on this machine"); }

void LoggingSocialPoster::requestPublishPermission(Done) {
  log_.info(kTag, "publish permission: no social network on this machine");
}

void LoggingSocialPoster::publish(const std::string& text, const std::string&, bool, Done, Done onFailure) {
  log_.info(kTag, "publish (not sent): " + text);
  if (onFailure) onFailure();
}

void LoggingSocialPoster::postPhotoTwitter(const std::string& text, const std::string&, Done, Done,
                                           Done onNotAvailable) {
  log_.info(kTag, "micro-blog post (not sent): " + text);
  if (onNotAvailable) onNotAvailable();
}

void LoggingSocialPoster::twitterLogin(Done, Done onFailure) {
  log_.info(kTag, "micro-blog login: no client on this machine");
  if (onFailure) onFailure();
}

void LoggingSocialPoster::tweetPhoto(const std::string& text, const std::string&, Done, Done onFailure) {
  log_.info(kTag, "tweet (not sent): " + text);
  if (onFailure) onFailure();
}

}  // namespace game
