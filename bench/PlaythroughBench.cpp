// The whole game played through its first levels, headless, as the game binary replays a
// playthrough script (`solve --playthrough F --seed 1 --through 5`): with its offscreen window,
// the real mixer on SDL's dummy audio device, music tracks starting and fading at every level.
// Each repetition is a fresh process. It prints, per stretch of play (the title, then each level
// from the frame it is built, its track's start included, to the next level's), the median and
// the worst frame and the worst as a ratio to that median; and the peak resident memory after
// 1, 300, 1000, 2000 and 3000 frames with what the last 1000 frames added. Each frame's costly
// work (images decoded, sound files read, play fields built: engine::WorkNotes) is noted with
// the frame, so the worst frame of each stretch says what it did; --slow-frames lists every
// frame of a level over twice its level's median, wall or CPU, with its work and how its CPU time
// split between the touches handed in, the game's step, walking the layers and the renderer's end
// of the frame.
// --runs N plays the script in N fresh processes and takes each frame's least wall and CPU time
// over them: every run does the same work in the same frame, so what is slow in one run only is
// the machine's doing (another process, a rasteriser thread kept waiting) and what stays slow in
// all is the game's. Memory is the first run's.
//
//   playthrough_bench [--script FILE] [--through N] [--frames N] [--runs N] [--slow-frames] [benchmark options]
//
// Without --script it writes one with the solver first (seed 1, levels 1 to --through, 5 by
// default). --frames is 3000 by default.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "app/CommandLine.h"
#include "app/Context.h"
#include "app/Startup.h"
#include "app/TouchScript.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/WorkNotes.h"
#include "engine/input/ScriptedInput.h"
#include "game/engine/GameEngine.h"

#ifndef BW_RESOURCE_DIR
#define BW_RESOURCE_DIR "res"
#endif
#ifndef BW_SOLVE
#define BW_SOLVE "solve"
#endif

