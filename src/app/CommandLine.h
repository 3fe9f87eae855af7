#pragma once
// The game binary's command line: which screen, platform, edition and store to run as, and how
// (in a window, or headless for a number of frames, writing a PNG of the last one).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace app {

// What the command line chose. Defaults: a 1024x768 desktop window of the free edition.
struct CommandLineOptions {
  // The logical screen (--view WxH).
  int viewWidth = 1024;
  int viewHeight = 768;
  // --platform desktop|ios|android.
  enum class Platform { Desktop, iOS, Android } platform = Platform::Desktop;
  // --edition free|deluxe.
  bool deluxe = false;
  // --store default|amazon.
  bool amazon = false;
  // --band default|1x2x|2x4x: the Android asset band of the phone and tablet builds (the Amazon
  // build carries the default band).
  std::string assetBand = "default";
  // --headless: no visible window.
  bool headless = false;
  // --frames N: run N frames, then quit (none: until the window closes; one frame when headless).
  std::optional<int> frames;
  // --screenshot FILE.png: write the last frame there ("" for none).
  std::string screenshot;
  // --seed N: the seed of the run's random generator.
  std::uint64_t seed = 1;
  // --documents DIR: where save files go ("" for the per-user folder).
  std::string documents;
  // --touches FILE: an input script played through the mouse and key path ("" for none).
  std::string touches;
  // --state FILE: where to write what the player sees at exit ("" for nowhere).
  std::string state;
  // --menu-scene: after the splash, the title-menu scene opens in place of the game scene.
  bool menuScene = false;
  // --help: print the usage and quit.
  bool help = false;

  // The number of frames to run: the given count, one when headless without one, none otherwise.
  std::optional<int> frameLimit() const;
};

// Arguments that were all understood.
struct ParsedCommandLine {
  CommandLineOptions options;
  // Options that were accepted but that this run does not use, each with the reason (to be logged).
  std::vector<std::string> ignored;
};

// Parses the arguments of the game binary: the options, or a message saying what is wrong.
class CommandLine {
public:
  // Parses the arguments after the program name; "--opt value" and "--opt=value" both work.
  static engine::Result<ParsedCommandLine> parse(const std::vector<std::string>& args);
  // Parses main's argc/argv.
  static engine::Result<ParsedCommandLine> parse(int argc, const char* const* argv);
  // The usage text printed by --help and after an error.
  static std::string usage(std::string_view program);
};

}  // namespace app
