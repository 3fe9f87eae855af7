// The input script of headless runs: parsed, its run's frame count, and a read script queued and
// its first frames delivered into the input sensors.
#include "FuzzSupport.h"
#include "app/ScriptedRun.h"
#include "app/TouchScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<app::TouchScript> read = app::TouchScript::parse(fuzz::text(data, size), "touches.txt");
  if (!read) {
    if (read.error().empty()) __builtin_trap();
    return 0;
  }
  // The frames a run of the script without --frames takes, counted as the binary counts them.
  const std::int64_t frames = app::ScriptedRun::frameCount(std::nullopt, &*read);
  if (frames < 1 ||
      frames > std::int64_t{app::TouchScript::kLastFrameAllowed} + 1 + app::ScriptedRun::kFramesAfterScript)
    __builtin_trap();
  engine::ScriptedInput input;
  read->queueInto(input);
  engine::InputSensors sensors;
  for (int i = 0; i < 4 && input.hasPending(); ++i) input.deliver(sensors);
  return 0;
}
