// monkeyplay: plays the game as a restless player would and writes down every touch as an input
// script. The game runs headless through the binary's own start-up and frame loop, on the same
// clock and input path as a `--touches` replay, so the script replays the same run in the game
// binary given the same seed, view and an empty documents folder.
//
// Each move is chosen from what the screen shows: on the title menu and in a dialog, mostly a tap
// on one of its buttons (so Next level and Retry when their dialog shows, paging in the level
// grid, every dialog opened and closed), now and then a drag over a slider, the back key or a tap
// anywhere; in a level, mostly a drag from the cannon aimed by the flight model at an open target
// of the loaded colour, else a random drag, the pause button or the back key (and now and then a
// whole attempt without aiming, so that games are lost too). After the stream a
// fixed way out (the back key, the pause dialog's Menu, the title menu's Play) must open the
// level grid.
//
// The report (JSON) says what the play reached (screens, dialog kinds, levels cleared, games
// over), the highest score each level's clears allowed (its targets plus two for each launch left
// at the clear), what went wrong on the way (launches left below zero, a score above what the
// clear allowed, a lock-up on the way out), and the state the game showed at the end, which the
// replay must show too.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Context.h"
#include "app/GameSceneSteps.h"
#include "app/ScriptedRun.h"
#include "app/Startup.h"
#include "shared/ScriptedGame.h"
#include "app/TouchScript.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/gui/Button2.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/dialog/DialogRequest.h"
#include "game/dialog/DialogScene.h"
#include "game/engine/GameEngine.h"
#include "game/field/CannonPlacement.h"
#include "game/field/HangItems.h"
#include "game/hud/Hud.h"
#include "game/levelgrid/LevelSelectHelper.h"
#include "levelcheck/LevelChecker.h"
#include "vnk/Utilities.h"

namespace {

using engine::Vec2;
namespace fs = std::filesystem;

// The dialog kinds a player can open: each is to be reached by a long run. (The question dialog
// is opened by nothing in the game.)
const std::vector<std::string> kReachableDialogs = {"credits",     "options", "message", "pauseGame",
                                                    "selectLevel", "levelup", "gameOver"};

struct Options {
  fs::path resources;
  fs::path script;
  fs::path report;
  int events = 1000;
  std::uint64_t seed = 1;
  int width = 480;
  int height = 320;
  // Draw every frame as the binary does. Drawing changes nothing the game does (the replay's
  // final state, which must match the play's, shows it), so by default the play skips it and
  // runs several times faster.
  bool draw = false;
};

class Player {
public:
  explicit Player(const Options& o)
      : o_(o),
        random_(o.seed * 0x9E3779B97F4A7C15ull + 1),
        game_("bw-monkeyplay", o.width, o.height, o.seed, o.resources),
        queue_(input_),
        render_(o.draw) {
    error = game_.error();
    script_ = "# monkeyplay seed " + std::to_string(o.seed) + ", " + std::to_string(o.events) + " events, view " +
              std::to_string(o.width) + "x" + std::to_string(o.height) + "\n";
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  std::string error;

  // The whole run: the stream, the way out, and the frames a replay runs after the last event.
  void play() {
    while (sent_ < o_.events) move();
    comment("the way out: back keys, the pause dialog's Menu, the title menu's Play");
    wayOut();
    const std::int64_t total = app::ScriptedRun::frameCount(std::nullopt, &lastScript());
    while (frame() < total) step();
  }

  std::string script() const { return script_; }

  engine::Json report() const {
    engine::Json r;
    r["events"] = sent_;
    r["frames"] = frame();
    r["screens"] = std::vector<std::string>(screens_.begin(), screens_.end());
    r["dialogs"] = std::vector<std::string>(dialogs_.begin(), dialogs_.end());
    std::vector<std::string> missing;
    for (const std::string& d : kReachableDialogs)
      if (!dialogs_.count(d)) missing.push_back(d);
    r["dialogsNotReached"] = missing;
    r["levelsCleared"] = clears_;
    r["levelsClearedDistinct"] = std::vector<int>(clearedLevels_.begin(), clearedLevels_.end());
    r["gamesOver"] = gamesOver_;
    r["shots"] = shots_;
    r["aimedShots"] = aimedShots_;
    engine::Json allowed = engine::Json::object();
    for (const auto& [level, score] : allowedScore_) allowed[std::to_string(level)] = score;
    r["allowedScore"] = allowed;
    r["faults"] = faults_;
    r["moves"] = moves_;
    r["wayOut"] = wayOutFound_;
    r["finalState"] = engine::Json::parse(app::playerStateOf(game_.ctx()).toJson());
    return r;
  }

private:
  app::Context& ctx() { return game_.ctx(); }
  game::GameEngine& game() { return *ctx().gameEngine; }
  std::int64_t frame() const { return input_.frame(); }

  // The script so far, parsed back (what a replay reads).
  const app::TouchScript& lastScript() {
    auto parsed = app::TouchScript::parse(script_, "monkeyplay");
    parsedScript_ = parsed ? std::move(*parsed) : app::TouchScript{};
    return parsedScript_;
  }

  // One frame exactly as a scripted run of the game binary steps it, then what it shows.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      game_.step(input_, render_);
      observe();
    }
  }

