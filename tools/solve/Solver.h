#pragma once
// A headless player that proves a level can be cleared: it plays the level in the real game
// engine over the real physics world, through the real touch path (down on the barrel, a move,
// up), shot by shot. Candidate release points come from the level checker's flight model; each
// is tried in the real engine by replaying the shots chosen so far from a fresh engine with the
// same seed, so every try sees exactly the field the player would.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "game/level/DesignLevel.h"
#include "levelcheck/LevelChecker.h"

namespace game {
class GameEngine;
}

namespace solve {

// A release point as an offset from the barrel, in design units of the view class played (left of
// and below: x <= 0, y >= 0); the game layer takes it through iPhoneAdjust.
using Release = engine::Vec2;

// One shot of a solution; replayed, it is fired with the colour it names loaded.
struct ShotResult {
  int colour = 0;   // the colour the cannon had loaded
  Release release;  // where the finger let go
  // Side of the largest square of release points round it that all fill a target, in design
  // units of the finger's release point on the view class played: how much the finger may miss.
  double tolerance = 0;
  // The same square in reference units, the drag that makes the same launch at 1024x768: how
  // much the launch itself may miss, the same figure on every view class (see Solver.cpp); on a
  // level with no ceiling it is measured no further than the finger's side allows.
  double launchTolerance = 0;
};

// The verdict on one level.
struct LevelSolution {
  int level = 0;
  bool cleared = false;
  int launchesAllowed = 0;
  int launchesUsed = 0;
  int stars = 0;
  std::vector<ShotResult> shots;
  std::string error;  // why it could not be cleared

  // The finger's tolerance of the hardest shot, in design units (0 when there is none).
  double hardestTolerance() const;
  // The launch tolerance of the hardest shot, in reference units (0 when there is none).
  double hardestLaunchTolerance() const;
  // Cleared, with every shot forgiving the finger as much as the level's block asks.
  bool fair() const;
  // The hardest launch forgives more than the level's block allows: the level asks too little.
  bool tooEasy() const;
  // Fair and not too easy: the level stands where the curve puts it.
  bool onTheCurve() const { return fair() && !tooEasy(); }
};

// The next launch of a level played on from where earlier launches left it.
struct NextShot {
  ShotResult shot;
  int offered = -1;                        // the index of the offered shot taken, -1 when the search found it
  std::vector<game::TargetRef> openAfter;  // the targets still open once it has landed
};

struct SolveOptions {
  double gridStep = 2;          // spacing of the flight model's candidate grid
  int candidatesPerTarget = 6;  // real-engine tries per target before the next target
  double maxTolerance = 8;      // the largest square side measured, in design and in reference units
  std::uint64_t seed = 20261231;
  // The view class the levels are played on.
  int viewWidth = 1024;
  int viewHeight = 768;
  // A level file to play instead of the one under the resources (such as the level source).
  std::filesystem::path levelFile;
};

class Solver {
public:
  // A solver over the resources (atlases and level file) under the root.
  explicit Solver(std::filesystem::path resourceRoot, SolveOptions options = {});
  ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  // The number of levels of the level file; 0 with error() set when it cannot be read.
  int levelCount() const;
  const std::string& error() const;

  // Plays level n (from 1) through.
  LevelSolution solve(int level);

  // The next launch of level n after the given ones, with the cannon holding `colour` (a game
  // draws its colours in an order of its own, so the field it presents may not be one the
  // solver's play went through): the first offered shot of that colour that fills an open
  // target there, else the most tolerant release the search finds; none when none fills one.
  std::optional<NextShot> nextShot(int level, const std::vector<ShotResult>& played, int colour,
                                   const std::vector<ShotResult>& offered = {});

private:
  struct World;
  std::unique_ptr<World> world_;
  SolveOptions options_;
};

// The targets of the engine's field without a gift, tree by tree.
std::vector<game::TargetRef> openTargets(const game::GameEngine& engine);

// The side of the square of release points every shot of a level should tolerate, in design
// units of the finger's release point: 7 on levels 1 to 10, 5 on 11 to 30, 3 from 31 on.
double requiredTolerance(int level);

// The largest side the hardest shot of a level may tolerate, in reference units, so that the
// game asks more as it goes on: 7 on levels 11 to 30, 5 from 31 on; none on levels 1 to 10.
std::optional<double> toleranceCeiling(int level);

// One line of the report for a level; an unfair level's line names the rule it breaks, and a
// level that asks less than its block allows says so with kTooEasy.
std::string describe(const LevelSolution& solution);
inline constexpr const char* kTooEasy = "TOO EASY";

}  // namespace solve
