#pragma once
// The game binary's start-up and frame loop, headless, for the tools that play the game and
// write down what they did (the solver's playthrough, the monkey's player): a fresh documents
// folder of its own (removed when it goes), the binary's options and a clock that moves one step
// a frame, so the script written replays exactly in the binary.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/CommandLine.h"
#include "app/Context.h"
#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/input/ScriptedInput.h"

namespace tools {

class ScriptedGame {
public:
  // `prefix` names the documents folder in the system's temporary folder.
  ScriptedGame(const std::string& prefix, int viewWidth, int viewHeight, std::uint64_t seed,
               const std::filesystem::path& resources) {
    documents_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(documents_);
    app::CommandLineOptions cl;
    cl.viewWidth = viewWidth;
    cl.viewHeight = viewHeight;
    cl.headless = true;
    cl.seed = seed;
    cl.documents = documents_.string();
    auto clock = std::make_unique<engine::ManualClock>();
    clock_ = clock.get();
    auto started = app::startup(app::StartupOptions::fromCommandLine(cl, resources), std::move(clock));
    if (!started) {
      error_ = started.error();
      return;
    }
    context_ = std::move(*started);
    if (!context_->engine.hasWindow()) error_ = "the window could not be opened";
  }
  ~ScriptedGame() {
    context_.reset();
    std::error_code ec;
    std::filesystem::remove_all(documents_, ec);
  }
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  // Why the game did not start; empty when it did.
  const std::string& error() const { return error_; }
  app::Context& ctx() { return *context_; }
  const app::Context& ctx() const { return *context_; }

  // One frame exactly as a scripted run of the game binary steps it; `render` false skips the
  // drawing, which changes nothing the game does.
  void step(engine::ScriptedInput& input, bool render = true) {
    engine::Engine& e = context_->engine;
    clock_->advance(e.simLoop.stepSize());
    e.pollEvents();
    input.deliver(e.input);
    e.step(1);
    if (render) e.renderFrame();
  }

private:
  std::filesystem::path documents_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<app::Context> context_;
  std::string error_;
};

}  // namespace tools
