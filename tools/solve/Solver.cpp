#include "Solver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/SpriteSheet.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/atlas/AtlasSets.h"
#include "game/engine/GameEngine.h"
#include "game/field/CannonPlacement.h"
#include "game/level/DesignLevelHelper.h"
#include "levelcheck/LevelChecker.h"
#include "vnk/Utilities.h"
#include "vnk/data/GameData.h"
#include "vnk/timer/VNKTimer.h"

namespace solve {

namespace {

constexpr double kStep = 1.0 / 60.0;
// The finger stays this far (design units) inside the visible world.
constexpr double kFingerMargin = 4;

vnk::VNK profileOf(int width, int height) {
  vnk::DeviceEnvironment env;
  env.osBrand = "iOS";
  env.horizontalResolution = width;
  env.verticalResolution = height;
  return vnk::VNK::compute(env, std::nullopt, false);
}

// Keeps the stars the level-cleared request carries.
struct SolverDialogs : game::LevelDialogs {
  int stars = 0;
  bool openLevelClearedDialog(const game::LevelClearedRequest& r) override {
    stars = r.stars;
    return true;
  }
};

// What the field holds after a sequence of shots.
struct Probe {
  game::GameState state = game::GAME_STATE_INIT;
  int loaded = 0;  // the colour loaded for the next shot
  int filled = 0;
  int score = 0;
  int shootTimes = 0;
  int stars = 0;
  std::vector<game::TargetRef> open;  // the open targets
  std::vector<int> openColours;       // and their colours
};

// The release points the flight model sees reaching each target (tree by tree, gift by gift),
// the deepest inside its region first.
using TargetHits = std::vector<std::vector<std::vector<Release>>>;

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether the finger lets go inside the visible world (in design units, offsets taken out).
bool inView(const game::Rect& visible, Release r) {
  const double x = game::cannon::kBarrelX + r.x, y = game::cannon::kBarrelY + r.y;
  return x > visible.xMin + kFingerMargin && x < visible.xMax - kFingerMargin && y > visible.yMin + kFingerMargin &&
         y < visible.yMax - kFingerMargin;
}

// A shot counts when it leaves one more target filled and the score higher: filling one after
// knocking a hung gift down (which costs a point and reopens its target) does not.
bool fillsMore(const Probe& after, const Probe& before) {
  return after.filled > before.filled && after.score > before.score;
}

}  // namespace

std::vector<game::TargetRef> openTargets(const game::GameEngine& e) {
  std::vector<game::TargetRef> open;
  for (std::size_t t = 0; t < e.getTrees().size(); ++t) {
    const auto& targets = e.getTrees()[t]->targetList;
    for (std::size_t g = 0; g < targets.size(); ++g)
      if (!targets[g]->isHaveItem) open.push_back({static_cast<int>(t), static_cast<int>(g)});
  }
  return open;
}

double LevelSolution::hardestTolerance() const {
  if (shots.empty()) return 0;
  double t = shots.front().tolerance;
  for (const ShotResult& s : shots) t = std::min(t, s.tolerance);
  return t;
}

double LevelSolution::hardestLaunchTolerance() const {
  if (shots.empty()) return 0;
  double t = shots.front().launchTolerance;
  for (const ShotResult& s : shots) t = std::min(t, s.launchTolerance);
  return t;
}

bool LevelSolution::fair() const { return cleared && hardestTolerance() >= requiredTolerance(level); }

bool LevelSolution::tooEasy() const {
  const std::optional<double> ceiling = toleranceCeiling(level);
  return cleared && ceiling && hardestLaunchTolerance() > *ceiling;
}

struct Solver::World {
  World(std::filesystem::path root, const SolveOptions& options)
      : resourceRoot(std::move(root)),
        vnk(profileOf(options.viewWidth, options.viewHeight)),
        random(1),
        timer(actions),
        area(game::viewAreaOf(vnk)),
        unit(vnk::iPhoneAdjust(vnk, 1.0)),
        drag(std::sqrt(area.fingerFactor)) {
    const std::filesystem::path& levelFile = options.levelFile;
    log.setSink([](std::string_view) {});
    if (!vnk.hasViewClass())
      error = std::to_string(options.viewWidth) + "x" + std::to_string(options.viewHeight) +
              " is no view class of the game";
    dataDir = std::filesystem::temp_directory_path() / ("bw-solve-" + std::to_string(std::random_device{}()) + "-" +
                                                        std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dataDir);
    gameData = std::make_unique<vnk::GameData>(dataDir, log);
    state.setIsShowedTutorial(true);
    framework = std::make_unique<cv::Framework>(actions, vnk.viewMetrics(), random, nullptr, &log, resourceRoot);
    cv::ApplicationConfig config;
    config.screenWidth = options.viewWidth;
    config.screenHeight = options.viewHeight;
    config.viewWidth = options.viewHeight;
    framework->application.start(config);
    atlas = std::make_unique<game::AtlasSets>(*framework, vnk, &log);
    if (const engine::Result<> loaded = atlas->loadGameAssets(); !loaded)
      error = "the game atlas cannot be loaded from " + resourceRoot.string() + ": " + loaded.error();
    // The effect sheets' textures stay cached only while something holds them; holding one of
    // each keeps every probe from decoding them again.
    heldEffects = {atlas->createCannonExplosionAnim(), atlas->createGiftImpactAnim()};
    engine::Result<game::DesignLevelList> read =
        levelFile.empty() ? game::DesignLevelHelper::getJSONData(resourceRoot)
                          : game::DesignLevelHelper::parse(readText(levelFile), levelFile.string());
    if (read) {
      levels = *read;
    } else if (error.empty()) {
      error = read.error();
    }
  }
  ~World() {
    actions.restore(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) actions.step(kStep);
  }

