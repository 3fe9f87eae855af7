// solve: proves the levels can be cleared in the real game engine, on one view class (1024x768
// unless --view names another). With no level it solves every level of the level file, each in a
// child process of its own, a few at a time, prints one line per level and a summary, and exits
// non-zero naming every level it could not clear or whose hardest shot forgives the finger less
// than its block of ten asks (in design units of the release point on the class played). Levels
// whose hardest launch forgives more than their block allows (in reference units, the drag of the
// same launch at 1024x768, so the bound means the same on every class) are named too; with
// --curve they fail the run as well.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Playthrough.h"
#include "Solver.h"
#include "vnk/ViewClass.h"

namespace {

struct ChildResult {
  std::string line;
  bool fair = false;
};

// Runs `solve --level n` as a child and keeps its report line.
ChildResult runChild(const std::string& self, const std::string& resources, int level, int candidates,
                     const std::string& extra) {
  const std::string command = "'" + self + "' --resources '" + resources + "' --level " + std::to_string(level) +
                              " --candidates " + std::to_string(candidates) + extra + " 2>&1";
  ChildResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    r.line = "level " + std::to_string(level) + ": NOT CLEARED (the solver could not be started)";
    return r;
  }
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) r.line += buffer;
  const int status = pclose(pipe);
  while (!r.line.empty() && (r.line.back() == '\n' || r.line.back() == '\r')) r.line.pop_back();
  r.fair = status == 0;
  if (r.line.empty()) r.line = "level " + std::to_string(level) + ": NOT CLEARED (no report)";
  return r;
}

// Reads "WxH" into the options; a message naming what is wrong otherwise.
std::optional<std::string> readView(const std::string& text, solve::SolveOptions& options) {
  int w = 0, h = 0;
  char x = 0, rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X'))
    return "--view " + text + ": expected WIDTHxHEIGHT, such as 480x320";
  if (std::optional<std::string> wrong = vnk::checkLogicalResolution(w, h)) return "--view: " + *wrong;
  options.viewWidth = w;
  options.viewHeight = h;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays every level through in the real game engine and reports how fair each shot is."};
  int level = 0;
  int jobs = 6;
  std::string resources = BW_DEFAULT_RESOURCES;
  app.add_option("--level", level, "solve only this level (from 1)")->check(CLI::Range(1, 1000));
  app.add_option("--jobs,-j", jobs, "levels solved at the same time")->check(CLI::Range(1, 64));
  int first = 1;
  int last = 0;
  app.add_option("--first", first, "with no --level, the first level solved (default 1)")->check(CLI::Range(1, 1000));
  app.add_option("--last", last, "with no --level, the last level solved (default the last of the file)")
      ->check(CLI::Range(1, 1000));
  app.add_option("--resources", resources, "the built resources (atlases and level file)");
  solve::SolveOptions options;
  app.add_option("--candidates", options.candidatesPerTarget, "release points tried per target in the real engine")
      ->check(CLI::Range(1, 1000));
  bool curve = false;
  app.add_flag("--curve", curve, "also fail levels whose hardest shot is more tolerant than their block allows");
  std::string view = "1024x768";
  app.add_option("--view", view, "the view class to play on, WIDTHxHEIGHT (default 1024x768)");
  std::string levelFile;
  app.add_option("--levels", levelFile, "a level file to play instead of the built one")->check(CLI::ExistingFile);
  std::string playthrough;
  solve::PlaythroughOptions through;
  app.add_option("--playthrough", playthrough, "write an input script that plays the game binary through to this file");
  app.add_option("--seed", through.seed, "the game binary's --seed the playthrough is for");
  app.add_option("--through", through.lastLevel, "the last level the playthrough clears (default: all)")
      ->check(CLI::Range(1, 1000));
  CLI11_PARSE(app, argc, argv);
  if (const std::optional<std::string> wrong = readView(view, options)) {
    std::cerr << "solve: " << *wrong << "\n";
    return 2;
  }
  view = std::to_string(options.viewWidth) + "x" + std::to_string(options.viewHeight);
  options.levelFile = levelFile;
  if (!playthrough.empty()) {
    // The game binary plays the built levels, so a playthrough is solved over those.
    if (!levelFile.empty()) {
      std::cerr << "solve: --playthrough plays the built levels and takes no --levels\n";
      return 2;
    }
    through.resources = resources;
    through.solve = options;
    return solve::writePlaythrough(playthrough, through);
  }

  if (level > 0) {
    solve::Solver solver(resources, options);
    if (!solver.error().empty()) {
      std::cout << "level " << level << ": NOT CLEARED (" << solver.error() << ")\n";
      return 1;
    }
    const solve::LevelSolution s = solver.solve(level);
    std::cout << solve::describe(s) << "\n";
    return (curve ? s.onTheCurve() : s.fair()) ? 0 : 1;
  }

  int count = 0;
  {
    solve::Solver probe(resources, options);
    const int levels = probe.levelCount();
    if (levels == 0) {
      std::cerr << "solve: " << probe.error() << "\n";
      return 2;
    }
    if (last == 0) last = levels;
    if (first > last || last > levels) {
      std::cerr << "solve: --first " << first << " --last " << last << ": the level file has levels 1 to " << levels
                << "\n";
      return 2;
    }
    count = last - first + 1;
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string childLevels = " --view " + view + (curve ? " --curve" : "") +
                                  (levelFile.empty() ? std::string() : " --levels '" + levelFile + "'");
  std::vector<ChildResult> results(static_cast<std::size_t>(count));
  std::atomic<int> next{first};
  std::vector<std::thread> workers;
  for (int j = 0; j < std::min(jobs, count); ++j) {
    workers.emplace_back([&] {
      for (int n = next++; n <= last; n = next++)
        results[static_cast<std::size_t>(n - first)] =
            runChild(self, resources, n, options.candidatesPerTarget, childLevels);
    });
  }
  for (auto& w : workers) w.join();

  std::vector<int> failed;
  std::vector<int> tooEasy;
  for (int n = first; n <= last; ++n) {
    const ChildResult& r = results[static_cast<std::size_t>(n - first)];
    std::cout << r.line << "\n";
    if (!r.fair) failed.push_back(n);
    if (r.line.find(solve::kTooEasy) != std::string::npos) tooEasy.push_back(n);
  }
  if (!tooEasy.empty()) {
    std::cout << "solve: " << tooEasy.size() << " of " << count << " levels ask less than their block at " << view
              << " (hardest shot above 7x7 reference units on levels 11-30, 5x5 on 31-50):";
    for (int n : tooEasy) std::cout << " " << n;
    std::cout << "\n";
  }
  if (failed.empty()) {
    std::cout << "solve: all " << count << " levels (" << first << " to " << last << ") cleared fairly"
              << (curve ? ", each within its block's bounds," : "") << " at " << view << "\n";
    return 0;
  }
  std::cout << "solve: " << failed.size() << " of " << count << " levels not cleared fairly"
            << (curve ? " or easier than their block allows" : "") << " at " << view << ":\n";
  for (int n : failed) std::cout << "  " << results[static_cast<std::size_t>(n - first)].line << "\n";
  return 1;
}
