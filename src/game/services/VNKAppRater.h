#pragma once
// `VNKAppRater`: the rating prompt. Counts uses and significant events of the current app
// version in a data file of its own, decides by a simple rule when to ask the player to rate the
// app, hands the prompt to a screen function the game supplies, and opens the store's rating
// page when the player agrees. Until init runs every operation does nothing.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/platform/Json.h"
#include "engine/platform/MoCatalog.h"
#include "game/services/ServiceAppDelegate.h"
#include "vnk/data/GameData.h"

namespace game {

// What the screen function shows: the texts and the three answers, one of which it calls.
struct RatingPrompt {
  std::string title;
  std::string message;
  std::string noBtnText;
  std::string laterBtnText;
  std::string rateBtnText;
  std::function<void()> onNoClick;
  std::function<void()> onLaterClick;
  std::function<void()> onRateClick;
  // The callback given to showRatingAlert, for the screen function to use.
  std::function<void()> callback;
};

using RatingGuiHandler = std::function<void(const RatingPrompt& prompt)>;

// The settings init applies; each absent one keeps its value, except appVersion and the screen
// function, which are taken as given (none when absent).
struct AppRaterParams {
  std::optional<std::string> appName;
  std::optional<double> daysUntilPrompt;
  std::optional<double> usesUntilPrompt;
  std::optional<double> timeBeforeReminding;
  std::optional<double> significantEventsUntilPrompt;
  std::optional<double> launchFrequentPrompt;
  std::optional<std::string> appVersion;
  RatingGuiHandler guiHandlerFunc;
};

class VNKAppRater {
public:
  // The data file's base name; the saved records' extension and folder apply.
  static constexpr const char* kDataFile = "vnk-app-rater-data";

  // appDelegate may be none; the rate answer then opens nothing.
  VNKAppRater(const vnk::GameData& gameData, const engine::Clock& clock, const engine::MoCatalog& textBundle,
              ServiceAppDelegate* appDelegate)
      : gameData_(gameData), clock_(clock), textBundle_(textBundle), appDelegate_(appDelegate) {}

  std::string appName = "Varnoke App";
  double launchFrequentPrompt = -1;
  std::optional<std::string> appVersion;
  RatingGuiHandler guiHandlerFunc;
  // Kept for the screens that may read them; the rule below does not.
  double daysUntilPrompt = 30;
  double usesUntilPrompt = 20;
  double significantEventsUntilPrompt = -1;
  double timeBeforeReminding = 1;

  // Applies the settings and reads the data file (an empty record when there is none).
  void init(const AppRaterParams& params);
  bool isInitialised() const { return initialised_; }
  // Counts a use; never shows the prompt.
  void appLaunched();
  // Counts a significant event, then shows the prompt when asked to and the rule holds.
  void userDidSignificantEvent(bool canPromptForRating);
  // Shows the prompt with the callback when the rule holds; none before init.
  std::optional<bool> checkAndRate(std::function<void()> callback);
  // Builds the prompt and hands it to the given screen function, else the configured one.
  void showRatingAlert(const RatingGuiHandler& handler, std::function<void()> callback);
  void appWillResignActive() {}
  void appEnteredForeground() {}
  // The rule: a record with a first use, not rated, and a use count that is a whole multiple
  // of launchFrequentPrompt (0 or less: never).
  bool ratingConditionsHaveBeenMet() const;

  // The record as it is saved.
  const engine::Json& record() const { return record_; }

private:
  void count(const char* field);
  void reset();
  void save() const;
  double now() const;
  double number(const char* field) const;

  const vnk::GameData& gameData_;
  const engine::Clock& clock_;
  const engine::MoCatalog& textBundle_;
  ServiceAppDelegate* appDelegate_;
  bool initialised_ = false;
  engine::Json record_ = engine::Json::object();
};

}  // namespace game
