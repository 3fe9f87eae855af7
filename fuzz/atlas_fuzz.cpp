// Atlas descriptions: parsed, and every frame asked for its corners and geometry.
#include "FuzzSupport.h"
#include "game/atlas/AtlasDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto atlas = game::AtlasDescription::parse(std::string(fuzz::text(data, size)), "atlas.json");
  if (!atlas) {
    if (atlas.error().empty()) __builtin_trap();
    return 0;
  }
  for (const game::AtlasFrame& frame : atlas->frames) {
    (void)frame.shownQuad();
    (void)frame.geometry();
    (void)atlas->find(frame.name);
  }
  return 0;
}
