/*
 * Builds one complete dialog setup per test and records what the dialogs ask of their
 * surroundings. The constructor wires engine, framework, atlases, timer and services together,
 * then opens an empty base scene for dialogs to lie over. A test opens a dialog, feeds touches and
 * steps frames; service callbacks append to the vectors and counters, which the test reads
 * afterwards. Time moves only through step(), so results do not depend on the machine's speed.
 */
#pragma once
// A dialog scene over a plain base scene, on a real engine with the built art: the scene
// manager, touch routing from the engine's sensors, timers and saved records in a fresh folder.
// Touches go through the real input path in window coordinates; frames can be written to PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cv/core/Framework.h"
#include "cv/display/Scene.h"
#include "cv/display/SceneHandler.h"
#include "cv/gui/Button2.h"
#include "cv/manager/SceneRequest.h"
#include "engine/Engine.h"
#include "game/atlas/AtlasSets.h"
#include "game/delegate/AppDelegate.h"
#include "game/delegate/RecordingAppBridge.h"
#include "vnk/BuildSwitches.h"
#include "game/dialog/DialogScene.h"
#include "game/dialog/DialogSceneOpener.h"
#include "support/DeviceProfile.h"
#include "support/FrameworkStart.h"
#include "support/TestEnv.h"
#include "vnk/data/Audit.h"
#include "vnk/data/GameConfig.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"
#include "vnk/timer/VNKTimer.h"

namespace dialogtest {

inline engine::EngineConfig engineConfig(int w, int h) {
  engine::EngineConfig c;
  c.viewWidth = w;
  c.viewHeight = h;
  c.headless = true;
  c.resourceDirectory = testenv::resourceDir();
  return c;
}

struct DialogWorld {
  explicit DialogWorld(int w = 1024, int h = 768, bool withWindow = false)
      : engine(engineConfig(w, h), std::make_unique<engine::ManualClock>()),
        vnk(testenv::iosProfile(w, h)),
        gameData(documents.path(), engine.log) {
    // Log lines are kept because savedConfigWrites() counts writes by searching them.
    engine.log.setSink([this](std::string_view line) { lines.emplace_back(line); });
    if (withWindow) {
      const engine::Result<> opened = engine.openWindow("dialogs", w, h);
      // A constructor cannot use the ASSERT macros, which return a value-less result, so a failure
      // is recorded and construction goes on.
      if (!opened) ADD_FAILURE() << opened.error();
    }
    fw = std::make_unique<cv::Framework>(engine.actionTree, vnk.viewMetrics(), engine.random, nullptr, &engine.log,
                                         testenv::resourceDir());
    fw->sceneManager.setRenderTarget(&engine.renderTable);
    fw->clock = engine.clock.get();
    fw->application.start(testenv::startConfig(fw->viewMetrics()));
    engine.input.setDevices(false, true, true);
    fw->inputManager.initialize(engine.input, engine.clock.get());
    // The service callback below raises the same counter, so buttonSounds is the sum of both
    // sources.
    fw->buttonSound = [this] { ++buttonSounds; };
    atlases = std::make_unique<game::AtlasSets>(*fw, vnk, &engine.log);
    EXPECT_TRUE(atlases->loadGameAssets());
    timer = std::make_unique<vnk::VNKTimer>(engine.actionTree, engine.clock.get());
    // The entries are matched by position, so their order must follow the fields of
    // DialogServices. The callbacks capture this, which holds because the struct can be neither
    // copied nor moved.
    services = std::make_unique<game::DialogServices>(game::DialogServices{
        *fw, vnk, *atlases, *timer, gameData, gameConfig, state, [this] { return audit; },
        [this](double v) { musicVolumes.push_back(v); }, [this](double v) { sfxVolumes.push_back(v); }, nullptr,
        [this] { ++buttonSounds; }, [this] { calls.push_back("resume"); },
        [this](int level) { calls.push_back("newGame " + std::to_string(level)); },
        [this] { calls.push_back("postFacebook"); }, [this] { calls.push_back("postTwitter"); },
        [this] { calls.push_back("createHUD"); }, [this](const std::string& e) { calls.push_back("event " + e); },
        [this] { calls.push_back("dialogGone"); }});
    appDelegate =
        std::make_unique<game::AppDelegate>(game::AppDelegate::Services{vnk, switches, engine.log, bridge, {}, {}, {}});
    // The delegate is built after the services, so its pointer is filled in here, before the
    // opener receives them.
    services->appDelegate = appDelegate.get();
    opener = std::make_unique<game::DialogSceneOpener>(*services);
    cv::SceneRequest base;
    base.handler = std::make_shared<cv::SceneHandler>();
    game = fw->sceneManager.openScene("game", base);
  }
  // This body runs before any member is destroyed, so the action tree lets go of its root while
  // everything is still alive.
  ~DialogWorld() { engine.actionTree.restore(nullptr); }

