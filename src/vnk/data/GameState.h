#pragma once
// The saved game state `state`: tutorial flags, the ad policy's level-clear count and the few
// fields only unused operations write. Readers apply the defaults; fields it does not know are kept.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

namespace vnk {

class GameState {
public:
  // The default state: highScore 0 and the three tutorial flags false.
  GameState();
  // A state read back from its file; anything but a record counts as an empty one.
  explicit GameState(engine::Json record);

  double highScore() const;
  bool isShowedNormalTut() const;
  bool isShowedExtraTut() const;
  // Whether the first-play tutorial has been shown; absent counts as false.
  bool isShowedTutorial() const;
  void setIsShowedTutorial(bool shown);
  // Level clears counted by the free edition's ad policy; absent counts as 0.
  double levelUpCount() const;
  void setLevelUpCount(double count);
  std::optional<bool> askedForFBPublishPermissions() const;
  void setAskedForFBPublishPermissions(bool asked);
  std::optional<std::string> selectedLanguage() const;
  void setSelectedLanguage(const std::string& language);

  // What a record read from a file holds that its readers cannot use (a field of the wrong
  // kind, read as its default), one line each; empty when it is sound.
  static std::vector<std::string> problems(const engine::Json& record);

  // The record as it is saved.
  const engine::Json& record() const { return record_; }

private:
  engine::Json record_;
};

}  // namespace vnk
