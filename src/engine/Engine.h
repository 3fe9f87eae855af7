#pragma once
// The engine aggregate: owns the simulation loop, the action tree, the seeded generator, the clock,
// the environment, the log, and the window with its renderer, render table, texture cache and
// input sensors. It is what the upper layers are handed; a test builds a fresh one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/action/ActionTree.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SimLoop.h"
#include "engine/core/Types.h"
#include "engine/core/WorkNotes.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/RenderTable.h"
#include "engine/gfx/TextureCache.h"
#include "engine/gfx/Window.h"
#include "engine/input/InputSensors.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Environment.h"

namespace engine {

// How an engine is set up.
struct EngineConfig {
  // The window title.
  std::string title = "Brindlewick";
  // The logical screen (the device resolution the environment reports, and the frame size).
  int viewWidth = 1024;
  int viewHeight = 768;
  // No visible window: frames render offscreen (SDL's offscreen driver unless one is chosen).
  bool headless = true;
  // Where resources are read from.
  std::filesystem::path resourceDirectory;
  // Where save files go; empty for the per-user folder of the machine.
  std::filesystem::path documentDirectory;
  // The seed of the run's random generator.
  std::uint64_t seed = 1;
  // The application name the per-user folder is named after.
  std::string appName = "Brindlewick";
  // Sound through a fake mixer with simulated play state (tests) instead of SDL_mixer.
  bool simulatedAudio = false;
};

// One run's engine. Nothing here is global: two engines may live side by side in a test.
// Each simulation step advances the action tree, then the sound system.
class Engine {
public:
  // An engine with no window yet; clock defaults to the machine's clock.
  explicit Engine(EngineConfig config, std::unique_ptr<Clock> clock = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The configuration the engine was made with.
  const EngineConfig& config() const { return config_; }

  // Opens the window of the given size (hidden when headless), or answers why it cannot. A
  // second call does nothing and succeeds.
  Result<> openWindow(const std::string& title, int width, int height);
  // True once a window is open.
  bool hasWindow() const { return window_ != nullptr; }
  // The open window, or none.
  Window* window() const { return window_.get(); }
  // What frames are drawn into: the window's back end, or a recording one while no window is open.
  Renderer& renderer();

  // Runs n fixed simulation steps (the action tree advances once per step); no wall clock.
  void step(int n = 1);
  // Draws one frame of the render table, cleared to the clear colour.
  void renderFrame();
  // Draws one frame and writes it to a PNG file, or answers why it cannot.
  Result<> screenshot(const std::filesystem::path& png);
  // Feeds waiting window events to the input sensors; answers false once the window was closed.
  bool pollEvents();
  // Runs frames in real time (advancing the loop by the clock) until the window closes or the
  // frame limit is reached; answers the number of frames run.
  int run(std::optional<int> frameLimit = std::nullopt);
  // Runs the given number of frames of one step each, drawing each (headless runs and tests).
  void runFrames(int frames);

  // The colour each frame is cleared to.
  void setClearColor(Color color) { clearColor_ = color; }
  Color clearColor() const { return clearColor_; }

  Log log;
  // Notes of the costly work of the main thread, off unless a benchmark turns them on.
  WorkNotes workNotes;
  std::unique_ptr<Clock> clock;
  Random random;
  Environment environment;
  SimLoop simLoop;
  ActionTree actionTree;
  RenderTable renderTable;
  TextureCache textures;
  InputSensors input;
  std::shared_ptr<AudioSystem> audio;

private:
  EngineConfig config_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SdlInput> sdlInput_;
  RecordingRenderer recorder_;
  Color clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace engine
