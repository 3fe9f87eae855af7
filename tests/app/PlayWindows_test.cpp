// The short windows of the game's flow, played through the assembled game: the real start-up
// on Android (whose back key the game answers), a level file of three small levels, and input
// through the same path as a touch script. In each window the player presses the cannon, holds
// it, taps elsewhere, pauses or presses back, and every frame what a player relies on must
// hold; afterwards the way out (back keys, the dialogs' Menu, the title's Play) must reach the
// level grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Context.h"
#include "app/Startup.h"
#include "cv/gui/Button2.h"
#include "app/TouchScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Serializer.h"
#include "game/dialog/DialogConstants.h"
#include "game/engine/GameWorld.h"
#include "support/TestEnv.h"
#include "GameRun.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

// Level 1: one target on the standard shot's path (cleared by one launch); level 2: one target
// out of reach and one launch (lost); level 3 as level 1.
std::string levelFile() {
  const engine::Vec2 p = gametest::pathPoint(gametest::kShot, 10);
  const std::string cleared = gametest::levelJson({{5, p.x, p.y}}, 3);
  const std::string lost = gametest::levelJson({{5, 300, -200}}, 1);
  return "{\"node\": [" + cleared + "," + lost + "," + cleared + "]}";
}

// The screen: 1024x768, whose world is the view with its origin at the centre.
constexpr engine::Vec2 kCentre{512, 384};
engine::Vec2 onScreen(engine::Vec2 world) { return {world.x + kCentre.x, world.y + kCentre.y}; }
const engine::Vec2 kBarrel = onScreen(gametest::barrel());
const engine::Vec2 kRelease{kBarrel.x + gametest::kShot.x, kBarrel.y + gametest::kShot.y};
constexpr engine::Vec2 kElsewhere{700, 300};
constexpr engine::Vec2 kFirstLevelCell{272, 282};
const engine::Vec2 kPauseRetry = onScreen({dialog::DIALOG_BTN_LEFT_POS_X, dialog::DIALOG_BTN_POS_Y});
const engine::Vec2 kPauseMenu = onScreen({dialog::DIALOG_BTN_RIGHT_POS_X, dialog::DIALOG_BTN_POS_Y});
const engine::Vec2 kGameOverMenu = onScreen(dialog::DIALOG_BTN_RETRY_POS_2);
const engine::Vec2 kGameOverRetry = onScreen(dialog::DIALOG_BTN_MENU_POS);
const engine::Vec2 kNextLevel = onScreen(dialog::DIALOG_BTN_NEXT_LEVEL_POS);

// The game as a player meets it, with what must hold checked after every frame.
class Player {
public:
  explicit Player(bool tutorial) {
    fs::create_directories(resources_.path() / "design-levels");
    for (const auto& entry : fs::directory_iterator(testenv::resourceDir()))
      if (entry.path().filename() != "design-levels")
        fs::create_directory_symlink(entry.path(), resources_.path() / entry.path().filename());
    testenv::writeFile(resources_.path() / DesignLevelHelper::LEVEL_FILE, levelFile());
    app::StartupOptions o = apptest::headlessOptions(documents_.path());
    o.platform = app::Platform::Android;
    o.resourceDirectory = resources_.path();
    o.seed = 3;
    context_ = apptest::startHeadless(o, clock_);
    if (!context_) return;
    ctx().engine.log.setSink([this](std::string_view line) {
      if (line.find("could not open") != std::string_view::npos) fail("refused: " + std::string(line));
    });
    if (!tutorial) ctx().state.setIsShowedTutorial(true);
    EXPECT_TRUE(waitUntil([&] { return ctx().hud && ctx().hud->isShowingMenu(); }));
    step(45);
  }
  bool ok() const { return context_ != nullptr; }
  app::Context& ctx() { return *context_; }
  GameEngine& game() { return *ctx().gameEngine; }
  std::string dialog() { return ctx().gameScenes.openDialogId(); }
  const std::vector<std::string>& faults() const { return faults_; }