  void event(const char* kind, Vec2 at) {
    const double x = std::clamp(std::round(at.x * 10) / 10, 0.0, o_.width - 1.0);
    const double y = std::clamp(std::round(at.y * 10) / 10, 0.0, o_.height - 1.0);
    const std::string line = app::TouchScript::line(frame(), kind, x, y);
    add(line);
  }
  void back() { add(std::to_string(frame()) + " back"); }
  void add(const std::string& line) {
    const engine::Result<app::TouchScript> parsed = app::TouchScript::parse(line, "monkeyplay");
    if (!parsed) {
      error = parsed.error();
      sent_ = o_.events;
      return;
    }
    for (const app::TouchScriptEvent& e : parsed->events()) queue_.add(e);
    script_ += line + "\n";
    ++sent_;
  }
  void comment(const std::string& text) { script_ += "# " + text + "\n"; }

  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  Vec2 anywhere() { return {uniform(0, o_.width - 1), uniform(0, o_.height - 1)}; }

  void tap(Vec2 at, int hold = -1) {
    event("down", at);
    step(hold >= 0 ? hold : between(1, 4));
    event("up", at);
    step();
  }
  void drag(Vec2 from, const std::vector<Vec2>& path) {
    event("down", from);
    for (const Vec2& p : path) {
      step(between(1, 3));
      event("move", p);
    }
    step(between(0, 2));
    event("up", path.empty() ? from : path.back());
    step();
  }

  // --- what the screen shows ---

  std::shared_ptr<game::DialogScene> dialogScene() {
    auto scene = ctx().gameScenes.dialog.lock();
    return scene ? std::dynamic_pointer_cast<game::DialogScene>(scene->getSceneHandler()) : nullptr;
  }
  // The kind of the dialog on top ("message" for the stacked reset-tutorial message), or "".
  std::string topDialog() {
    auto d = dialogScene();
    if (!d || d->dialogs().empty()) return "";
    const auto& top = d->dialogs().back();
    return top->id ? game::dialogIdName(*top->id) : "message";
  }

