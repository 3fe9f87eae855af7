#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace app {

namespace {

// The largest side of a logical screen we accept (the largest view class is 2560 wide).
constexpr int kMaxSide = 8192;

template <class T>
bool parseNumber(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool parseView(std::string_view text, int& w, int& h) {
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 && h > 0 &&
         w <= kMaxSide && h <= kMaxSide;
}

bool endsWithPng(std::string_view path) {
  if (path.size() < 5) return false;
  std::string tail(path.substr(path.size() - 4));
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".png";
}

}  // namespace

std::optional<int> CommandLineOptions::frameLimit() const {
  if (frames) return frames;
  if (headless) return 1;
  return std::nullopt;
}

CommandLineResult CommandLine::parse(const std::vector<std::string>& args) {
  CommandLineResult result;
  CommandLineOptions& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    auto fail = [&](const std::string& message) {
      result.error = message;
      return result;
    };
    const bool takesValue = name == "--view" || name == "--platform" || name == "--edition" ||
                            name == "--store" || name == "--band" || name == "--frames" || name == "--screenshot" ||
                            name == "--seed" || name == "--documents" || name == "--touches" ||
                            name == "--state";
    if (name == "--headless" || name == "--help" || name == "-h") {
      if (inlineValue) return fail("option " + name + " takes no value");
      if (name == "--headless") o.headless = true;
      else o.help = true;
      continue;
    }
    if (!takesValue) return fail("unknown option '" + args[i] + "'");
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return fail("option " + name + " needs a value");
    }
    if (name == "--view") {
      if (!parseView(value, o.viewWidth, o.viewHeight))
        return fail("--view wants WIDTHxHEIGHT in pixels, such as 1024x768, not '" + value + "'");
    } else if (name == "--platform") {
      if (value == "desktop") o.platform = CommandLineOptions::Platform::Desktop;
      else if (value == "ios") o.platform = CommandLineOptions::Platform::iOS;
      else if (value == "android") o.platform = CommandLineOptions::Platform::Android;
      else return fail("--platform wants desktop, ios or android, not '" + value + "'");
    } else if (name == "--edition") {
      if (value == "free") o.deluxe = false;
      else if (value == "deluxe") o.deluxe = true;
      else return fail("--edition wants free or deluxe, not '" + value + "'");
    } else if (name == "--store") {
      if (value == "default") o.amazon = false;
      else if (value == "amazon") o.amazon = true;
      else return fail("--store wants default or amazon, not '" + value + "'");
    } else if (name == "--band") {
      if (value != "default" && value != "1x2x" && value != "2x4x")
        return fail("--band wants default, 1x2x or 2x4x, not '" + value + "'");
      o.assetBand = value;
    } else if (name == "--frames") {
      int n = 0;
      if (!parseNumber(std::string_view(value), n) || n < 0)
        return fail("--frames wants a whole number of frames (0 or more), not '" + value + "'");
      o.frames = n;
    } else if (name == "--screenshot") {
      if (!endsWithPng(value)) return fail("--screenshot wants a file name ending in .png, not '" + value + "'");
      o.screenshot = value;
    } else if (name == "--seed") {
      std::uint64_t seed = 0;
      if (!parseNumber(std::string_view(value), seed))
        return fail("--seed wants a whole number (0 or more), not '" + value + "'");
      o.seed = seed;
    } else if (name == "--documents") {
      if (value.empty()) return fail("--documents wants a folder");
      o.documents = value;
    } else if (name == "--touches") {
      if (value.empty()) return fail("--touches wants an input script file");
      o.touches = value;
    } else if (name == "--state") {
      if (value.empty()) return fail("--state wants a file to write");
      o.state = value;
    }
  }
  return result;
}

CommandLineResult CommandLine::parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse(args);
}

std::string CommandLine::usage(std::string_view program) {
  std::string text = "Usage: ";
  text += program;
  text +=
      " [options]\n"
      "Brindlewick, a winter gift-cannon game.\n"
      "\n"
      "  --view WxH                      logical screen size (default 1024x768)\n"
      "  --platform desktop|ios|android  platform to behave as (default desktop)\n"
      "  --edition free|deluxe           edition (default free)\n"
      "  --store default|amazon          store (default default)\n"
      "  --band default|1x2x|2x4x        Android asset band: phone 1x2x, tablet 2x4x (default default)\n"
      "  --headless                      no visible window\n"
      "  --frames N                      run N frames, then quit (headless: 1 by default)\n"
      "  --screenshot FILE.png           write the last frame to a PNG file\n"
      "  --seed N                        seed of the random generator (default 1)\n"
      "  --documents DIR                 folder for save files (default: the per-user folder)\n"
      "  --touches FILE                  play the input script: lines 'FRAME down|move|up X Y' or\n"
      "                                  'FRAME back' (runs 120 frames past the last without --frames)\n"
      "  --state FILE                    at exit, write what the player sees as JSON\n"
      "  --help                          show this text\n";
  return text;
}

}  // namespace app
