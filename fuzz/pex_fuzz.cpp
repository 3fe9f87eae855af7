// Particle emitter files: parsed, and what the emitter derives from them computed.
#include "FuzzSupport.h"
#include "engine/particles/PexDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const engine::PexDescription pex = engine::PexDescription::parse(fuzz::text(data, size), "emitter.pex", error);
  if (!error.empty()) return 0;
  (void)pex.blendMode();
  (void)pex.emissionCount();
  (void)pex.emissionPeriod();
  (void)pex.emissionRect();
  (void)pex.makeState();
  return 0;
}
