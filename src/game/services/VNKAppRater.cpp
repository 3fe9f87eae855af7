/*
 * Keeps a JSON record of the app's use and decides from it when to ask for a rating. init loads
 * the record, and appLaunched and userDidSignificantEvent raise its counters through count, which
 * also saves it. ratingConditionsHaveBeenMet only reads the record, while the answers in the
 * prompt write to it and save again.
 */
#include "game/services/VNKAppRater.h"

#include <cmath>

namespace game {

namespace {

constexpr const char* kMessage =
    "If you enjoy using %s, would you mind taking a moment to rate it? It won't take more than a minute. Thanks for "
    "your support!";

// A missing version becomes JSON null, so count can compare it with a stored null and find them
// equal.
engine::Json versionJson(const std::optional<std::string>& version) {
  return version ? engine::Json(*version) : engine::Json(nullptr);
}

}  // namespace

void VNKAppRater::init(const AppRaterParams& params) {
  initialised_ = true;
  if (params.appName) appName = *params.appName;
  if (params.daysUntilPrompt) daysUntilPrompt = *params.daysUntilPrompt;
  if (params.usesUntilPrompt) usesUntilPrompt = *params.usesUntilPrompt;
  if (params.timeBeforeReminding) timeBeforeReminding = *params.timeBeforeReminding;
  if (params.significantEventsUntilPrompt) significantEventsUntilPrompt = *params.significantEventsUntilPrompt;
  if (params.launchFrequentPrompt) launchFrequentPrompt = *params.launchFrequentPrompt;
  appVersion = params.appVersion;
  guiHandlerFunc = params.guiHandlerFunc;
  std::optional<engine::Json> loaded = gameData_.loadFile(gameData_.pathOf(kDataFile));
  // Content that is not a JSON object is replaced by an empty record, since the other methods look
  // fields up by name. The first count then fills it through reset.
  record_ = loaded && loaded->is_object() ? std::move(*loaded) : engine::Json::object();
}

double VNKAppRater::now() const { return std::floor(clock_.epochSeconds()); }

double VNKAppRater::number(const char* field) const {
  // A missing or non-numeric field reads as 0, so counting can start from an incomplete record.
  auto it = record_.find(field);
  return it != record_.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Clears the rated flag along with the counters, so a player who rated one version can be asked
// again in the next.
void VNKAppRater::reset() {
  record_ = engine::Json{{"trackingVersion", versionJson(appVersion)},
                         {"firstUseDate", now()},
                         {"useCount", 0},
                         {"sigEventCount", 0},
                         {"rated", false},
                         {"declinedToRate", false},
                         {"reminderRequestDate", 0}};
}

void VNKAppRater::save() const {
  gameData_.saveData(record_, gameData_.pathOf(kDataFile));  // a failed save is logged and keeps the old file
}

void VNKAppRater::count(const char* field) {
  const engine::Json version = versionJson(appVersion);
  // A record without a version takes on the current one, so this alone does not count as a version
  // change.
  if (!record_.contains("trackingVersion") || record_["trackingVersion"].is_null()) {
    record_["trackingVersion"] = version;
  }
  // With a record of version "1.0" at useCount 7 and appVersion "1.1", reset puts useCount to 0
  // and the next line makes it 1. The reset must come before the increment, or the new use would
  // be lost.
  if (record_["trackingVersion"] != version || !record_.contains("firstUseDate")) reset();
  record_[field] = number(field) + 1;
  save();
}

void VNKAppRater::appLaunched() {
  if (initialised_) count("useCount");
}

void VNKAppRater::userDidSignificantEvent(bool canPromptForRating) {
  if (!initialised_) return;
  count("sigEventCount");
  if (canPromptForRating && ratingConditionsHaveBeenMet()) showRatingAlert(nullptr, nullptr);
}

std::optional<bool> VNKAppRater::checkAndRate(std::function<void()> callback) {
  if (!initialised_) return std::nullopt;
  if (!ratingConditionsHaveBeenMet()) return false;
  showRatingAlert(nullptr, std::move(callback));
  return true;
}

void VNKAppRater::showRatingAlert(const RatingGuiHandler& handler, std::function<void()> callback) {
  if (!initialised_) return;
  const RatingGuiHandler& show = handler ? handler : guiHandlerFunc;
  if (!show) return;
  RatingPrompt prompt;
  // The app name is part of the lookup key here, whereas the message is looked up with its %s and
  // filled in afterwards. Only the first %s is replaced, and a translation without one stays as it
  // is.
  prompt.title = textBundle_.translate("Rate " + appName);
  std::string message = textBundle_.translate(kMessage);
  if (auto at = message.find("%s"); at != std::string::npos) message.replace(at, 2, appName);
  prompt.message = std::move(message);
  prompt.noBtnText = textBundle_.translate("No, Thanks");
  prompt.laterBtnText = textBundle_.translate("Remind me later");
  prompt.rateBtnText = textBundle_.translate("Rate");
  // The three answers capture this, so the rater must outlive any prompt whose buttons can still
  // be pressed.
  prompt.onNoClick = [this] {
    record_["declinedToRate"] = true;
    save();
  };
  prompt.onLaterClick = [this] {
    record_["reminderRequestDate"] = now();
    save();
  };
  prompt.onRateClick = [this] {
    // Saved before the store page opens, so the answer is already on file if the player does not
    // come back to the app.
    record_["rated"] = true;
    save();
    if (appDelegate_ != nullptr) (void)appDelegate_->openRateAppPage();
  };
  prompt.callback = std::move(callback);
  show(prompt);
}

bool VNKAppRater::ratingConditionsHaveBeenMet() const {
  // firstUseDate is missing until something has been counted, so an empty record never prompts.
  if (!initialised_ || !record_.contains("firstUseDate")) return false;
  if (auto rated = record_.find("rated"); rated != record_.end() && rated->is_boolean() && rated->get<bool>()) {
    return false;
  }
  // Without this test the default of -1 would prompt at every whole count, as fmod of a whole
  // number by -1 is 0.
  if (launchFrequentPrompt <= 0) return false;
  // With a frequency of 5, a useCount of 10 leaves 0 and passes, while 12 leaves 2 and does not. A
  // count of 0 passes too.
  return std::fmod(number("useCount"), launchFrequentPrompt) == 0.0;
}

}  // namespace game
