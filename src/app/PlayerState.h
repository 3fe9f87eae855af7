#pragma once
// What the player sees at a moment, written as one JSON object at the end of a scripted run
// (tests and replays compare it).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"

namespace app {

struct PlayerState {
  // The scene stack's names, bottom first.
  std::vector<std::string> scenes;
  // The open dialog's id, if one is open.
  std::optional<std::string> dialog;
  bool menuShowing = false;
  int gameState = 0;
  int level = 0;
  int score = 0;
  int launchesLeft = 0;
  int targetsFilled = 0;
  int targetsTotal = 0;
  double windX = 0;
  double windY = 0;
  // The saved stars of each level, 0 for a level not cleared.
  std::vector<int> progress;

  // The JSON text: keys "scenes", "dialog", "menuShowing", "gameState", "level", "score",
  // "launchesLeft", "targetsFilled", "targetsTotal", "wind" ([x, y]) and "progress".
  std::string toJson() const;
  // Writes toJson atomically to the file.
  engine::Result<> write(const std::filesystem::path& path) const;
};

}  // namespace app
