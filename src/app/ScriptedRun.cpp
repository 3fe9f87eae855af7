#include "app/ScriptedRun.h"

#include "engine/Engine.h"
#include "engine/input/ScriptedInput.h"

namespace app {

int ScriptedRun::frameCount(std::optional<int> frames, const TouchScript* script) {
  if (frames) return *frames;
  if (script && script->lastFrame() >= 0) return script->lastFrame() + 1 + kFramesAfterScript;
  return 1;
}

void ScriptedRun::run(engine::Engine& engine, int frames, const TouchScript* script, engine::ManualClock* clock) {
  engine::ScriptedInput input;
  if (script) script->queueInto(input);
  for (int i = 0; i < frames; ++i) {
    if (clock) clock->advance(engine.simLoop.stepSize());
    engine.pollEvents();
    input.deliver(engine.input);
    engine.step(1);
    engine.renderFrame();
  }
}

}  // namespace app