  // Plays the shots from a fresh engine, each with the colour it names loaded, and reports the
  // field afterwards.
  Probe play(int level, const std::vector<ShotResult>& shots, std::uint64_t seed) {
    engine::Random rnd(seed);
    SolverDialogs dialogs;
    Probe p;
    {
      game::GameEngine e(game::GameEngineServices{*framework,
                                                  *atlas,
                                                  vnk,
                                                  timer,
                                                  actions,
                                                  rnd,
                                                  *gameData,
                                                  state,
                                                  nullptr,
                                                  nullptr,
                                                  resourceRoot,
                                                  &log,
                                                  {.dialogs = &dialogs}},
                         levels);
      e.init(cv::Layer::create(*framework), cv::Layer::create(*framework));
      e.startGame(level - 1);
      e.levelUp();
      step(30);
      const engine::Vec2 b = e.getLaunchers()->getCannonBarPos();
      for (const ShotResult& shot : shots) {
        if (e.getState() != game::GAME_STATE_GIFT_READY) break;
        if (shot.colour > 0) e.getLaunchers()->giftId = shot.colour;
        const Release r = shot.release;
        const auto before = e.getLaunchers()->gift();
        e.onProcessTouchDown(b.x, b.y);
        e.onProcessTouchMove(b.x + unit * r.x, b.y + unit * r.y);
        e.onProcessTouchUp(b.x + unit * r.x, b.y + unit * r.y);
        for (int i = 0; i < 600; ++i) {
          step();
          if (e.getState() == game::GAME_STATE_LEVEL_UP || e.getState() == game::GAME_STATE_GAMEOVER) break;
          const auto g = e.getLaunchers()->gift();
          if (g && g != before && g->isLaunchEnded && e.getState() == game::GAME_STATE_GIFT_READY &&
              e.getLaunchers()->spriteGift()->getVisible())
            break;
        }
      }
      if (e.getState() == game::GAME_STATE_LEVEL_UP) step(20);  // the level-cleared request is due 0.25 s later
      p.state = e.getState();
      p.loaded = e.getLaunchers()->giftId;
      p.filled = e.getFilledHangTargets();
      p.score = e.getScore();
      p.shootTimes = e.getShootTimes();
      p.open = openTargets(e);
      for (const game::TargetRef& t : p.open)
        p.openColours.push_back(e.getTrees()[static_cast<std::size_t>(t.tree)]
                                    ->targetList[static_cast<std::size_t>(t.gift)]
                                    ->hangTargetValue);
      e.destroy();
    }
    step();  // lets what the engine stopped drop out of the action tree
    p.stars = dialogs.stars;
    return p;
  }

