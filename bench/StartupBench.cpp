// Start to first presented frame: the game's whole start-up and its first frame, against a bare
// program opening the same window, renderer and audio device and presenting one frame, cleared;
// and against the same bare program presenting the game's first picture (the splash), which
// needs what any first textured draw does. Each run is a fresh child process (forked before
// anything is initialised), timed from the fork to the return of the first present.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "RatioReporter.h"
#include "app/Startup.h"
#include "engine/Engine.h"

extern "C" char** environ;

#ifndef BW_RESOURCE_DIR
#define BW_RESOURCE_DIR "res"
#endif

namespace {

using Clock = std::chrono::steady_clock;

void headlessDrivers() {
  // The machine's own choice wins; a run without a sound card still opens a device.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

std::string secondsSince(Clock::time_point start) {
  return std::to_string(std::chrono::duration<double>(Clock::now() - start).count());
}

void timeChild(benchmark::State& state,
               bool (*body)(Clock::time_point, const std::function<void(const std::string&)>&)) {
  headlessDrivers();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const auto child = bench::runChild([start, body](const auto& answer) { return body(start, answer); });
    if (!child.ok || child.answer.empty()) {
      state.SkipWithError("the child process failed");
      return;
    }
    state.SetIterationTime(std::stod(child.answer));
  }
}

bool gameStart(Clock::time_point start, const std::function<void(const std::string&)>& answer) {
  const auto docs = std::filesystem::temp_directory_path() / ("bw-startup-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(docs);
  app::StartupOptions options;
  options.resourceDirectory = BW_RESOURCE_DIR;
  options.documentDirectory = docs;
  options.openWindow = true;
  options.headless = true;
  auto started = app::startup(options);
  if (!started || !(*started)->engine.hasWindow()) return false;
  (*started)->engine.runFrames(1);
  answer(secondsSince(start));
  std::error_code ec;
  std::filesystem::remove_all(docs, ec);
  return true;
}

// A bare program opening the same window, renderer and audio device and presenting one frame:
// cleared, or showing the game's first picture (the splash of the 1024x768 class, read by
// SDL_image), which costs what any first textured draw does, its shaders included.
bool bareStart(Clock::time_point start, const std::function<void(const std::string&)>& answer, bool splash) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return false;
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("Brindlewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window) return false;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
  SDL_Texture* picture = nullptr;
  if (splash) {
    picture = IMG_LoadTexture(renderer, BW_RESOURCE_DIR "/images/splash/game-splash-1024x768.jpg");
    if (!picture) return false;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  answer(secondsSince(start));
  return true;
}

bool bareClearedStart(Clock::time_point start, const std::function<void(const std::string&)>& answer) {
  return bareStart(start, answer, false);
}

bool bareSplashStart(Clock::time_point start, const std::function<void(const std::string&)>& answer) {
  return bareStart(start, answer, true);
}

void StartToFirstFrame(benchmark::State& state) { timeChild(state, gameStart); }
BENCHMARK(StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void StartToFirstFrame_Floor(benchmark::State& state) { timeChild(state, bareClearedStart); }
BENCHMARK(StartToFirstFrame_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game again, against the floor of presenting the same first picture.
void StartToTheSplash(benchmark::State& state) { timeChild(state, gameStart); }
BENCHMARK(StartToTheSplash)->UseManualTime()->Unit(benchmark::kMillisecond);

void StartToTheSplash_Floor(benchmark::State& state) { timeChild(state, bareSplashStart); }
BENCHMARK(StartToTheSplash_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);

// Whole processes, program start, dynamic linking, static initialisation and exit included: the
// game binary running its first frame headless, against the bare program (bench/BareStart.cpp)
// presenting the splash, and presenting a cleared frame.
void timeProcess(benchmark::State& state, std::vector<std::string> args) {
  headlessDrivers();
  const auto docs = std::filesystem::temp_directory_path() / ("bw-process-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(docs);
  for (std::string& a : args) {
    if (a == "DOCS") a = docs.string();
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError(("cannot run " + args[0]).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::error_code ec;
  std::filesystem::remove_all(docs, ec);
}

void WholeProcess(benchmark::State& state) {
  timeProcess(state, {BW_GAME, "--headless", "--frames", "1", "--documents", "DOCS"});
}
BENCHMARK(WholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

void WholeProcess_Floor(benchmark::State& state) { timeProcess(state, {BW_BARE_START, "--splash"}); }
BENCHMARK(WholeProcess_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same against the bare program presenting a cleared frame.
void WholeProcessCleared(benchmark::State& state) { WholeProcess(state); }
BENCHMARK(WholeProcessCleared)->UseManualTime()->Unit(benchmark::kMillisecond);

void WholeProcessCleared_Floor(benchmark::State& state) { timeProcess(state, {BW_BARE_START}); }
BENCHMARK(WholeProcessCleared_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BW_BENCHMARK_MAIN();
