#pragma once
// A whole game played through from start-up, as a player would: the real game binary's start-up
// runs headless here, frame by frame on the same clock and input path as a `--touches` replay,
// and every tap and shot is written down at the frame it was made. The input script that comes
// out therefore replays exactly in the game binary given the same seed and an empty documents
// folder: title menu, Play, level 1 in the level grid, each level cleared with the solver's
// shots, then the level-cleared dialog's next-level button, up to the last level asked for.
#include <cstdint>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "Solver.h"
#include "engine/core/Result.h"

namespace solve {

struct PlaythroughOptions {
  std::filesystem::path resources;  // the built resources
  std::uint64_t seed = 1;           // the game binary's --seed
  int lastLevel = 0;                // the last level to clear (0: every level)
  SolveOptions solve;               // how each level's shots are found
};

// How a level went in the game.
struct PlaythroughLevel {
  int level = 0;
  int stars = 0;        // the stars the game saved
  int solverStars = 0;  // the stars the solver's own play of the level gave
  int shots = 0;
  int startFrame = 0;       // the frame its first shot could be fired
  bool inPlanOrder = true;  // the game loaded its colours in the order the solver's play did
  int searched = 0;         // shots found anew because none of the plan's fitted the game's field
};

// A whole playthrough.
struct Playthrough {
  std::string script;  // the input script's text
  std::vector<PlaythroughLevel> levels;
  int frames = 0;  // frames the script runs before its last event
};

// Plays the game through, or answers why the playthrough stopped short; progress lines go to the
// log function when one is given.
engine::Result<Playthrough> playThrough(const PlaythroughOptions& options,
                                        const std::function<void(const std::string&)>& progress = {});

// `solve --playthrough FILE`: plays through, printing a line per level, and writes the script to
// the file (atomically). Answers the process's exit status.
int writePlaythrough(const std::filesystem::path& file, const PlaythroughOptions& options);

}  // namespace solve
