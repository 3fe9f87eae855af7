#include "Playthrough.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "app/Context.h"
#include "app/Startup.h"
#include "app/TouchScript.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Files.h"
#include "cv/display/Layer.h"
#include "cv/gui/Button2.h"
#include "cv/display/Scene.h"
#include "engine/gfx/Layer.h"
#include "game/dialog/DialogScene.h"
#include "game/engine/GameEngine.h"
#include "game/levelgrid/LevelSelectHelper.h"
#include "vnk/Utilities.h"
#include "shared/ScriptedGame.h"

namespace solve {

namespace {

constexpr int kFramesPerSecond = 60;

// A press is held this many frames, as a finger would.
constexpr int kHoldFrames = 4;
// After a screen is up, the frames the script waits before touching it: a dialog's pop-in
// (half a second) with room to spare, and the same for the menu.
constexpr int kSettleFrames = 45;
// The longest any one step may take before the playthrough gives up on it.
constexpr int kStepTimeoutFrames = 60 * kFramesPerSecond;

int secondsToFrames(double seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.999); }

// The frames from the level-cleared dialog's opening until its buttons are back in place and
// opaque: the star reveal, then the buttons' fade.
int revealFrames(int stars) {
  using D = game::DialogScene;
  return secondsToFrames(D::kFirstStarAt + stars * D::kStarInterval + D::kButtonFadeSeconds);
}

// The game binary's start-up and frame loop, with the input written down as it is given.
class Driver {
public:
  explicit Driver(const PlaythroughOptions& options)
      : viewWidth_(options.solve.viewWidth),
        viewHeight_(options.solve.viewHeight),
        game_("bw-playthrough", viewWidth_, viewHeight_, options.seed, options.resources),
        error(game_.error()) {}
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  app::Context& ctx() { return game_.ctx(); }
  game::GameEngine& game() { return *ctx().gameEngine; }
  int frame() const { return input_.frame(); }

  // One frame exactly as a scripted run of the game binary steps it.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) game_.step(input_);
  }

  // Steps until the condition holds at the start of a frame; false after the timeout.
  template <typename F>
  bool waitUntil(F&& condition, int timeout = kStepTimeoutFrames) {
    for (int i = 0; i < timeout; ++i) {
      if (condition()) return true;
      step();
    }
    return condition();
  }

  // Gives an event at the coming frame, through the script's own parser and queue.
  void event(const char* kind, double x, double y) {
    const std::string line = app::TouchScript::line(frame(), kind, x, y);
    const engine::Result<app::TouchScript> parsed = app::TouchScript::parse(line, "playthrough");
    if (!parsed) {
      error = parsed.error();
      return;
    }
    parsed->queueInto(input_);
    script += line + "\n";
  }

  void tap(engine::Vec2 at) {
    event("down", at.x, at.y);
    step(kHoldFrames);
    event("up", at.x, at.y);
    step();
  }

  void comment(const std::string& text) { script += "# " + text + "\n"; }

  // Where a prop of the layer shows its location, in pixels of the logical view.
  static engine::Vec2 onScreen(const cv::DisplayObject& prop, const cv::Layer& layer) {
    return layer.engineLayer()->worldToWindow(prop.getWorldLoc());
  }
  // A point of the game layer (the play field), in pixels of the logical view.
  engine::Vec2 fieldOnScreen(engine::Vec2 p) { return game().getLayer()->engineLayer()->worldToWindow(p); }
  // A point of the view given as fractions of its width and height, in its pixels.
  engine::Vec2 ofView(double fx, double fy) const {
    return {std::round(fx * viewWidth_), std::round(fy * viewHeight_)};
  }

  // The dialog scene open now, or none.
  std::shared_ptr<game::DialogScene> dialogScene() {
    const std::shared_ptr<cv::Scene> scene = ctx().gameScenes.dialog.lock();
    return scene ? std::dynamic_pointer_cast<game::DialogScene>(scene->getSceneHandler()) : nullptr;
  }

private:
  int viewWidth_ = 0, viewHeight_ = 0;
  tools::ScriptedGame game_;
  engine::ScriptedInput input_;

public:
  std::string script;
  std::string error;
};

// True when the loaded gift sits in the cannon ready to be fired.
bool readyToFire(game::GameEngine& e) {
  if (e.getState() != game::GAME_STATE_GIFT_READY || e.getIsShowingTutorial() || !e.getLaunchers()) return false;
  const auto& sprite = e.getLaunchers()->spriteGift();
  const auto gift = e.getLaunchers()->gift();
  return sprite && sprite->getVisible() && (!gift || gift->isLaunchEnded);
}

