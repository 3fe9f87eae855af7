// JSON: a parsed value is written out and read back to the same value.
#include "FuzzSupport.h"
#include "engine/platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::JsonResult parsed = engine::parseJson(fuzz::text(data, size), "fuzz.json");
  if (!parsed) return 0;
  const std::string once = engine::dumpJson(*parsed.value);
  const engine::JsonResult again = engine::parseJson(once, "again.json");
  if (!again || engine::dumpJson(*again.value) != once) __builtin_trap();
  (void)engine::dumpJson(*parsed.value, 2);
  return 0;
}
