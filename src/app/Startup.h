#pragma once
// Start-up: builds the run's context in the one fixed order the game's modules rely on (a
// module may use, while it is set up, only what the steps before it made).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Context.h"
#include "engine/core/Clock.h"
#include "engine/core/Result.h"

namespace game {
class BridgeChannel;
}

namespace app {

// The platform a run behaves as. The desktop may simulate either phone platform, so that every
// branch of the game can be run here.
enum class Platform { Desktop, iOS, Android };

// What the command line chose.
struct StartupOptions {
  Platform platform = Platform::Desktop;
  // The logical screen (the device's resolution as the environment reports it).
  int screenWidth = 1024;
  int screenHeight = 768;
  // Edition and store; they take effect only on Android, whose build flavours carry them.
  bool deluxe = false;
  bool amazon = false;
  // The Android asset band: "default", "1x2x" (phone builds) or "2x4x" (tablet builds).
  std::string assetBand = "default";
  // Where the game's resources are read from, and where the save files go (the per-user
  // folder of the machine when empty).
  std::filesystem::path resourceDirectory;
  std::filesystem::path documentDirectory;
  // The seed of the run's random generator.
  std::uint64_t seed = 1;
  // Whether the application object opens the engine's window (hidden when headless); tests
  // run without one.
  bool openWindow = false;
  bool headless = true;
  // Sound through the engine's simulated mixer instead of the machine's device (tests).
  bool simulatedAudio = false;
  // After the splash, the title-menu scene opens in place of the game scene.
  bool menuScene = false;
  // The native side of the service and app bridges; none: this machine's, which logs each call
  // (tests hand a recording one).
  std::shared_ptr<game::BridgeChannel> serviceChannel;

  // The options the game binary's command line chose (resources from resourceDirectory).
  static StartupOptions fromCommandLine(const CommandLineOptions& cl, const std::filesystem::path& resourceDirectory);
};

// The build configuration of a run: the flavour files its build carries (an Android build has one
// of the store-and-band group and one of the edition group), run before start-up proper. Only
// an Android run takes the switches they set.
struct BuildConfiguration {
  std::vector<std::string> androidFlavourFiles;

  // The configuration the options describe ("android/amazon", "android/debug", "android/phone"
  // or "android/tablet", then "android/deluxe" or "android/free"; none off Android).
  static BuildConfiguration fromOptions(const StartupOptions& options);
};

// Runs the whole start-up in order and answers the context, with the splash step begun, or the
// reason it could not start; the caller then steps the simulation loop. A clock may be given
// (tests and headless runs); the machine's clock is used otherwise. A screen that gives no view
// class with art is refused.
engine::Result<std::unique_ptr<Context>> startup(const StartupOptions& options,
                                                 std::unique_ptr<engine::Clock> clock = nullptr);

// Start-up over a build configuration given outright (the flavour files of an Android build).
engine::Result<std::unique_ptr<Context>> startup(const StartupOptions& options, const BuildConfiguration& build,
                                                 std::unique_ptr<engine::Clock> clock = nullptr);

}  // namespace app