  const game::DesignLevel& design(int level) const {
    const int count = static_cast<int>(levels.size());
    return levels[static_cast<std::size_t>(std::clamp(level, 1, count) - 1)];
  }

  // The flight model's hits per target, a first filter over the release grid; kept for the
  // level last asked about.
  const TargetHits& hitsFor(int level, const SolveOptions& options) {
    if (hitsLevel == level) return hits;
    const game::DesignLevel& d = design(level);
    const game::FlightModel model;
    hits.assign(d.trees.size(), {});
    for (std::size_t t = 0; t < d.trees.size(); ++t) hits[t].resize(d.trees[t].gifts.size());
    // A drag past the longest one keeps the greatest power, so the grid runs on to the view's
    // edges: a full-power shot is aimed by its angle alone, as a player makes it. The model flies
    // the 1024x768 class; a release here is the model's shot made `drag` times longer.
    for (double fy = 0; inView(area.visible, {0, fy}); fy += options.gridStep) {
      for (double fx = 0; inView(area.visible, {fx, fy}); fx -= options.gridStep) {
        const Release r{fx, fy};
        for (const game::TargetRef& ref : model.fly(d, game::Shot{fx / drag, fy / drag}, true).reached)
          hits[static_cast<std::size_t>(ref.tree)][static_cast<std::size_t>(ref.gift)].push_back(r);
      }
    }
    // Each target's hits, the deepest inside its region first: a sample's depth is how many grid
    // steps the square round it reaches with every sample of it still a hit in the model.
    for (auto& tree : hits) {
      for (auto& list : tree) {
        std::set<std::pair<long, long>> cells;
        const auto cell = [&options](Release r) {
          return std::make_pair(std::lround(r.x / options.gridStep), std::lround(r.y / options.gridStep));
        };
        for (const Release& r : list) cells.insert(cell(r));
        const auto depth = [&](Release r) {
          const auto [cx, cy] = cell(r);
          int k = 0;
          for (; k < 12; ++k) {
            const long n = k + 1;
            bool all = true;
            for (long i = -n; i <= n && all; ++i)
              for (long j = -n; j <= n && all; ++j)
                if (std::max(std::labs(i), std::labs(j)) == n && !cells.count({cx + i, cy + j})) all = false;
            if (!all) break;
          }
          return k;
        };
        std::vector<std::pair<int, Release>> ranked;
        for (const Release& r : list) ranked.emplace_back(depth(r), r);
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = ranked[i].second;
      }
    }
    hitsLevel = level;
    return hits;
  }

