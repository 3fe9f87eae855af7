// The input script of headless runs: parsed, and a read script queued into the input sensors.
#include "FuzzSupport.h"
#include "app/TouchScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const app::TouchScriptResult read = app::TouchScript::parse(fuzz::text(data, size), "touches.txt");
  if (!read) {
    if (read.error.empty()) __builtin_trap();
    return 0;
  }
  (void)read.script.lastFrame();
  engine::ScriptedInput input;
  read.script.queueInto(input);
  return 0;
}