  static void buttonsIn(const cv::Group& group, std::vector<std::shared_ptr<cv::Button2>>& out) {
    for (const auto& child : group.getChildren()) {
      if (!child || !child->getVisible()) continue;
      if (auto b = std::dynamic_pointer_cast<cv::Button2>(child)) {
        if (b->isShown()) out.push_back(b);
      } else if (auto g = std::dynamic_pointer_cast<cv::Group>(child)) {
        buttonsIn(*g, out);
      }
    }
  }
  // Where a button shows in the view's pixels; none when off the view.
  std::optional<Vec2> onScreen(const cv::DisplayObject& o) const {
    auto layer = o.getLayer();
    if (!layer) return std::nullopt;
    const Vec2 p = layer->engineLayer()->worldToWindow(o.getWorldLoc());
    if (!(p.x >= 0 && p.y >= 0 && p.x < o_.width && p.y < o_.height)) return std::nullopt;
    return p;
  }
  std::vector<Vec2> buttonPoints(const std::vector<std::shared_ptr<cv::Button2>>& buttons) const {
    std::vector<Vec2> out;
    for (const auto& b : buttons)
      if (auto p = onScreen(*b)) out.push_back(*p);
    return out;
  }
  std::vector<std::shared_ptr<cv::Button2>> dialogButtons() {
    std::vector<std::shared_ptr<cv::Button2>> out;
    auto d = dialogScene();
    if (d && !d->dialogs().empty() && d->dialogs().back()->group) buttonsIn(*d->dialogs().back()->group, out);
    return out;
  }

  bool inLevel() {
    return ctx().hud && !ctx().hud->isShowingMenu() && ctx().gameScenes.openDialogId().empty() && ctx().gameEngine &&
           ctx().framework->sceneManager.getCurrentScene() &&
           ctx().framework->sceneManager.getCurrentScene()->getName() == "scripts/game-scene";
  }
  bool readyToFire() {
    game::GameEngine& e = game();
    if (e.getState() != game::GAME_STATE_GIFT_READY || e.getIsShowingTutorial() || !e.getLaunchers()) return false;
    const auto& sprite = e.getLaunchers()->spriteGift();
    const auto gift = e.getLaunchers()->gift();
    return sprite && sprite->getVisible() && (!gift || gift->isLaunchEnded);
  }

  // Watches each frame for what a report names and for what a player must never see.
  void observe() {
    if (auto scene = ctx().framework->sceneManager.getCurrentScene()) screens_.insert(scene->getName());
    if (ctx().hud && ctx().hud->isShowingMenu()) screens_.insert("title menu");
    if (const std::string d = topDialog(); !d.empty()) dialogs_.insert(d);
    if (!ctx().gameEngine) return;
    game::GameEngine& e = game();
    if (e.getShootTimes() < 0 && !launchesBelowZero_) {
      launchesBelowZero_ = true;
      fault("level " + std::to_string(e.getLevel()) + ": launches left went to " + std::to_string(e.getShootTimes()));
    }
    if (e.getLevel() != lastLevel_ || (e.getState() != lastState_ && e.getState() == game::GAME_STATE_GAMEOVER)) {
      // Now and then a whole attempt at a level is played carelessly, so that games are lost too.
      careless_ = chance(0.3);
      lastLevel_ = e.getLevel();
    }
    if (e.getState() != lastState_) {
      if (e.getState() == game::GAME_STATE_LEVEL_UP) {
        ++clears_;
        clearedLevels_.insert(e.getLevel());
        int targets = 0;
        for (const auto& tree : e.getTrees()) targets += static_cast<int>(tree->targetList.size());
        const int allowed = targets + 2 * std::max(e.getShootTimes(), 0);
        int& best = allowedScore_[e.getLevel()];
        best = std::max(best, allowed);
        if (e.getScore() > allowed)
          fault("level " + std::to_string(e.getLevel()) + ": a score of " + std::to_string(e.getScore()) +
                " where the clear allows " + std::to_string(allowed));
      } else if (e.getState() == game::GAME_STATE_GAMEOVER) {
        ++gamesOver_;
      } else if (e.getState() == game::GAME_STATE_GIFT_MOVING) {
        ++shots_;
      }
      lastState_ = e.getState();
    }
  }
  void fault(const std::string& what) { faults_.push_back("frame " + std::to_string(frame()) + ": " + what); }