  // The most tolerant release for the colour loaded in `base` (the field the chosen shots leave)
  // among the candidates tried; none when none fills an open target.
  std::optional<ShotResult> bestShot(int level, const SolveOptions& options, const std::vector<ShotResult>& chosen,
                                     const Probe& base) {
    const TargetHits& hit = hitsFor(level, options);
    const auto fills = [&](Release r) {
      if (!inView(area.visible, r)) return false;
      std::vector<ShotResult> tryShots = chosen;
      tryShots.push_back({base.loaded, r, 0});
      const Probe p = play(level, tryShots, options.seed);
      if (std::getenv("BW_SOLVE_TRACE"))
        std::fprintf(stderr, "  try (%.1f, %.1f): filled %d score %d state %d\n", r.x, r.y, p.filled, p.score, p.state);
      return fillsMore(p, base);
    };
    // The open targets of the loaded colour, the widest first.
    std::vector<game::TargetRef> targets;
    for (std::size_t i = 0; i < base.open.size(); ++i)
      if (base.openColours[i] == base.loaded) targets.push_back(base.open[i]);
    const auto hitsOf = [&hit](const game::TargetRef& t) -> const std::vector<Release>& {
      return hit[static_cast<std::size_t>(t.tree)][static_cast<std::size_t>(t.gift)];
    };
    std::sort(targets.begin(), targets.end(),
              [&](const auto& a, const auto& b) { return hitsOf(a).size() > hitsOf(b).size(); });
    // The tolerance of a release that fills: grow the square round it by half a design unit a
    // side at a time while every point of its rim (one unit apart) still fills; answers the side
    // in design units. It grows until the finger's side reaches the cap and, on a level with a
    // ceiling, the launch's side too, `drag` times as many design units.
    const double cap = options.maxTolerance * (toleranceCeiling(level) ? std::max(1.0, drag) : 1.0);
    const auto tolerance = [&](Release r) {
      double side = 0;
      for (double h = 0.5; h <= cap / 2 + 1e-9; h += 0.5) {
        bool all = true;
        for (double a = -h; a <= h + 1e-9 && all; a += 1) {
          for (const Release d : {Release{a, -h}, Release{a, h}, Release{-h, a}, Release{h, a}})
            if (all && !fills({r.x + d.x, r.y + d.y})) all = false;
        }
        if (!all) break;
        side = 2 * h;
      }
      return side;
    };
    std::optional<Release> pick;
    double best = -1;
    for (const game::TargetRef& t : targets) {
      const auto& list = hitsOf(t);
      int tried = 0;
      for (std::size_t i = 0; i < list.size() && tried < options.candidatesPerTarget; ++i, ++tried) {
        if (!fills(list[i])) continue;
        const double side = tolerance(list[i]);
        if (side > best) {
          best = side;
          pick = list[i];
        }
        if (best >= cap) break;
      }
      if (best >= cap) break;
    }
    if (!pick) return std::nullopt;
    const ShotResult shot{base.loaded, *pick, std::min(best, options.maxTolerance),
                          std::min(launchSide(best), options.maxTolerance)};
    if (std::getenv("BW_SOLVE_TRACE"))
      std::fprintf(stderr, "level %d shot %zu colour %d release (%.1f, %.1f) tolerance %.1f (launch %.1f)\n", level,
                   chosen.size() + 1, base.loaded, pick->x, pick->y, shot.tolerance, shot.launchTolerance);
    return shot;
  }