namespace {

std::string gScript;
int gThrough = 5;
int gFrames = 3000;
int gRuns = 1;
bool gSlowFrames = false;
const int kCheckpoints[] = {1, 300, 1000, 2000, 3000};

double now(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long peakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// One frame as the child measured it.
struct Frame {
  int level = 0;  // 0 over the title and the level grid, before the first level is played
  double wall = 0.0;
  double cpu = 0.0;
  double input = 0.0;  // CPU of taking the window's events and handing the script's touches in
  double step = 0.0;   // CPU of the game's step
  double walk = 0.0;   // CPU of walking the layers into the renderer
  double end = 0.0;    // CPU of the renderer's end of the frame (its last batches, the present, the flush)
  int index = 0;       // the frame's number in the run, from 0
  std::string work;    // the costly work noted in the frame, with its milliseconds
};

// What a frame did, as printed: its noted work, or that none was noted.
std::string workOf(const Frame& f) { return f.work.empty() ? "nothing noted" : f.work; }

// Plays the script in this process; writes "F level wall cpu input step walk end" per frame, "W ms what" after it for
// each piece of its noted work, and "M frame KiB" at each checkpoint.
bool play(const std::string& script, int frames, const std::function<void(const std::string&)>& write) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path docs =
      std::filesystem::temp_directory_path() / ("bw-playthrough-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(docs);
  std::vector<std::string> args = {"brindlewick", "--headless", "--seed", "1", "--documents", docs.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  auto parsed = app::CommandLine::parse(static_cast<int>(argv.size()), argv.data());
  auto touches = app::TouchScript::load(script);
  if (!parsed || !touches) {
    std::fprintf(stderr, "%s\n", parsed ? touches.error().c_str() : parsed.error().c_str());
    return false;
  }
  auto manual = std::make_unique<engine::ManualClock>();
  engine::ManualClock* clock = manual.get();
  auto started =
      app::startup(app::StartupOptions::fromCommandLine(parsed->options, BW_RESOURCE_DIR), std::move(manual));
  if (!started || !(*started)->engine.hasWindow()) {
    std::fprintf(stderr, "cannot start the game: %s\n", started ? "no window" : started.error().c_str());
    return false;
  }
  app::Context& ctx = **started;
  engine::Engine& engine = ctx.engine;
  // The same frame as the game binary's scripted run.
  engine::ScriptedInput input;
  touches->queueInto(input);
  std::string out;
  std::size_t checkpoint = 0;
  engine.workNotes.enable(true);
  (void)engine.workNotes.take();  // start-up's own
  bool playing = false;
  for (int i = 0; i < frames; ++i) {
    const double w0 = now(CLOCK_MONOTONIC), c0 = now(CLOCK_THREAD_CPUTIME_ID);
    clock->advance(engine.simLoop.stepSize());
    engine.pollEvents();
    input.deliver(engine.input);
    const double s0 = now(CLOCK_THREAD_CPUTIME_ID);
    engine.step(1);
    // Engine::renderFrame, in its parts.
    const double s1 = now(CLOCK_THREAD_CPUTIME_ID);
    engine.renderer().beginFrame(engine.clearColor());
    engine.renderTable.render(engine.renderer());
    const double s2 = now(CLOCK_THREAD_CPUTIME_ID);
    engine.renderer().endFrame();
    const double w1 = now(CLOCK_MONOTONIC), c1 = now(CLOCK_THREAD_CPUTIME_ID);
    // The title menu shows over level 1 in the first state; play begins when the state leaves it.
    if (ctx.gameEngine && ctx.gameEngine->getState() != game::GAME_STATE_INIT) playing = true;
    const int level = playing ? ctx.gameEngine->getLevel() : 0;
    char line[160];
    std::snprintf(line, sizeof line, "F %d %.9f %.9f %.9f %.9f %.9f %.9f\n", level, w1 - w0, c1 - c0, s0 - c0, s1 - s0,
                  s2 - s1, c1 - s2);
    out += line;
    for (const engine::WorkNotes::Note& note : engine.workNotes.take()) {
      std::snprintf(line, sizeof line, "W %.3f ", note.seconds * 1e3);
      out += line + note.what + "\n";
    }
    while (checkpoint < std::size(kCheckpoints) && kCheckpoints[checkpoint] == i + 1) {
      std::snprintf(line, sizeof line, "M %d %ld\n", i + 1, peakKiB());
      out += line;
      ++checkpoint;
    }
  }
  write(out);
  std::error_code ec;
  std::filesystem::remove_all(docs, ec);
  return true;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Reads one run's answer into the stretches: the first run's frames as they are, each later
// run's as the least of what the frames took so far (its notes are the first run's). Memory
// and the first run's wall time in all are taken from the first run. False when a later run's
// frames are not the first run's.
bool takeRun(const std::string& answer, bool first, std::map<int, std::vector<Frame>>& stretches,
             std::vector<std::pair<int, long>>& memory, double& total) {
  std::map<int, std::size_t> seen;
  Frame* last = nullptr;
  int index = 0;
  std::istringstream in(answer);
  for (std::string kind; in >> kind;) {
    if (kind == "F") {
      Frame f;
      in >> f.level >> f.wall >> f.cpu >> f.input >> f.step >> f.walk >> f.end;
      f.index = index++;
      std::vector<Frame>& frames = stretches[f.level];
      if (first) {
        frames.push_back(f);
        last = &frames.back();
        total += f.wall;
        continue;
      }
      const std::size_t at = seen[f.level]++;
      if (at >= frames.size() || frames[at].index != f.index) return false;
      Frame& kept = frames[at];
      kept.wall = std::min(kept.wall, f.wall);
      kept.cpu = std::min(kept.cpu, f.cpu);
      kept.input = std::min(kept.input, f.input);
      kept.step = std::min(kept.step, f.step);
      kept.walk = std::min(kept.walk, f.walk);
      kept.end = std::min(kept.end, f.end);
      last = nullptr;
    } else if (kind == "W") {
      std::string ms, what;
      in >> ms;
      std::getline(in >> std::ws, what);
      if (last) last->work += (last->work.empty() ? "" : "; ") + what + " (" + ms + " ms)";
    } else {
      int frame = 0;
      long kib = 0;
      in >> frame >> kib;
      if (first) memory.emplace_back(frame, kib);
    }
  }
  return true;
}

void BM_Playthrough(benchmark::State& state) {
  for (auto _ : state) {
    std::map<int, std::vector<Frame>> stretches;
    std::vector<std::pair<int, long>> memory;
    double total = 0.0;
    for (int run = 0; run < gRuns; ++run) {
      const bench::ChildResult child = bench::runChild([](const auto& write) { return play(gScript, gFrames, write); });
      if (!child.ok) {
        state.SkipWithError("the playthrough did not run (see above)");
        return;
      }
      if (!takeRun(child.answer, run == 0, stretches, memory, total)) {
        state.SkipWithError("the runs of the playthrough did not play the same frames");
        return;
      }
    }
    state.SetIterationTime(total);
    std::printf("\n%-8s %7s %9s %9s %7s %9s %9s %7s  %s\n", "stretch", "frames", "wall med", "wall max", "ratio",
                "cpu med", "cpu max", "ratio", "worst frames (wall, cpu): what they did");
    std::string slow;
    double worstLevel = 0.0;
    for (const auto& [level, frames] : stretches) {
      std::vector<double> wall, cpu;
      for (const Frame& f : frames) {
        wall.push_back(f.wall);
        cpu.push_back(f.cpu);
      }
      const auto wi = std::max_element(wall.begin(), wall.end()), ci = std::max_element(cpu.begin(), cpu.end());
      const double wm = median(wall), wx = *wi;
      const double cm = median(cpu), cx = *ci;
      const std::string name = level == 0 ? "title" : "level " + std::to_string(level);
      const Frame& ww = frames[static_cast<std::size_t>(wi - wall.begin())];
      const Frame& wc = frames[static_cast<std::size_t>(ci - cpu.begin())];
      std::printf("%-8s %7zu %7.2fms %7.2fms %7.2f %7.2fms %7.2fms %7.2f  %d: %s", name.c_str(), frames.size(),
                  wm * 1e3, wx * 1e3, wx / wm, cm * 1e3, cx * 1e3, cx / cm, ww.index, workOf(ww).c_str());
      if (wc.index == ww.index)
        std::printf("\n");
      else
        std::printf(", %d: %s\n", wc.index, workOf(wc).c_str());
      for (const Frame& f : frames) {
        if (level == 0 || (f.wall <= 2.0 * wm && f.cpu <= 2.0 * cm)) continue;
        char line[200];
        std::snprintf(
            line, sizeof line,
            "  %s frame %d: wall %.2f ms (%.1fx), cpu %.2f ms (%.1fx; input %.2f, step %.2f, walk %.2f, end %.2f): ",
            name.c_str(), f.index, f.wall * 1e3, f.wall / wm, f.cpu * 1e3, f.cpu / cm, f.input * 1e3, f.step * 1e3,
            f.walk * 1e3, f.end * 1e3);
        slow += line + workOf(f) + "\n";
      }
      if (level > 0) {
        worstLevel = std::max(worstLevel, wx / wm);
        state.counters["L" + std::to_string(level) + "_max/med"] = wx / wm;
      }
    }
    if (gSlowFrames) std::printf("frames over twice their level's median:\n%s", slow.c_str());
    std::printf("peak resident memory:");
    for (const auto& [frame, kib] : memory) std::printf("  %d: %.1f MB", frame, double(kib) / 1024.0);
    std::printf("\n");
    state.counters["worst_max/med"] = worstLevel;
    const auto at = [&](int frame) {
      for (const auto& [f, kib] : memory) {
        if (f == frame) return double(kib) / 1024.0;
      }
      return 0.0;
    };
    if (at(3000) > 0.0 && at(2000) > 0.0) {
      state.counters["last1000_MB"] = at(3000) - at(2000);
      std::printf("the last 1000 frames added %.1f MB (peak 3000/2000: %.3f)\n", at(3000) - at(2000),
                  at(3000) / at(2000));
    }
    state.counters["peak_MB"] = memory.empty() ? 0.0 : double(memory.back().second) / 1024.0;
    std::fflush(stdout);
  }
}
BENCHMARK(BM_Playthrough)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Takes the options of this program off the command line, leaving the benchmark library's.
bool takeOptions(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--script" && hasValue)
      gScript = argv[++i];
    else if (a == "--through" && hasValue)
      gThrough = std::atoi(argv[++i]);
    else if (a == "--frames" && hasValue)
      gFrames = std::atoi(argv[++i]);
    else if (a == "--runs" && hasValue)
      gRuns = std::atoi(argv[++i]);
    else if (a == "--slow-frames")
      gSlowFrames = true;
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  return gThrough > 0 && gFrames > 0 && gRuns > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!takeOptions(argc, argv)) {
    std::fprintf(
        stderr, "usage: %s [--script FILE] [--through N] [--frames N] [--runs N] [--slow-frames] [benchmark options]\n",
        argv[0]);
    return 2;
  }
  std::filesystem::path written;
  if (gScript.empty()) {
    written = std::filesystem::temp_directory_path() / ("bw-playthrough-" + std::to_string(getpid()) + ".touches");
    const std::string command = std::string("'") + BW_SOLVE + "' --playthrough '" + written.string() +
                                "' --seed 1 --through " + std::to_string(gThrough) + " > /dev/null";
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "%s: the solver could not write the playthrough (%s)\n", argv[0], command.c_str());
      return 1;
    }
    gScript = written.string();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!written.empty()) std::filesystem::remove(written);
  return 0;
}
