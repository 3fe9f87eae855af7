// Image files: checked, then decoded; a decoded image holds exactly its pixels.
#include "FuzzSupport.h"
#include "engine/gfx/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::text(data, size);
  (void)engine::ImageFile::inspect(bytes);
  const auto image = engine::ImageFile::decode(bytes, "image.png");
  if (image && image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4) __builtin_trap();
  return 0;
}
