// JSON: a parsed value is written out and read back to the same value.
#include "FuzzSupport.h"
#include "engine/platform/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<engine::Json> parsed = engine::parseJson(fuzz::text(data, size), "fuzz.json");
  if (!parsed) return 0;
  const std::string once = engine::dumpJson(*parsed);
  const engine::Result<engine::Json> again = engine::parseJson(once, "again.json");
  if (!again || engine::dumpJson(*again) != once) __builtin_trap();
  (void)engine::dumpJson(*parsed, 2);
  return 0;
}
