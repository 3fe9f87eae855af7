/*
 * Gives access to a layer's gids by cell and passes property lookups on to the owning map. Reads
 * outside the layer answer nothing, while writes there are an assertion failure.
 */
#include "cv/tmx/TMXLayer.h"

#include "cv/core/Assert.h"
#include "cv/tmx/TMXMap.h"

namespace cv {

std::optional<std::uint32_t> TMXLayer::getGid(int cx, int cy) const {
  if (!checkBounds(cx, cy)) return std::nullopt;
  // The vector counts from 0: with width 10, cell (3, 2) is at 1 * 10 + 2 = 12. The bounds check
  // comes first, so neither subtraction can go negative before its cast.
  std::size_t i = static_cast<std::size_t>(cy - 1) * static_cast<std::size_t>(width) + static_cast<std::size_t>(cx - 1);
  if (i >= tiles.size()) return std::nullopt;
  return tiles[i];
}

void TMXLayer::setGid(int cx, int cy, std::uint32_t gid) {
  require(checkBounds(cx, cy), "index out of bounds!");
  std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Fills a short tile list with empty cells, so that the index below exists.
  if (tiles.size() < cells) tiles.resize(cells, 0);
  tiles[static_cast<std::size_t>(cy - 1) * static_cast<std::size_t>(width) + static_cast<std::size_t>(cx - 1)] = gid;
}

const TMXProperties* TMXLayer::getTileProperties(int cx, int cy) const {
  auto gid = getGid(cx, cy);
  if (!gid || !tmxMap) return nullptr;
  return tmxMap->getTileProperties(*gid);
}

std::optional<std::string> TMXLayer::getTileProperty(int cx, int cy, const std::string& key) const {
  auto gid = getGid(cx, cy);
  if (!gid || !tmxMap) return std::nullopt;
  return tmxMap->getTileProperty(*gid, key);
}

}  // namespace cv
