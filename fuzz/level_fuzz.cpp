// The level file: any text is either a complete level list or refused with a reason.
#include "FuzzSupport.h"
#include "game/level/DesignLevelHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = game::DesignLevelHelper::parse(fuzz::text(data, size), "design-levels.json");
  if (!read && read.error().empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
