// The game binary: reads the command line, runs the start-up and then frames, in a window or
// headless, writing the last frame to a PNG when asked.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSceneSteps.h"
#include "app/ScriptedRun.h"
#include "app/TouchScript.h"
#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"

#ifndef BW_RESOURCE_DIR
#define BW_RESOURCE_DIR "res"
#endif

int main(int argc, char** argv) {
  const char* program = argc > 0 ? argv[0] : "brindlewick";
  const engine::Result<app::ParsedCommandLine> parsed = app::CommandLine::parse(argc, argv);
  if (!parsed) {
    std::fprintf(stderr, "%s: %s\n\n%s", program, parsed.error().c_str(), app::CommandLine::usage(program).c_str());
    return 2;
  }
  const app::CommandLineOptions& options = parsed->options;
  if (options.help) {
    std::fputs(app::CommandLine::usage(program).c_str(), stdout);
    return 0;
  }

  // Options that parse but do nothing in this run are named, so nobody waits for their effect.
  const engine::Log log;
  for (const std::string& note : parsed->ignored) log.warn("CommandLine", note);

  std::optional<app::TouchScript> script;
  if (!options.touches.empty()) {
    engine::Result<app::TouchScript> read = app::TouchScript::load(options.touches);
    if (!read) {
      std::fprintf(stderr, "%s: %s\n", program, read.error().c_str());
      return 1;
    }
    script = std::move(*read);
  }

  // Headless and scripted runs go frame by frame on a clock that moves one step a frame, so the
  // same seed and script give the same frames; a played window follows the machine's clock.
  const bool frameByFrame = options.headless || script.has_value();
  std::unique_ptr<engine::ManualClock> manual;
  engine::ManualClock* clock = nullptr;
  if (frameByFrame) {
    manual = std::make_unique<engine::ManualClock>();
    clock = manual.get();
  }
  engine::Result<std::unique_ptr<app::Context>> started =
      app::startup(app::StartupOptions::fromCommandLine(options, BW_RESOURCE_DIR), std::move(manual));
  if (!started) {
    std::fprintf(stderr, "%s: %s\n", program, started.error().c_str());
    return 1;
  }
  app::Context& context = **started;
  engine::Engine& engine = context.engine;
  if (!engine.hasWindow()) {
    std::fprintf(stderr, "%s: the window could not be opened (see the log above)\n", program);
    return 1;
  }

  if (frameByFrame) {
    const std::int64_t frames = script ? app::ScriptedRun::frameCount(options.frames, &*script) : *options.frameLimit();
    app::ScriptedRun::run(engine, frames, script ? &*script : nullptr, clock);
  } else {
    engine.run(options.frameLimit());
  }
  if (!options.screenshot.empty()) {
    if (const engine::Result<> shot = engine.screenshot(options.screenshot); !shot) {
      std::fprintf(stderr, "%s: %s\n", program, shot.error().c_str());
      return 1;
    }
  }
  if (!options.state.empty()) {
    if (const engine::Result<> written = app::playerStateOf(context).write(options.state); !written) {
      std::fprintf(stderr, "%s: %s\n", program, written.error().c_str());
      return 1;
    }
  }
  return 0;
}
