// The game binary: reads the command line, sets up the engine and runs frames, in a window or
// headless, writing the last frame to a PNG when asked.
#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/platform/Environment.h"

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

  engine::EngineConfig config;
  config.viewWidth = options.viewWidth;
  config.viewHeight = options.viewHeight;
  config.headless = options.headless;
  config.resourceDirectory = BW_RESOURCE_DIR;
  config.documentDirectory = options.documents;
  config.seed = options.seed;
  engine::Engine engine(config);
  // The desktop simulates the phone platforms so that their branches can run here.
  if (options.platform == app::CommandLineOptions::Platform::iOS) engine.environment.setOsBrand(engine::kOsIos);
  if (options.platform == app::CommandLineOptions::Platform::Android) {
    engine.environment.setOsBrand(engine::kOsAndroid);
  }

  std::string error;
  if (!engine.openWindow(config.title, options.viewWidth, options.viewHeight, &error)) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", program, error.c_str());
    return 1;
  }
  engine.setClearColor({0.09f, 0.16f, 0.30f, 1.0f});

  const auto limit = options.frameLimit();
  if (options.headless) {
    engine.runFrames(*limit);
  } else {
    engine.run(limit);
  }
  if (!options.screenshot.empty() && !engine.screenshot(options.screenshot, &error)) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return 1;
  }
  return 0;
}
