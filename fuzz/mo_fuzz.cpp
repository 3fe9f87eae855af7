// Message catalogues: bad bytes read as an empty catalogue; a read one answers every lookup.
#include "FuzzSupport.h"
#include "engine/platform/MoCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::MoCatalog catalog = engine::MoCatalog::fromBytes(fuzz::text(data, size));
  (void)catalog.header();
  (void)catalog.translate("");
  (void)catalog.translate("Play");
  (void)catalog.find(fuzz::text(data, size < 16 ? size : 16));
  return 0;
}
