// A thousand frames of a long input script: the scripted source delivering each frame's events
// from a queue of a million (one a frame, as a monkey's long script has them), against the same
// thousand frames' events queued alone.
#include <benchmark/benchmark.h>

#include <optional>

#include "RatioReporter.h"
#include "engine/input/InputSensors.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {

constexpr int kFrames = 1000;

void run(benchmark::State& state, int queued) {
  std::optional<ScriptedInput> input;
  InputSensors sensors;
  for (auto _ : state) {
    // Filling the queue and freeing it are not what is measured.
    state.PauseTiming();
    input.emplace();
    for (int i = 0; i < queued; ++i) input->at(i, InputEvent::pointerMove(i % 400, i % 300));
    state.ResumeTiming();
    for (int f = 0; f < kFrames; ++f) input->deliver(sensors);
    benchmark::DoNotOptimize(sensors.pointer());
    state.PauseTiming();
    input.reset();
    state.ResumeTiming();
  }
}

void ScriptFrames(benchmark::State& state) { run(state, 1'000'000); }
BENCHMARK(ScriptFrames)->Unit(benchmark::kMicrosecond);

void ScriptFrames_Floor(benchmark::State& state) { run(state, kFrames); }
BENCHMARK(ScriptFrames_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace

BW_BENCHMARK_MAIN();
