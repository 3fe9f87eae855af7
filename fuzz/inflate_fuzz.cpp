// Inflating: every wrapper, under a small output bound so a hostile stream is refused, not grown.
#include "FuzzSupport.h"
#include "engine/platform/Inflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::text(data, size);
  using F = engine::Inflate::Format;
  for (const F format : {F::Auto, F::Zlib, F::Gzip, F::Raw}) {
    const engine::Result<std::string> out = engine::Inflate::inflate(bytes, format, 1u << 20);
    if (out && out->size() > (1u << 20)) __builtin_trap();
  }
  return 0;
}