  // --- the moves ---

  void move() {
    if (ctx().hud && ctx().hud->isShowingMenu() && ctx().gameScenes.openDialogId().empty()) {
      ++moves_["title menu"];
      onTitleMenu();
    } else if (!ctx().gameScenes.openDialogId().empty()) {
      ++moves_[topDialog()];
      inDialog();
    } else if (inLevel()) {
      ++moves_["level"];
      playing();
    } else {
      ++moves_["between screens"];
      // A transition or the splash: mostly wait for it.
      if (chance(0.1)) {
        tap(anywhere());
      } else {
        step(between(5, 20));
      }
      return;
    }
    // Time for what was started to play out, now and then a long while.
    step(chance(0.97) ? between(1, 8) : between(60, 120));
  }

  void onTitleMenu() {
    const auto& menu = ctx().hud->titleMenu();
    const double roll = uniform(0, 1);
    std::shared_ptr<cv::Button2> b;
    if (roll < 0.45) {
      b = menu.playButton;
    } else if (roll < 0.65) {
      b = menu.optionButton;
    } else if (roll < 0.8) {
      b = menu.creditButton;
    } else if (roll < 0.88) {
      const auto all = menu.buttons();
      if (!all.empty()) b = all[static_cast<std::size_t>(between(0, static_cast<int>(all.size()) - 1))];
    }
    if (b) {
      if (auto p = onScreen(*b)) return tap(*p);
    }
    if (chance(0.5)) return back();
    tap(anywhere());
  }

  // The right-most of a dialog's buttons in its lowest row: Next level after a clear, Menu after
  // a game over or in the pause dialog.
  static std::optional<Vec2> lowerRight(const std::vector<Vec2>& points) {
    std::optional<Vec2> best;
    for (const Vec2& p : points)
      if (!best || p.y > best->y + 1 || (std::abs(p.y - best->y) <= 1 && p.x > best->x)) best = p;
    return best;
  }

  // In the level grid, mostly what a player does: the furthest open level of the page, or a page
  // on; none when the grid is not built yet.
  bool inGrid() {
    auto d = dialogScene();
    if (!d || d->dialogs().empty() || !d->dialogs().back()->levelGrid) return false;
    const auto& grid = *d->dialogs().back()->levelGrid;
    const double roll = uniform(0, 1);
    // The page of the furthest open level first.
    const int furthestOpen = game().getAudit().highestOpenLevel();
    const auto& cells = grid.buttonList();
    if (roll < 0.6 && !cells.empty() && cells.back().level < furthestOpen && grid.nextButton() &&
        grid.nextButton()->getVisible()) {
      if (auto p = onScreen(*grid.nextButton())) {
        tap(*p);
        return true;
      }
    }
    if (roll < 0.6) {
      std::optional<Vec2> furthest;
      for (const auto& cell : grid.buttonList())
        if (!cell.isLocked && cell.button)
          if (auto p = onScreen(*cell.button)) furthest = p;
      if (furthest) {
        tap(*furthest);
        return true;
      }
    }
    if (roll < 0.8) {
      const auto& arrow = chance(0.5) ? grid.nextButton() : grid.prevButton();
      if (arrow && arrow->getVisible())
        if (auto p = onScreen(*arrow)) {
          tap(*p);
          return true;
        }
    }
    return false;
  }

