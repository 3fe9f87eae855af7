// The input script of headless runs: parsed, and a read script queued into the input sensors.
#include "FuzzSupport.h"
#include "app/TouchScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<app::TouchScript> read = app::TouchScript::parse(fuzz::text(data, size), "touches.txt");
  if (!read) {
    if (read.error().empty()) __builtin_trap();
    return 0;
  }
  (void)read->lastFrame();
  engine::ScriptedInput input;
  read->queueInto(input);
  return 0;
}