  void step(int n = 1) {
    engine::Engine& e = ctx().engine;
    for (int i = 0; i < n; ++i) {
      clock_->advance(e.simLoop.stepSize());
      e.pollEvents();
      input_.deliver(e.input);
      e.step(1);
      check();
    }
  }
  template <typename F>
  bool waitUntil(F&& condition, int timeout = 60 * 20) {
    for (int i = 0; i < timeout && !condition(); ++i) step();
    return condition();
  }

  // Input at the coming frame, through the touch script's own parser and queue.
  void event(const std::string& kind, engine::Vec2 at = {}) {
    const std::string line = kind == "back" ? std::to_string(input_.frame()) + " back"
                                            : app::TouchScript::line(input_.frame(), kind, at.x, at.y);
    auto parsed = app::TouchScript::parse(line, "windows");
    ASSERT_TRUE(parsed) << parsed.error();
    parsed->queueInto(input_);
  }
  void tap(engine::Vec2 at) {
    event("down", at);
    step(2);
    event("up", at);
    step();
  }
  engine::Vec2 pauseButton() { return onScreen(ctx().hud->bar().pauseButton->getLoc()); }

  // Ready to fire: a gift loaded, nothing pending, no dialog.
  bool ready() {
    GameEngine& e = game();
    return e.isCannonReady() && e.getLaunchers()->spriteGift()->getVisible() && dialog().empty();
  }
  // Play, then level 1 in the grid.
  bool startLevelOne() {
    tap(kCentre);
    if (!waitUntil([&] { return dialog() == "selectLevel"; })) return false;
    step(45);
    tap(kFirstLevelCell);
    return waitUntil([&] { return dialog().empty(); });
  }
  bool fire() {
    if (!waitUntil([&] { return ready(); })) return false;
    event("down", kBarrel);
    step(2);
    event("move", kRelease);
    step(2);
    event("up", kRelease);
    step();
    return game().getState() == GAME_STATE_GIFT_MOVING;
  }
  // From the title menu: level 1 cleared, its dialog's Next level, level 2 ready.
  bool reachLevelTwo() {
    if (!startLevelOne() || !fire()) return false;
    if (!waitUntil([&] { return dialog() == "levelup"; })) return false;
    step(200);
    tap(kNextLevel);
    return waitUntil([&] { return game().getLevel() == 2 && ready(); });
  }

  // Back keys, the dialogs' ways back and the title's Play, until the level grid opens.
  bool wayOut() {
    std::string seen = "?";
    int since = 0;
    for (int i = 0; i < 60 * 60; ++i) {
      const std::string d = dialog();
      if (d == "selectLevel") return true;
      const std::string now = d.empty() ? (ctx().hud->isShowingMenu() ? "menu" : "play") : d;
      since = now == seen ? since + 1 : 0;
      seen = now;
      if (since == 200 && now == "levelup") tap(kNextLevel);
      if (since == 45 && now == "gameOver") tap(kGameOverMenu);
      if (since == 45 && now == "pauseGame") tap(kPauseMenu);
      if (since == 45 && now == "menu") tap(kCentre);
      if (since > 0 && since % 45 == 0 && now == "play") {
        if (game().getIsShowingTutorial()) {
          tap(kElsewhere);
        } else {
          event("back");
        }
      }
      if (since > 60 * 10) return false;
      step();
    }
    return false;
  }

  // Ends the run as the binary's end does: the game and its saved data go.
  void end() { context_.reset(); }
  const fs::path& documents() const { return documents_.path(); }

  void fail(const std::string& what) {
    if (faults_.size() < 5) faults_.push_back("frame " + std::to_string(input_.frame()) + ": " + what);
  }

private:
  void check() {
    const GameEngine& e = game();
    if (e.getShootTimes() < 0) fail("launches left " + std::to_string(e.getShootTimes()));
    const int targets = e.getFilledHangTargets() + e.getRemainHangTargets();
    const int bound = targets + (e.getState() == GAME_STATE_LEVEL_UP ? 2 * std::max(e.getShootTimes(), 0) : 0);
    if (e.getScore() > bound) fail("score " + std::to_string(e.getScore()) + " above " + std::to_string(bound));
    if (e.getLaunchers() && e.getLaunchers()->giftsInFlight() > 1)
      fail(std::to_string(e.getLaunchers()->giftsInFlight()) + " gifts in flight");
    if (ctx().sceneRoles->refusedDialogs() > 0) fail("a level dialog was refused");
    const bool levelStarts = e.getState() == GAME_STATE_GIFT_READY &&
                             (last_ == GAME_STATE_LEVEL_UP || last_ == GAME_STATE_GAMEOVER || last_ == GAME_STATE_INIT);
    if (levelStarts && e.getIsHoldingDown()) fail("the level starts with the cannon held");
    last_ = e.getState();
  }