  void inDialog() {
    const std::string kind = topDialog();
    if (kind == "selectLevel" && inGrid()) return;
    const auto points = buttonPoints(dialogButtons());
    if (kind == "pauseGame" && chance(0.5)) {
      // Mostly back to the game.
      auto d = dialogScene();
      const auto& close = d->dialogs().back()->basicDialog.btnClose;
      if (close && close->getVisible() && close->isShown())
        if (auto p = onScreen(*close)) return tap(*p);
    }
    if ((kind == "levelup" || kind == "gameOver") && chance(0.6)) {
      // Next level after a clear, Retry after a game over.
      std::optional<Vec2> at = kind == "levelup" ? lowerRight(points) : std::nullopt;
      if (kind == "gameOver")
        for (const Vec2& p : points)
          if (!at || p.x < at->x) at = p;
      if (at) return tap(*at);
    }
    const double roll = uniform(0, 1);
    if (roll < 0.78 && !points.empty()) {
      return tap(points[static_cast<std::size_t>(between(0, static_cast<int>(points.size()) - 1))]);
    }
    if (roll < 0.88) {
      // A drag through the dialog's middle, where the sliders and the credits list are.
      const Vec2 from{uniform(0.25, 0.75) * o_.width, uniform(0.3, 0.7) * o_.height};
      std::vector<Vec2> path;
      Vec2 p = from;
      for (int i = between(1, 6); i > 0; --i) {
        p = {p.x + uniform(-0.15, 0.15) * o_.width, p.y + uniform(-0.15, 0.15) * o_.height};
        path.push_back(p);
      }
      return drag(from, path);
    }
    if (roll < 0.94) return back();
    tap(anywhere());
  }

  // A game-layer point in the view's pixels, through the layer's own transform.
  Vec2 fieldOnScreen(Vec2 p) { return game().getLayer()->engineLayer()->worldToWindow(p); }
  Vec2 barrelOnScreen() { return fieldOnScreen(game().getLaunchers()->getCannonBarPos()); }

  void playing() {
    game::GameEngine& e = game();
    if (e.getIsShowingTutorial()) return tap(anywhere());
    const double roll = uniform(0, 1);
    if (readyToFire()) {
      if (roll < 0.6 && !careless_) {
        if (const auto release = aim()) return shoot(*release);
      }
      // A careless attempt mostly fires at random.
      if (roll < (careless_ ? 0.9 : 0.85)) {
        // A drag from the cannon anywhere.
        const Vec2 b = barrelOnScreen();
        return drag(b, {{b.x + uniform(-0.3, 0.05) * o_.width, b.y + uniform(-0.05, 0.3) * o_.height}});
      }
    } else if (roll < 0.9) {
      // A gift in flight or the next on its way: mostly wait.
      return step(between(5, 30));
    }
    const double other = uniform(0, 1);
    if (other < 0.4) {
      if (const auto& pause = ctx().hud->bar().pauseButton) {
        if (auto p = onScreen(*pause)) return tap(*p);
      }
    }
    if (other < 0.6) return back();
    tap(anywhere(), between(0, 40));
  }

  // A release that the flight model sees filling an open target of the loaded colour, as an
  // offset from the barrel in the 1024x768 design units; none when none is known.
  std::optional<Vec2> aim() {
    game::GameEngine& e = game();
    const int level = e.getLevel();
    if (level < 1 || level > static_cast<int>(e.getDesignLevels().size())) return std::nullopt;
    const auto& hits = hitsFor(level);
    std::vector<const std::vector<Vec2>*> open;
    for (std::size_t t = 0; t < e.getTrees().size() && t < hits.size(); ++t) {
      const auto& targets = e.getTrees()[t]->targetList;
      for (std::size_t g = 0; g < targets.size() && g < hits[t].size(); ++g) {
        if (!targets[g]->isHaveItem && targets[g]->hangTargetValue == e.getLaunchers()->giftId && !hits[t][g].empty())
          open.push_back(&hits[t][g]);
      }
    }
    if (open.empty()) return std::nullopt;
    const auto& list = *open[static_cast<std::size_t>(between(0, static_cast<int>(open.size()) - 1))];
    // One of the deepest few, so that a shot the real engine does not take is not tried for ever.
    const int top = std::min<int>(static_cast<int>(list.size()), 4);
    return list[static_cast<std::size_t>(between(0, top - 1))];
  }

