// Tile maps, and the sprite animation lists their properties carry.
#include "FuzzSupport.h"
#include "cv/tmx/SheetAnimsParser.h"
#include "cv/tmx/TMXMapLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::text(data, size);
  const cv::TMXMapLoader loader;
  (void)loader.loadString(text, "map.tmx");
  (void)cv::SheetAnimsParser::parse(text);
  return 0;
}