bool levelOver(const game::GameEngine& e) {
  return e.getState() == game::GAME_STATE_LEVEL_UP || e.getState() == game::GAME_STATE_GAMEOVER;
}

}  // namespace

engine::Result<Playthrough> playThrough(const PlaythroughOptions& options,
                                        const std::function<void(const std::string&)>& progress) {
  Playthrough out;
  const auto say = [&](const std::string& line) {
    if (progress) progress(line);
  };
  Solver solver(options.resources, options.solve);
  if (!solver.error().empty()) return engine::fail(solver.error());
  const int count = solver.levelCount();
  const int last = options.lastLevel > 0 ? std::min(options.lastLevel, count) : count;

  Driver d(options);
  const auto fail = [&](const std::string& why) {
    return engine::fail(why + " (frame " + std::to_string(d.frame()) + ")");
  };
  if (!d.error.empty()) return fail(d.error);
  d.comment("A playthrough of levels 1 to " + std::to_string(last) + " with --seed " + std::to_string(options.seed) +
            " from an empty --documents folder, in the " + std::to_string(options.solve.viewWidth) + "x" +
            std::to_string(options.solve.viewHeight) + " view (--view).");
  // Game-layer units per design unit of a release.
  const double unit = vnk::iPhoneAdjust(d.ctx().vnk.VNK, 1.0);

  // The title menu shows over level 1 once the splash is over.
  if (!d.waitUntil([&] { return d.ctx().hud && d.ctx().hud->isShowingMenu(); }))
    return fail("the title menu never showed");
  d.step(kSettleFrames);
  d.comment("Play on the title menu");
  d.tap(d.onScreen(*d.ctx().hud->titleMenu().playButton, *d.ctx().hud->layer()));
  if (!d.waitUntil([&] { return d.ctx().gameScenes.openDialogId() == "selectLevel"; }))
    return fail("Play did not open the level grid");
  d.step(kSettleFrames);
  d.comment("level 1 in the level grid");
  {
    const std::shared_ptr<game::DialogScene> grid = d.dialogScene();
    const auto& dialogs = grid ? grid->dialogs() : std::vector<game::DialogScene::DialogPtr>{};
    if (dialogs.empty() || !dialogs.back()->levelGrid || dialogs.back()->levelGrid->buttonList().empty())
      return fail("the level grid shows no level");
    d.tap(d.onScreen(*dialogs.back()->levelGrid->buttonList().front().button, *grid->layer()));
  }

  for (int n = 1; n <= last; ++n) {
    game::GameEngine& e = d.game();
    // The level is under way once its first gift is loaded; a first play's tutorial waits for
    // taps before that.
    const bool started = d.waitUntil([&] {
      if (e.getIsShowingTutorial() && e.getIsTutorialStarted()) d.tap(d.ofView(0.68, 0.39));
      return e.getLevel() == n && readyToFire(e) && d.ctx().gameScenes.openDialogId().empty();
    });
    if (!started) return fail("level " + std::to_string(n) + " did not start");
    // The level's field is built at once but its cannon is handed over half a second later.
    d.step(kSettleFrames);

    const LevelSolution plan = solver.solve(n);
    if (!plan.cleared) return fail("the solver cannot clear level " + std::to_string(n) + ": " + plan.error);
    PlaythroughLevel played;
    played.level = n;
    played.solverStars = plan.stars;
    played.startFrame = d.frame();
    d.comment("level " + std::to_string(n) + ": the solver's plan has " + std::to_string(plan.shots.size()) + " shots");

    // The game loads its colours in an order of its own, so a gift already hung may stand in the
    // way of a later shot of the plan. Each shot is therefore chosen for the field the game
    // presents: the solver replays the game's shots so far, each with the colour the game had
    // loaded, and takes the plan's first shot of the loaded colour that fills a target there, or
    // searches for one when none does.
    std::vector<bool> used(plan.shots.size(), false);
    std::vector<ShotResult> fired;
    while (!levelOver(e)) {
      if (!d.waitUntil([&] { return readyToFire(e) || levelOver(e); }))
        return fail("level " + std::to_string(n) + ": the cannon never loaded");
      if (levelOver(e)) break;
      const int colour = e.getLaunchers()->giftId;
      const std::string which = "level " + std::to_string(n) + ": shot " + std::to_string(fired.size() + 1) +
                                " (colour " + std::to_string(colour) + ")";
      std::vector<ShotResult> offered;
      std::vector<std::size_t> offeredIndex;
      for (std::size_t i = 0; i < plan.shots.size(); ++i) {
        if (used[i]) continue;
        offered.push_back(plan.shots[i]);
        offeredIndex.push_back(i);
      }
      const std::optional<NextShot> next = solver.nextShot(n, fired, colour, offered);
      if (!next) return fail(which + ": no release fills an open target of its colour in the field the game presents");
      if (next->offered >= 0) {
        const std::size_t index = offeredIndex[static_cast<std::size_t>(next->offered)];
        used[index] = true;
        if (index != fired.size()) played.inPlanOrder = false;
      } else {
        ++played.searched;
        played.inPlanOrder = false;
      }
      const engine::Vec2 barrel = e.getLaunchers()->getCannonBarPos();
      const Release r = next->shot.release;
      const engine::Vec2 from = d.fieldOnScreen(barrel);
      const engine::Vec2 to = d.fieldOnScreen({barrel.x + unit * r.x, barrel.y + unit * r.y});
      d.event("down", from.x, from.y);
      d.step(2);
      d.event("move", to.x, to.y);
      d.step(2);
      d.event("up", to.x, to.y);
      d.step();
      fired.push_back(next->shot);
      if (e.getState() != game::GAME_STATE_GIFT_MOVING && !levelOver(e))
        return fail(which + ": the shot was not fired");
      if (!d.waitUntil([&] { return readyToFire(e) || levelOver(e); })) return fail(which + ": the gift never landed");
      if (const std::vector<game::TargetRef> open = openTargets(e); open != next->openAfter)
        return fail(which +
                    (open.size() > next->openAfter.size()
                         ? ": missed in the game, though it fills a target in the solver's replay of the game's shots"
                         : ": left other targets open in the game than in the solver's replay of the game's shots"));
    }
    played.shots = static_cast<int>(fired.size());
    if (e.getState() != game::GAME_STATE_LEVEL_UP) return fail("level " + std::to_string(n) + " was lost");
    if (!d.waitUntil([&] { return d.ctx().gameScenes.openDialogId() == "levelup"; }))
      return fail("level " + std::to_string(n) + ": the level-cleared dialog did not open");
    played.stars = static_cast<int>(e.getAudit().stars(n));
    out.levels.push_back(played);
    say("level " + std::to_string(n) + ": cleared in the game with " + std::to_string(played.shots) + " shots, " +
        std::to_string(played.stars) + " stars (the solver's own play: " + std::to_string(plan.stars) + ", " +
        (played.inPlanOrder ? "shots in its order)"
         : played.searched  ? std::to_string(played.searched) + " shots found anew for the game's order)"
                            : "the same shots in another order)"));
    d.comment("level " + std::to_string(n) + " cleared with " + std::to_string(played.stars) + " stars");
    if (n == last) break;

    d.step(kSettleFrames + revealFrames(played.stars));
    d.comment("the next-level button");
    const std::shared_ptr<game::DialogScene> cleared = d.dialogScene();
    const auto& shown = cleared ? cleared->dialogs() : std::vector<game::DialogScene::DialogPtr>{};
    // The level-cleared dialog parks its retry button first and its next-level button second.
    if (shown.empty() || shown.back()->parkedButtons.size() < 2)
      return fail("level " + std::to_string(n) + ": the level-cleared dialog has no next-level button");
    d.tap(d.onScreen(*shown.back()->parkedButtons[1].first, *cleared->layer()));
  }
  out.script = d.script;
  out.frames = d.frame();
  return out;
}

int writePlaythrough(const std::filesystem::path& file, const PlaythroughOptions& options) {
  const engine::Result<Playthrough> r = playThrough(options, [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  if (!r.ok()) {
    std::fprintf(stderr, "solve: the playthrough stopped: %s\n", r.error().c_str());
    return 1;
  }
  if (const engine::Result<> written = engine::Files::writeAtomic(file, r->script); !written) {
    std::fprintf(stderr, "solve: %s\n", written.error().c_str());
    return 1;
  }
  std::printf("solve: playthrough of %zu levels written to %s; it runs %d frames (%.1f s of game time)\n",
              r->levels.size(), file.string().c_str(), r->frames, r->frames / static_cast<double>(kFramesPerSecond));
  return 0;
}

}  // namespace solve
