// Base64: decoding never reads past the text, and what is encoded decodes to the same bytes.
#include "FuzzSupport.h"
#include "engine/platform/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::text(data, size);
  (void)engine::Base64::decode(bytes);
  const std::optional<std::string> back = engine::Base64::decode(engine::Base64::encode(bytes));
  if (!back || *back != bytes) __builtin_trap();
  return 0;
}
