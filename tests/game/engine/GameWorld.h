#pragma once
// A game engine over a fresh framework, the built game atlas, one-shot timers on a stepped
// action tree, saved data in a temporary folder and levels written in the test, with
// roles that record what the engine asks of the screens and services.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/atlas/AtlasSets.h"
#include "game/engine/GameEngine.h"
#include "game/field/CannonPlacement.h"
#include "game/field/LaunchAim.h"
#include "game/level/DesignLevelHelper.h"
#include "support/DeviceProfile.h"
#include "support/FrameworkStart.h"
#include "support/TestEnv.h"
#include "vnk/data/GameData.h"
#include "vnk/timer/VNKTimer.h"

namespace game {

// The state a test sets up directly, which the engine keeps to itself.
struct GameEngineTestAccess {
  static GameState& state(GameEngine& e) { return e.state; }
  static int& level(GameEngine& e) { return e.level; }
  static int& score(GameEngine& e) { return e.score; }
  static int& shootTimes(GameEngine& e) { return e.shootTimes; }
  static bool& isShowingTutorial(GameEngine& e) { return e.isShowingTutorial; }
  static vnk::Audit& audit(GameEngine& e) { return e.audit; }
};

}  // namespace game

namespace gametest {

using Set = game::GameEngineTestAccess;

constexpr double kStep = 1.0 / 60.0;

// Every role the engine is handed, recording each call by name and keeping the dialog requests.
struct RecordingRoles : game::HudBar,
                        game::GamePause,
                        game::LevelDialogs,
                        game::ScoreServices,
                        game::TutorialScreen,
                        game::FieldEffects,
                        game::Parachutes,
                        game::Scenery {
  std::vector<std::string> calls;
  std::vector<game::LevelClearedRequest> cleared;
  std::vector<game::GameOverRequest> gameOvers;
  std::vector<int> submitted;
  bool showingMenu = false;
  int lastScore = 0, lastShootTime = 0, lastLevel = 0;

  void hudShow() override { calls.push_back("show"); }
  void hudHide() override { calls.push_back("hide"); }
  void hudCreateHUD() override { calls.push_back("createHUD"); }
  bool hudIsShowingMenu() const override { return showingMenu; }
  void updateScoreText(int s) override { lastScore = s; }
  void updateShootTime(int s) override { lastShootTime = s; }
  void updateLevelText(int l) override { lastLevel = l; }
  void pauseGame() override { calls.push_back("pauseGame"); }
  bool openLevelClearedDialog(const game::LevelClearedRequest& r) override {
    cleared.push_back(r);
    return true;
  }
  bool openGameOverDialog(const game::GameOverRequest& r) override {
    gameOvers.push_back(r);
    return true;
  }
  void submitScore(int total) override { submitted.push_back(total); }
  void createPowerUpArrows(int, double, double, int) override { calls.push_back("createPowerUpArrows"); }
  void tutorialInit(const game::TutorialPlaces&) override { calls.push_back("tutorialInit"); }
  bool tutorialStart() override {
    calls.push_back("tutorialStart");
    return false;
  }
  void tutorialDestroy() override { calls.push_back("tutorialDestroy"); }
  int count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
  // The engine's roles, each served by this recorder.
  game::GameEngineRoles all() { return {this, this, this, this, this, this, this, this}; }
};

// A target of a test level.
struct Target {
  int colour;
  double x, y;
};

// One level of one tree holding the targets, with the given wind, launches and hint flag.
inline std::string levelJson(const std::vector<Target>& targets, int shootTimes = 5, double windX = 0, double windY = 0,
                             bool hidden = false, const std::string& obstacles = "[]") {
  std::string gifts;
  for (const Target& t : targets) {
    if (!gifts.empty()) gifts += ",";
    gifts += "{\"giftvalue\": " + std::to_string(t.colour) + ", \"x\": " + std::to_string(t.x) +
             ", \"y\": " + std::to_string(t.y) + "}";
  }
  return "{\"windX\": " + std::to_string(windX) + ", \"windY\": " + std::to_string(windY) +
         ", \"shootTimes\": " + std::to_string(shootTimes) + ", \"hiddenhint\": " + (hidden ? "1" : "0") +
         ", \"bgItems\": [], \"obstacles\": " + obstacles +
         ", \"trees\": [{\"type\": 2, \"x\": 200, \"y\": 120, \"priority\": 2, \"gifts\": [" + gifts + "]}]}";
}

// The level file of the given level objects.
inline game::DesignLevelList levelList(const std::vector<std::string>& levels) {
  std::string text = "{\"node\": [";
  for (std::size_t i = 0; i < levels.size(); ++i) text += (i ? "," : "") + levels[i];
  text += "]}";
  const auto r = game::DesignLevelHelper::parse(text, "test-levels.json");
  EXPECT_TRUE(r.ok()) << r.error();
  return r.valueOr(game::DesignLevelList{});
}

// The barrel on the 1024x768 class.
inline engine::Vec2 barrel() { return {game::cannon::kBarrelX, game::cannon::kBarrelY}; }

// Where a launch released at the finger offset from the barrel is, in still air, about
// 0.066 x i seconds after it leaves (the preview's dot i).
inline engine::Vec2 pathPoint(engine::Vec2 finger, int i) {
  const engine::Vec2 b = barrel();
  const game::LaunchAim aim = game::launchAim(b, {b.x + finger.x, b.y + finger.y}, 200, 12000);
  const engine::Vec2 g = game::followCannonRot(game::cannon::kMuzzleDistance, aim.angle - game::cannon::kMuzzleTurn);
  const double px = b.x - g.x, py = b.y + g.y;
  const double n = i / 2.0, t = game::Launchers::kTrajectoryStep;
  return {px + n * t * aim.impulse.x, py + n * t * aim.impulse.y + 0.5 * (n * n + n) * t * 512};
}

// The finger offset most tests launch with: right and up, (1500, -2000) of impulse.
inline constexpr engine::Vec2 kShot{-60, 80};

struct GameWorld {
  // An engine over the given levels; with none it reads the level file under `resources`.
  explicit GameWorld(const std::vector<std::string>& levels, int width = 1024, int height = 768,
                     std::filesystem::path resources = testenv::resourceDir())
      : vnk(testenv::iosProfile(width, height)), random(11), timer(actions), gameData(dir.path(), log) {
    fw = std::make_unique<cv::Framework>(actions, vnk.viewMetrics(), random, nullptr, &log, testenv::resourceDir());
    fw->application.start(testenv::startConfig(fw->viewMetrics()));
    atlas = std::make_unique<game::AtlasSets>(*fw, vnk, &log);
    EXPECT_TRUE(atlas->loadGameAssets());
    engine = std::make_unique<game::GameEngine>(
        game::GameEngineServices{*fw, *atlas, vnk, timer, actions, random, gameData, state, nullptr, nullptr, resources,
                                 &log, roles.all()},
        levels.empty() ? game::DesignLevelList{} : levelList(levels));
    engine->init(cv::Layer::create(*fw), cv::Layer::create(*fw));
    state.setIsShowedTutorial(true);
  }
  ~GameWorld() {
    engine.reset();
    actions.restore(nullptr);
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) actions.step(kStep);
  }
  void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }
  // Starts level n the way a new game does.
  void play(int n) {
    engine->startGame(n - 1);
    engine->levelUp();
    seconds(0.5);
  }
  // Drags from the barrel to the finger offset and lets go.
  void shoot(engine::Vec2 finger = kShot) {
    const engine::Vec2 b = barrel();
    engine->onProcessTouchDown(b.x, b.y);
    engine->onProcessTouchMove(b.x + finger.x, b.y + finger.y);
    engine->onProcessTouchUp(b.x + finger.x, b.y + finger.y);
  }
  // Steps until the released gift leaves the barrel (the pusher's 0.05 s); answers the frames.
  int untilLaunched() {
    int frames = 0;
    const auto before = engine->getLaunchers()->gift();
    while ((!engine->getLaunchers()->gift() || engine->getLaunchers()->gift() == before) && frames < 30) {
      step();
      ++frames;
    }
    return frames;
  }
  game::Xtree& tree(std::size_t i = 0) { return *engine->getTrees().at(i); }

  testenv::TempDir dir;
  engine::ActionTree actions;
  vnk::VNK vnk;
  engine::Random random;
  engine::Log log;
  vnk::VNKTimer timer;
  vnk::GameData gameData;
  vnk::GameState state;
  std::unique_ptr<cv::Framework> fw;
  std::unique_ptr<game::AtlasSets> atlas;
  RecordingRoles roles;
  std::unique_ptr<game::GameEngine> engine;
};

}  // namespace gametest
