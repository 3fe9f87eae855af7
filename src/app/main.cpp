// The game binary: reads the command line, runs the start-up and then frames, in a window or
// headless, writing the last frame to a PNG when asked.
#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "app/Startup.h"
#include "engine/Engine.h"

#ifndef BW_RESOURCE_DIR
#define BW_RESOURCE_DIR "res"
#endif

int main(int argc, char** argv) {
  const char* program = argc > 0 ? argv[0] : "brindlewick";
  const app::CommandLineResult parsed = app::CommandLine::parse(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "%s: %s\n\n%s", program, parsed.error.c_str(), app::CommandLine::usage(program).c_str());
    return 2;
  }
  const app::CommandLineOptions& options = parsed.options;
  if (options.help) {
    std::fputs(app::CommandLine::usage(program).c_str(), stdout);
    return 0;
  }

  app::StartupResult started = app::startup(app::StartupOptions::fromCommandLine(options, BW_RESOURCE_DIR));
  if (!started) {
    std::fprintf(stderr, "%s: %s\n", program, started.error.c_str());
    return 1;
  }
  engine::Engine& engine = started.context->engine;
  if (!engine.hasWindow()) {
    std::fprintf(stderr, "%s: the window could not be opened (see the log above)\n", program);
    return 1;
  }

  const auto limit = options.frameLimit();
  if (options.headless) {
    engine.runFrames(*limit);
  } else {
    engine.run(limit);
  }
  std::string error;
  if (!options.screenshot.empty() && !engine.screenshot(options.screenshot, &error)) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return 1;
  }
  return 0;
}
