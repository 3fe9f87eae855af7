// Particle emitter files: parsed, and what the emitter derives from them computed.
#include "FuzzSupport.h"
#include "engine/particles/PexDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Result<engine::PexDescription> parsed =
      engine::PexDescription::parse(fuzz::text(data, size), "emitter.pex");
  if (!parsed) return 0;
  const engine::PexDescription& pex = *parsed;
  (void)pex.blendMode();
  (void)pex.emissionCount();
  (void)pex.emissionPeriod();
  (void)pex.emissionRect();
  (void)pex.makeState();
  return 0;
}