  testenv::TempDir resources_;
  testenv::TempDir documents_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<app::Context> context_;
  engine::ScriptedInput input_;
  std::vector<std::string> faults_;
  GameState last_ = GAME_STATE_INIT;
};

// A window: how the player reaches its start from the title menu, and its length in frames.
struct Window {
  const char* name;
  int frames;
  bool tutorial;
  std::function<bool(Player&)> reach;
};

const Window kWindows[] = {
    {"Pusher", 3, false, [](Player& p) { return p.startLevelOne() && p.fire(); }},
    {"LevelEndCheck", 6, false,
     [](Player& p) {
       return p.startLevelOne() && p.fire() &&
              p.waitUntil([&] { return p.game().getState() != GAME_STATE_GIFT_MOVING; });
     }},
    {"DialogDelay", 15, false,
     [](Player& p) {
       return p.startLevelOne() && p.fire() && p.waitUntil([&] { return p.game().getState() == GAME_STATE_LEVEL_UP; });
     }},
    {"DialogPopIn", 24, false,
     [](Player& p) { return p.startLevelOne() && p.fire() && p.waitUntil([&] { return p.dialog() == "levelup"; }); }},
    // The next-level button's 0.3 s and 1 s, then the state change's 0.5 s.
    {"NextLevel", 110, false,
     [](Player& p) {
       if (!p.startLevelOne() || !p.fire() || !p.waitUntil([&] { return p.dialog() == "levelup"; })) return false;
       p.step(200);
       p.tap(kNextLevel);
       return p.dialog().empty();
     }},
    {"LastLaunchMisses", 6, false,
     [](Player& p) {
       return p.reachLevelTwo() && p.fire() &&
              p.waitUntil([&] { return p.game().getState() != GAME_STATE_GIFT_MOVING; });
     }},
    {"GameOverPopIn", 30, false,
     [](Player& p) {
       return p.reachLevelTwo() && p.fire() && p.waitUntil([&] { return p.game().getState() == GAME_STATE_GAMEOVER; });
     }},
    // The game-over dialog's Retry: 0.3 s and 1 s, then the state change's 0.5 s.
    {"GameOverRetry", 110, false,
     [](Player& p) {
       if (!p.reachLevelTwo() || !p.fire() || !p.waitUntil([&] { return p.dialog() == "gameOver"; })) return false;
       p.step(45);
       p.tap(kGameOverRetry);
       return p.dialog().empty();
     }},
    {"TutorialStart", 64, true, [](Player& p) { return p.startLevelOne() && p.game().getIsShowingTutorial(); }},
    {"PausePopIn", 30, false,
     [](Player& p) {
       if (!p.startLevelOne() || !p.waitUntil([&] { return p.ready(); })) return false;
       p.tap(p.pauseButton());
       return p.ctx().GameHandler->isEnginePaused();
     }},
    // The pause dialog's Retry: a second, then the state change's half second.
    {"PauseRetry", 96, false,
     [](Player& p) {
       if (!p.startLevelOne() || !p.waitUntil([&] { return p.ready(); })) return false;
       p.tap(p.pauseButton());
       if (!p.waitUntil([&] { return p.dialog() == "pauseGame"; })) return false;
       p.step(45);
       p.tap(kPauseRetry);
       return p.dialog().empty() && !p.ctx().GameHandler->isEnginePaused();
     }},
};

enum class Act { Press, Hold, TapElsewhere, Pause, Back };
const char* actName(Act a) {
  switch (a) {
    case Act::Press: return "Press";
    case Act::Hold: return "Hold";
    case Act::TapElsewhere: return "TapElsewhere";
    case Act::Pause: return "Pause";
    case Act::Back: return "Back";
  }
  return "?";
}