  // The flight model's release points that reach each target of the level (tree by tree, gift
  // by gift), the middle of a region first, computed once a level.
  const std::vector<std::vector<std::vector<Vec2>>>& hitsFor(int level) {
    if (hitsLevel_ == level) return hits_;
    const game::DesignLevel& d = game().getDesignLevels()[static_cast<std::size_t>(level - 1)];
    const game::FlightModel model;
    hits_.assign(d.trees.size(), {});
    for (std::size_t t = 0; t < d.trees.size(); ++t) hits_[t].resize(d.trees[t].gifts.size());
    constexpr double kGrid = 3;
    const auto inView = [](double fx, double fy) {
      const double x = game::cannon::kBarrelX + fx, y = game::cannon::kBarrelY + fy;
      return x > -508 && x < 508 && y > -380 && y < 380;
    };
    // Each grid point with the number of its neighbours that reach the same target: the middle
    // of a region first.
    std::map<std::pair<int, int>, std::vector<game::TargetRef>> reached;
    for (int j = 0; inView(0, j * kGrid); ++j)
      for (int i = 0; inView(-i * kGrid, j * kGrid); ++i)
        reached[{i, j}] = model.fly(d, game::Shot{-i * kGrid, j * kGrid}, true).reached;
    std::vector<std::vector<std::vector<std::pair<int, Vec2>>>> ranked(d.trees.size());
    for (std::size_t t = 0; t < d.trees.size(); ++t) ranked[t].resize(d.trees[t].gifts.size());
    for (const auto& [cell, refs] : reached) {
      for (const game::TargetRef& ref : refs) {
        int depth = 0;
        for (int di = -1; di <= 1; ++di)
          for (int dj = -1; dj <= 1; ++dj) {
            auto it = reached.find({cell.first + di, cell.second + dj});
            if (it != reached.end() && std::find(it->second.begin(), it->second.end(), ref) != it->second.end())
              ++depth;
          }
        ranked[static_cast<std::size_t>(ref.tree)][static_cast<std::size_t>(ref.gift)].push_back(
            {depth, Vec2{-cell.first * kGrid, cell.second * kGrid}});
      }
    }
    for (std::size_t t = 0; t < ranked.size(); ++t)
      for (std::size_t g = 0; g < ranked[t].size(); ++g) {
        auto& list = ranked[t][g];
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [depth, r] : list) hits_[t][g].push_back(r);
      }
    hitsLevel_ = level;
    return hits_;
  }

  // A shot released at the design offset from the barrel: a game-layer drag of the offset times
  // the square root of the class's adjustment (the power a drag gives scales with it).
  void shoot(Vec2 release) {
    ++aimedShots_;
    const Vec2 barrel = game().getLaunchers()->getCannonBarPos();
    const double k = std::sqrt(vnk::iPhoneAdjust(ctx().vnk.VNK, 1.0));
    const Vec2 b = fieldOnScreen(barrel);
    const Vec2 to = fieldOnScreen({barrel.x + release.x * k, barrel.y + release.y * k});
    event("down", b);
    step(2);
    event("move", {(b.x + to.x) / 2, (b.y + to.y) / 2});
    step(2);
    event("move", to);
    step(2);
    event("up", to);
    step();
  }

  // Back keys, then from wherever the stream left the game the same few taps: in a level its
  // pause button, in the pause dialog Menu, in another dialog its close button or else the
  // right-most button of its lowest row (Menu after a game over, Next level after a clear), on
  // the title menu Play. The level grid must open within a dozen of them.
  void wayOut() {
    step(120);
    for (int i = 0; i < 3; ++i) {
      back();
      step(60);
    }
    for (int attempt = 0; attempt < 12; ++attempt) {
      const std::string kind = topDialog();
      if (kind == "selectLevel") break;
      auto d = dialogScene();
      if (kind == "pauseGame") {
        // Its buttons are Retry and then Menu.
        const auto points = buttonPoints(dialogButtons());
        if (!points.empty()) tap(points.back());
      } else if (!kind.empty()) {
        const auto& close = d->dialogs().back()->basicDialog.btnClose;
        std::optional<Vec2> at = close && close->getVisible() && close->isShown() ? onScreen(*close) : std::nullopt;
        if (!at) at = lowerRight(buttonPoints(dialogButtons()));
        if (at) tap(*at);
      } else if (ctx().hud && ctx().hud->isShowingMenu()) {
        if (auto p = onScreen(*ctx().hud->titleMenu().playButton)) tap(*p);
      } else if (inLevel() && ctx().hud->bar().pauseButton) {
        if (auto p = onScreen(*ctx().hud->bar().pauseButton)) tap(*p);
      }
      step(90);
    }
    wayOutFound_ = topDialog() == "selectLevel";
    if (!wayOutFound_)
      fault("the way out did not open the level grid: it ends on " +
            (topDialog().empty() ? std::string("no dialog") : "the " + topDialog() + " dialog") +
            (ctx().hud && ctx().hud->isShowingMenu() ? " over the title menu" : "") + ", game state " +
            std::to_string(static_cast<int>(game().getState())) +
            (game().getIsShowingTutorial() ? std::string(", the tutorial flagged as showing") +
                                                 (game().getIsTutorialStarted() ? " and started" : " but not started")
                                           : std::string()));
  }

  Options o_;
  std::mt19937_64 random_;
  tools::ScriptedGame game_;
  engine::ScriptedInput input_;
  app::TouchScriptQueue queue_;
  bool render_;
  std::string script_;
  app::TouchScript parsedScript_;
  int sent_ = 0;

  std::set<std::string> screens_, dialogs_;
  std::set<int> clearedLevels_;
  std::map<std::string, int> moves_;
  std::map<int, int> allowedScore_;
  std::vector<std::string> faults_;
  int clears_ = 0, gamesOver_ = 0, shots_ = 0, aimedShots_ = 0;
  bool launchesBelowZero_ = false, wayOutFound_ = false, careless_ = false;
  int lastLevel_ = 0;
  game::GameState lastState_ = game::GAME_STATE_INIT;
  int hitsLevel_ = 0;
  std::vector<std::vector<std::vector<Vec2>>> hits_;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays the game as a restless player and writes the touches down as an input script."};
  Options o;
  std::string resources = BW_DEFAULT_RESOURCES;
  std::string view = "480x320";
  cli.add_option("--script", o.script, "the input script to write")->required();
  cli.add_option("--report", o.report, "the report to write (JSON)")->required();
  cli.add_option("--events", o.events, "the events of the stream before the way out")->check(CLI::Range(1, 10'000'000));
  cli.add_option("--seed", o.seed, "the stream's and the game's seed");
  cli.add_option("--view", view, "the logical view WxH");
  cli.add_option("--resources", resources, "the built resources");
  cli.add_flag("--draw", o.draw, "draw every frame, as the game binary does");
  CLI11_PARSE(cli, argc, argv);
  if (std::sscanf(view.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 1 || o.height < 1) {
    std::fprintf(stderr, "monkeyplay: --view takes WxH, not '%s'\n", view.c_str());
    return 2;
  }
  o.resources = resources;
  Player player(o);
  if (player.error.empty()) player.play();
  if (!player.error.empty()) {
    std::fprintf(stderr, "monkeyplay: %s\n", player.error.c_str());
    return 1;
  }
  if (auto written = engine::Files::writeAtomic(o.script, player.script()); !written) {
    std::fprintf(stderr, "monkeyplay: %s\n", written.error().c_str());
    return 1;
  }
  if (auto written = engine::Files::writeAtomic(o.report, player.report().dump(1) + "\n"); !written) {
    std::fprintf(stderr, "monkeyplay: %s\n", written.error().c_str());
    return 1;
  }
  return 0;
}
