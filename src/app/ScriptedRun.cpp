/*
 * Works out a run's length and drives the engine frame by frame, stopping early on a quit.
 */
#include "app/ScriptedRun.h"

#include "engine/Engine.h"
#include "engine/input/ScriptedInput.h"

namespace app {

std::int64_t ScriptedRun::frameCount(std::optional<int> frames, const TouchScript* script) {
  if (frames) return *frames;
  // Widened before adding: a last event at frame 30 gives 30 + 1 + 120 = 151 frames.
  if (script && script->lastFrame() >= 0) return std::int64_t{script->lastFrame()} + 1 + kFramesAfterScript;
  return 1;
}

std::int64_t ScriptedRun::run(engine::Engine& engine, std::int64_t frames, const TouchScript* script,
                              engine::ManualClock* clock) {
  engine::ScriptedInput input;
  if (script) script->queueInto(input);
  std::int64_t ran = 0;
  while (ran < frames) {
    if (clock) clock->advance(engine.simLoop.stepSize());
    // A quit leaves before the step, so that frame is not counted.
    if (!engine.pollEvents()) break;
    input.deliver(engine.input);
    engine.step(1);
    engine.renderFrame();
    ++ran;
  }
  return ran;
}

}  // namespace app
