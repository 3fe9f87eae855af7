/*
 * Turns the program's arguments into CommandLineOptions, or into one error text. declare binds
 * each option to a field and attaches its check, so a bad value fails inside the CLI11 parse.
 * Choices given as words land in RawOptions first and are converted only after that parse
 * succeeds. The usage text comes from the same declare, which keeps the help and the accepted
 * options in step.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace app {

namespace {

// The largest side of a logical screen we accept (the largest view class is 2560 wide).
constexpr int kMaxSide = 8192;

// The whole text must be consumed: "12x" stops at the x and fails. from_chars also refuses leading
// spaces and a plus sign, but takes a minus for signed types, so callers check the range
// themselves.
template <class T>
bool parseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A whole number of type T from 0 up: says "too large" when the digits run past T's range, so a
// mistyped count is not reported as a sign or format error.
template <class T>
CLI::Validator wholeNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // Checking the digits first leaves overflow as the only way parseNumber can still fail.
        // For int, "-1" gets the whole-number message and "3000000000" gets "too large (at most
        // 2147483647)".
        const bool digits =
            !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) return "wants a whole number (0 or more), not '" + text + "'";
        T value{};
        if (!parseNumber(std::string_view(text), value))
          return text + " is too large (at most " + std::to_string(std::numeric_limits<T>::max()) + ")";
        return {};
      },
      "");
}

// Splits at the first x: "1024x768" gives 1024 and 768, while "1024x768x2" fails because "768x2"
// is not a number. w and h may already be overwritten when this answers false.
bool parseView(std::string_view text, int& w, int& h) {
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 && h > 0 && w <= kMaxSide &&
         h <= kMaxSide;
}

// Five characters is the shortest accepted name, so a bare ".png" is refused. Only the copied
// ending is lowered, which lets "a.PNG" pass.
bool endsWithPng(std::string_view path) {
  if (path.size() < 5) return false;
  std::string tail(path.substr(path.size() - 4));
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".png";
}

// The texts the options are given as; turned into CommandLineOptions once parsing succeeded.
struct RawOptions {
  // These defaults apply when an option is absent, and capture_default_str prints them in the
  // help. They need to agree with the defaults in CommandLineOptions.
  std::string view = "1024x768";
  std::string platform = "desktop";
  std::string edition = "free";
  std::string store = "default";
  std::string band = "default";
};

// Declares every option of the game binary on app; values land in raw and options.
void declare(CLI::App& app, RawOptions& raw, CommandLineOptions& o) {
  app.description("Brindlewick, a winter gift-cannon game.");
  app.set_help_flag("-h,--help", "show this text");
  app.add_option("--view", raw.view, "logical screen size in pixels")
      ->type_name("WxH")
      ->capture_default_str()
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            int w = 0;
            int h = 0;
            if (parseView(text, w, h)) return {};
            return "wants WIDTHxHEIGHT in pixels (each 1 to " + std::to_string(kMaxSide) +
                   "), such as 1024x768, not '" + text + "'";
          },
          ""));
  app.add_option("--platform", raw.platform, "platform to behave as")
      ->capture_default_str()
      ->check(CLI::IsMember({"desktop", "ios", "android"}));
  app.add_option("--edition", raw.edition, "edition (Android builds only)")
      ->capture_default_str()
      ->check(CLI::IsMember({"free", "deluxe"}));
  app.add_option("--store", raw.store, "store (Android builds only)")
      ->capture_default_str()
      ->check(CLI::IsMember({"default", "amazon"}));
  app.add_option("--band", raw.band, "Android asset band: phone 1x2x, tablet 2x4x (not with --store amazon)")
      ->capture_default_str()
      ->check(CLI::IsMember({"default", "1x2x", "2x4x"}));
  // Without the override, "--headless=false" is an error instead of a way to switch the flag off.
  app.add_flag("--headless", o.headless, "no visible window")->disable_flag_override();
  // The optional stays empty unless the option is given, which is how frameLimit tells "not given"
  // from 0.
  app.add_option("--frames", o.frames, "run this many frames, then quit (headless: 1 by default)")
      ->check(wholeNumber<int>());
  app.add_option("--screenshot", o.screenshot, "write the last frame to a PNG file")
      ->type_name("FILE.png")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            return endsWithPng(text) ? std::string{} : "wants a file name ending in .png, not '" + text + "'";
          },
          ""));
  app.add_option("--seed", o.seed, "seed of the random generator")
      ->capture_default_str()
      ->check(wholeNumber<std::uint64_t>());
  app.add_option("--documents", o.documents, "folder for save files (default: the per-user folder)")
      ->type_name("DIR")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string { return text.empty() ? "wants a folder" : std::string{}; }, ""));
  app.add_option("--touches", o.touches,
                 "play the input script: lines 'FRAME down|move|up X Y' or 'FRAME back' (runs 120 frames past the "
                 "last without --frames)")
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string { return text.empty() ? "wants an input script file" : std::string{}; },
          ""));
  app.add_option("--state", o.state, "at exit, write what the player sees as JSON")
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string { return text.empty() ? "wants a file to write" : std::string{}; }, ""));
  app.add_flag("--menu-scene", o.menuScene, "after the splash, open the title-menu scene in place of the game scene")
      ->disable_flag_override();
}

// What the options chose that this run will not use, one line each. (Start-up itself says that
// the edition, store and band count only on Android.)
std::vector<std::string> ignoredChoices(const CLI::App& app, const CommandLineOptions& o) {
  // Reads the converted options, so it must run after parse has filled them. "--platform android
  // --store amazon --band 2x4x" yields one note; leave out the platform and there is none.
  std::vector<std::string> notes;
  const bool android = o.platform == CommandLineOptions::Platform::Android;
  if (android && o.amazon && app.count("--band") > 0 && o.assetBand != "default") {
    notes.push_back("--band " + o.assetBand + " is ignored: the Amazon build carries the default band");
  }
  return notes;
}

}  // namespace

// A given count wins even when headless, so "--headless --frames 0" answers 0, not 1.
std::optional<int> CommandLineOptions::frameLimit() const {
  if (frames) return frames;
  if (headless) return 1;
  return std::nullopt;
}

engine::Result<ParsedCommandLine> CommandLine::parse(const std::vector<std::string>& args) {
  ParsedCommandLine result;
  CommandLineOptions& o = result.options;
  RawOptions raw;
  CLI::App app;
  // app keeps references to raw and o, and parsing writes through them, so both have to outlive
  // the app.parse call.
  declare(app, raw, o);
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp derives from ParseError, so its handler has to come first or a help request
    // would be reported as an error. The word choices are not converted on this path and keep
    // their struct defaults.
    o.help = true;
    return result;
  } catch (const CLI::ParseError& e) {
    return engine::fail(e.what());
  }
  // The result can be dropped: the text is either the default or one the option's check has
  // already passed through parseView.
  parseView(raw.view, o.viewWidth, o.viewHeight);
  // IsMember has limited the text to three exact spellings, so the last branch is reached only for
  // "desktop".
  o.platform = raw.platform == "ios"       ? CommandLineOptions::Platform::iOS
               : raw.platform == "android" ? CommandLineOptions::Platform::Android
                                           : CommandLineOptions::Platform::Desktop;
  o.deluxe = raw.edition == "deluxe";
  o.amazon = raw.store == "amazon";
  o.assetBand = raw.band;
  result.ignored = ignoredChoices(app, o);
  return result;
}

engine::Result<ParsedCommandLine> CommandLine::parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // Starts at 1 to skip the program name; with no arguments the list is empty and every default
  // holds.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse(args);
}

std::string CommandLine::usage(std::string_view program) {
  // Fresh objects make the help show the built-in defaults, whatever an earlier parse chose.
  RawOptions raw;
  CommandLineOptions o;
  CLI::App app;
  declare(app, raw, o);
  app.name(std::string(program));
  return app.help();
}

}  // namespace app