  std::filesystem::path resourceRoot;
  engine::ActionTree actions;
  vnk::VNK vnk;
  engine::Random random;
  engine::Log log;
  vnk::VNKTimer timer;
  game::ViewArea area;  // what the view class shows and how long its drags are
  double unit;          // game-layer units per design unit
  // Design units of drag here per reference unit, the drag that makes the same launch at
  // 1024x768. The power is half the squared drag in game-layer units (iPhoneAdjust of the design
  // drag), clamped to iPhoneAdjust of the reference bounds, and the launch it makes in design
  // units follows that power over iPhoneAdjust(1); the same launch thus takes
  // sqrt(1 / iPhoneAdjust(1)) times the reference drag, at the same angle: sqrt(2) on the
  // classes that halve lengths (480x320, 960x640, 1136x640), 1 elsewhere. The game layer's own
  // scale and shift on the wide classes move where the finger is on the screen, not the design
  // units of its drag.
  double drag;
  // The largest whole side, in reference units, of a square of launches that fits in a square of
  // release points `side` design units wide.
  double launchSide(double side) const { return std::floor(side / drag + 1e-9); }
  std::filesystem::path dataDir;
  std::unique_ptr<vnk::GameData> gameData;
  vnk::GameState state;
  std::unique_ptr<cv::Framework> framework;
  std::unique_ptr<game::AtlasSets> atlas;
  std::vector<std::shared_ptr<cv::SpriteSheet>> heldEffects;
  game::DesignLevelList levels;
  std::string error;
  int hitsLevel = 0;
  TargetHits hits;
};

Solver::Solver(std::filesystem::path resourceRoot, SolveOptions options)
    : world_(std::make_unique<World>(std::move(resourceRoot), options)), options_(options) {}

Solver::~Solver() = default;

int Solver::levelCount() const { return world_->error.empty() ? static_cast<int>(world_->levels.size()) : 0; }

const std::string& Solver::error() const { return world_->error; }

LevelSolution Solver::solve(int level) {
  LevelSolution out;
  out.level = level;
  if (!world_->error.empty()) {
    out.error = world_->error;
    return out;
  }
  out.launchesAllowed = world_->design(level).shootTimes;
  std::vector<ShotResult> chosen;
  Probe base = world_->play(level, chosen, options_.seed);
  while (base.state == game::GAME_STATE_GIFT_READY && static_cast<int>(chosen.size()) < 4 * out.launchesAllowed) {
    const std::optional<ShotResult> pick = world_->bestShot(level, options_, chosen, base);
    if (!pick) {
      out.error = "no release fills an open target of colour " + std::to_string(base.loaded) + " at shot " +
                  std::to_string(chosen.size() + 1);
      break;
    }
    chosen.push_back(*pick);
    const Probe before = base;
    base = world_->play(level, chosen, options_.seed);
    if (std::getenv("BW_SOLVE_TRACE")) {
      for (const game::TargetRef& t : before.open)
        if (std::find(base.open.begin(), base.open.end(), t) == base.open.end())
          std::fprintf(stderr, "level %d shot %zu filled tree %d target %d\n", level, chosen.size(), t.tree, t.gift);
    }
  }
  out.shots = chosen;
  out.launchesUsed = out.launchesAllowed - base.shootTimes;
  out.cleared = base.state == game::GAME_STATE_LEVEL_UP;
  out.stars = base.stars;
  if (!out.cleared && out.error.empty()) {
    out.error = base.state == game::GAME_STATE_GAMEOVER ? "the launches ran out" : "the level did not end";
  }
  return out;
}

std::optional<NextShot> Solver::nextShot(int level, const std::vector<ShotResult>& played, int colour,
                                         const std::vector<ShotResult>& offered) {
  if (!world_->error.empty()) return std::nullopt;
  Probe base = world_->play(level, played, options_.seed);
  if (base.state != game::GAME_STATE_GIFT_READY) return std::nullopt;
  base.loaded = colour;
  std::vector<ShotResult> shots = played;
  const auto tryShot = [&](const ShotResult& shot, int index) -> std::optional<NextShot> {
    shots.push_back(shot);
    const Probe p = world_->play(level, shots, options_.seed);
    shots.pop_back();
    if (!fillsMore(p, base)) return std::nullopt;
    return NextShot{shot, index, p.open};
  };
  for (std::size_t i = 0; i < offered.size(); ++i) {
    if (offered[i].colour != colour) continue;
    if (auto next = tryShot(offered[i], static_cast<int>(i))) return next;
  }
  const std::optional<ShotResult> pick = world_->bestShot(level, options_, played, base);
  if (!pick) return std::nullopt;
  return tryShot(*pick, -1);
}

double requiredTolerance(int level) {
  if (level <= 10) return 7;
  if (level <= 30) return 5;
  return 3;
}

std::optional<double> toleranceCeiling(int level) {
  if (level <= 10) return std::nullopt;
  if (level <= 30) return 7;
  return 5;
}

std::string describe(const LevelSolution& s) {
  std::ostringstream o;
  o << "level " << s.level << ": ";
  if (!s.cleared) {
    o << "NOT CLEARED (" << s.error << ") after " << s.shots.size() << " shots";
    return o.str();
  }
  const auto square = [](double side) {
    const std::string n = std::to_string(static_cast<int>(side));
    return n + "x" + n;
  };
  o << "cleared with " << s.launchesUsed << " of " << s.launchesAllowed << " launches, " << s.stars
    << " stars, hardest shot tolerates " << square(s.hardestTolerance()) << " design units of the finger";
  if (toleranceCeiling(s.level)) o << ", " << square(s.hardestLaunchTolerance()) << " reference units of the launch";
  if (!s.fair())
    o << " (UNFAIR: below the " << square(requiredTolerance(s.level)) << " design units a level of its block needs)";
  if (s.tooEasy())
    o << " (" << kTooEasy << ": above the " << square(*toleranceCeiling(s.level))
      << " reference units a level of its block allows)";
  return o.str();
}

}  // namespace solve