struct WindowCase {
  const Window* window;
  Act act;
  int at;  // the frame of the window for a pause or back; every frame for the others
};
std::string caseName(const WindowCase& c) {
  std::string n = std::string(c.window->name) + "_" + actName(c.act);
  if (c.act == Act::Pause || c.act == Act::Back) n += "AtFrame" + std::to_string(c.at);
  return n;
}
void PrintTo(const WindowCase& c, std::ostream* os) { *os << caseName(c); }

std::vector<WindowCase> windowCases() {
  std::vector<WindowCase> cases;
  for (const Window& w : kWindows) {
    for (Act a : {Act::Press, Act::Hold, Act::TapElsewhere}) cases.push_back({&w, a, 0});
    std::vector<int> at = {0, 1, w.frames / 2, w.frames - 1, w.frames};
    at.erase(std::unique(at.begin(), at.end()), at.end());
    for (Act a : {Act::Pause, Act::Back})
      for (int f : at) cases.push_back({&w, a, f});
  }
  return cases;
}

class PlayWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(PlayWindow, WhatAPlayerReliesOnHolds) {
  const WindowCase& c = GetParam();
  Player p(c.window->tutorial);
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(c.window->reach(p)) << "the window was never reached";
  for (int f = 0; f <= c.window->frames; ++f) {
    switch (c.act) {
      case Act::Press:
        p.event("down", kBarrel);
        p.event("up", kRelease);
        break;
      case Act::Hold: p.event(f == 0 ? "down" : "move", f % 2 ? kRelease : kBarrel); break;
      case Act::TapElsewhere:
        p.event("down", kElsewhere);
        p.event("up", kElsewhere);
        break;
      case Act::Pause:
        if (f == c.at) p.event("down", p.pauseButton());
        if (f == c.at + 2) p.event("up", p.pauseButton());
        break;
      case Act::Back:
        if (f == c.at) p.event("back");
        break;
    }
    p.step();
  }
  if (c.act == Act::Hold) p.event("up", kElsewhere);
  if (c.act == Act::Pause && c.at + 2 > c.window->frames) p.event("up", p.pauseButton());
  p.step(240);
  EXPECT_TRUE(p.wayOut()) << "the level grid never opened";
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

// A hold on the cannon when the pause dialog opens: the release goes to the dialog, so once the
// dialog is closed a tap elsewhere fires nothing.
TEST(PlayWindows, APauseLetsGoOfTheCannon) {
  Player p(false);
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(p.startLevelOne() && p.waitUntil([&] { return p.ready(); }));
  p.event("down", kBarrel);
  p.step(2);
  p.event("move", kRelease);
  p.step(2);
  ASSERT_TRUE(p.game().getIsHoldingDown());
  p.event("back");
  ASSERT_TRUE(p.waitUntil([&] { return p.dialog() == "pauseGame"; }));
  p.event("up", kRelease);
  p.step(45);
  p.tap(onScreen(dialog::DIALOG_CLOSE_BTN_POS));
  ASSERT_TRUE(p.dialog().empty()) << "the close button closed the pause dialog";
  p.tap(kElsewhere);
  p.step(10);
  EXPECT_EQ(p.game().getState(), GAME_STATE_GIFT_READY);
  EXPECT_EQ(p.game().getShootTimes(), 3);
  EXPECT_TRUE(p.faults().empty()) << ::testing::PrintToString(p.faults());
}

// The run ended in the very frame that clears a level, while that level's save is still being
// written: the file holds the level's stars all the same.
TEST(PlayWindows, ARunEndedAsALevelClearsKeepsItsStars) {
  Player p(false);
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(p.startLevelOne() && p.fire());
  ASSERT_TRUE(p.waitUntil([&] { return p.game().getAudit().stars(1) > 0; }));
  const double stars = p.game().getAudit().stars(1);
  p.end();
  const engine::Result<engine::Json> saved = engine::Serializer::load(p.documents() / "audit-data.json");
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(vnk::Audit(*saved).stars(1), stars);
  EXPECT_EQ(vnk::Audit(*saved).levelCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Flow, PlayWindow, ::testing::ValuesIn(windowCases()),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