  // Runs n frames of 1/60 s, the clock with them.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      engine.step();
      // The cast relies on the constructor having given the engine a ManualClock. The clock
      // advances after the engine's step, so a frame sees the time left by the one before it.
      static_cast<engine::ManualClock&>(*engine.clock).advance(1.0 / 60.0);
    }
  }
  // Opens a dialog and lets its pop-in finish.
  std::shared_ptr<cv::Scene> open(const game::DialogRequest& r) {
    auto scene = opener->openDialog(r);
    // 30 frames are half a second of clock time.
    step(30);
    return scene;
  }
  // Null when no dialog is open or its handler is of another type. The pointer owns nothing, so
  // fetch it again after a dialog may have closed.
  game::DialogScene* dialogScene() const {
    auto scene = opener->dialog();
    return scene ? dynamic_cast<game::DialogScene*>(scene->getSceneHandler().get()) : nullptr;
  }
  // The window point of a world point of the dialog layer.
  engine::Vec2 toWindow(engine::Vec2 world) const {
    // The world origin is the middle of the view: at 1024 x 768, (0, 0) becomes (512, 384).
    return {world.x / vnk.GLOBAL_SCALE_X() + vnk.getViewWidth() / 2.0,
            world.y / vnk.GLOBAL_SCALE_Y() + vnk.getViewHeight() / 2.0};
  }
  // Only queues the event, always for touch id 1; call step() afterwards so that the engine
  // handles it.
  void touch(engine::TouchPhase phase, engine::Vec2 world) {
    const engine::Vec2 p = toWindow(world);
    engine.input.feed(engine::InputEvent::touch(phase, 1, p.x, p.y));
  }
  // A press and release at the world point of the dialog layer.
  void tap(engine::Vec2 world) {
    touch(engine::TouchPhase::Down, world);
    // A frame between the two phases keeps press and release from arriving together.
    step();
    touch(engine::TouchPhase::Up, world);
    step();
  }
  void tap(const std::shared_ptr<cv::Button2>& b) { tap(b->getPos()); }
  // Draws the current frame into a PNG under <build>/test-pictures.
  void picture(const std::string& name) {
    fw->sceneManager.forceUpdateRender();
    const auto dir = std::filesystem::current_path() / "test-pictures";
    std::filesystem::create_directories(dir);
    const engine::Result<> shot = engine.screenshot(dir / (name + ".png"));
    ASSERT_TRUE(shot) << shot.error();
  }
  // Counts since construction, so compare before and after an action to get its own writes.
  int savedConfigWrites() const {
    int n = 0;
    for (const auto& l : lines)
      if (l.find("config-data") != std::string::npos) ++n;
    return n;
  }

  // Members are built in this order: gameData takes documents.path() and engine.log, so both must
  // stay above it. Destruction runs backwards, so the opener, services and framework go before the
  // engine they use.
  testenv::TempDir documents;
  engine::Engine engine;
  vnk::VNK vnk;
  std::vector<std::string> lines;
  std::unique_ptr<cv::Framework> fw;
  std::unique_ptr<game::AtlasSets> atlases;
  std::unique_ptr<vnk::VNKTimer> timer;
  vnk::GameData gameData;
  vnk::GameConfig gameConfig;
  vnk::GameState state;
  vnk::Audit audit;
  std::vector<double> musicVolumes, sfxVolumes;
  std::vector<std::string> calls;
  int buttonSounds = 0;
  vnk::BuildSwitches switches;
  game::RecordingAppBridge bridge;
  std::unique_ptr<game::AppDelegate> appDelegate;
  std::unique_ptr<game::DialogServices> services;
  std::unique_ptr<game::DialogSceneOpener> opener;
  std::shared_ptr<cv::Scene> game;
};

}  // namespace dialogtest
