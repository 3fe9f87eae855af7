#pragma once
// The game as a player meets it, headless: the real start-up with the built art, a fresh
// documents folder and a clock that moves one step a frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSceneSteps.h"
#include "app/ScriptedRun.h"
#include "app/Startup.h"
#include "app/TouchScript.h"
#include "support/TestEnv.h"

namespace apptest {

// The options of a headless run of the real start-up: the built art, the documents folder given,
// simulated audio and a window that draws off screen.
inline app::StartupOptions headlessOptions(const std::filesystem::path& documents) {
  app::StartupOptions o;
  o.resourceDirectory = testenv::resourceDir();
  o.documentDirectory = documents;
  o.simulatedAudio = true;
  o.openWindow = true;
  o.headless = true;
  return o;
}

// Starts the game with a clock that moves only when stepped, left in `clock`; none, with the test
// failed, when start-up fails.
inline std::unique_ptr<app::Context> startHeadless(const app::StartupOptions& o, engine::ManualClock*& clock) {
  auto manual = std::make_unique<engine::ManualClock>();
  clock = manual.get();
  auto started = app::startup(o, std::move(manual));
  EXPECT_TRUE(started) << started.error();
  return started ? std::move(*started) : nullptr;
}

// A headless run of the game with its art, a fresh documents folder and a clock that moves one
// step a frame, stepped settleFrames frames (by default until the title menu shows); its sound
// simulated, or played by the real mixer on SDL's dummy device.
struct GameRun {
  explicit GameRun(int width = 1024, int height = 768, int settleFrames = 200, std::uint64_t seed = 7,
                   bool simulatedAudio = true) {
    app::StartupOptions o = headlessOptions(documents.path());
    o.simulatedAudio = simulatedAudio;
    o.screenWidth = width;
    o.screenHeight = height;
    o.seed = seed;
    context = startHeadless(o, clock);
    frames(settleFrames);
  }
  app::Context& ctx() { return *context; }
  void frames(int n, const app::TouchScript* script = nullptr) {
    app::ScriptedRun::run(ctx().engine, n, script, clock);
  }
  // A game-layer point in window pixels: the game layer is drawn at scale s shifted by the
  // adjustment, the control layer's world units are view pixels times the global scale, and the
  // view's origin is at its centre.
  engine::Vec2 gameToScreen(engine::Vec2 p) {
    const auto& place = ctx().GameHandler->placement();
    const vnk::VNK& v = ctx().vnk.VNK;
    return {(p.x * place.scale + place.adjustX) / v.GLOBAL_SCALE_X() + v.getViewWidth() / 2.0,
            (p.y * place.scale + place.adjustY) / v.GLOBAL_SCALE_Y() + v.getViewHeight() / 2.0};
  }
  // A control-layer point in window pixels.
  engine::Vec2 controlToScreen(engine::Vec2 p) {
    const vnk::VNK& v = ctx().vnk.VNK;
    return {p.x / v.GLOBAL_SCALE_X() + v.getViewWidth() / 2.0, p.y / v.GLOBAL_SCALE_Y() + v.getViewHeight() / 2.0};
  }
  // The barrel in window pixels.
  engine::Vec2 barrelOnScreen() { return gameToScreen(ctx().gameEngine->getLaunchers()->getCannonBarPos()); }
  app::TouchScript aimScript() {
    const engine::Vec2 b = barrelOnScreen();
    const std::string at = std::to_string(b.x) + " " + std::to_string(b.y);
    const std::string to = std::to_string(b.x - 60) + " " + std::to_string(b.y + 80);
    auto r = app::TouchScript::parse("0 down " + at + "\n4 move " + to + "\n8 up " + to + "\n", "aim.txt");
    EXPECT_TRUE(r) << r.error();
    return r.valueOr(app::TouchScript{});
  }

  testenv::TempDir documents;
  engine::ManualClock* clock = nullptr;
  std::unique_ptr<app::Context> context;  // none when start-up failed
};

}  // namespace apptest
