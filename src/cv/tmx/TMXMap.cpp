/*
 * Keeps a map's layers, object groups and tilesets and answers lookups by name or gid. A layer or
 * group sits both in its own list and in allLayers, so adding and removing go through shared
 * helpers that change the two together. Tilesets have a single list. Positions given to or
 * returned by the removal methods count from 1, which leaves 0 free to mean that nothing was
 * removed.
 */
#include "cv/tmx/TMXMap.h"

#include <algorithm>

#include "cv/util/Logger.h"

namespace cv {

namespace {

template <class T>
std::size_t removeFrom(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
  auto it = std::find(list.begin(), list.end(), entry);
  if (it == list.end()) return 0;
  // The position is taken before the erase, which invalidates the iterator.
  std::size_t pos = static_cast<std::size_t>(it - list.begin()) + 1;
  list.erase(it);
  return pos;
}

template <class T>
std::shared_ptr<T> removeAt(std::vector<std::shared_ptr<T>>& list, std::size_t index) {
  // Index 0 and indexes past the end remove nothing and answer null; the test also keeps index - 1
  // from wrapping around.
  if (index < 1 || index > list.size()) return nullptr;
  auto entry = list[index - 1];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index - 1));
  return entry;
}

}  // namespace

const std::vector<std::string>& TMXMap::ATTRIBUTE_NAMES() {
  static const std::vector<std::string> names{"version", "orientation", "width", "height", "tilewidth", "tileheight"};
  return names;
}

void TMXMap::forget(const std::shared_ptr<TMXMapLayer>& entry) { removeFrom(allLayers, entry); }

// Tile layers and object groups are each kept in their own list and, in document order, in
// allLayers.
template <class T>
void TMXMap::addEntry(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
  // The entry points back to this map, which is how a layer reaches the tile properties of its
  // gids.
  entry->tmxMap = this;
  list.push_back(entry);
  allLayers.push_back(entry);
}

template <class T>
std::size_t TMXMap::removeEntry(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry) {
  // Removes the entry from allLayers as well, or it would still appear there after leaving its own
  // list.
  forget(entry);
  return removeFrom(list, entry);
}

template <class T>
std::shared_ptr<T> TMXMap::removeEntryAt(std::vector<std::shared_ptr<T>>& list, std::size_t index) {
  // The copy returned here keeps the entry alive after its list lets go of it, so it can still be
  // looked up in allLayers.
  auto entry = removeAt(list, index);
  if (entry) forget(entry);
  return entry;
}

void TMXMap::addLayer(const std::shared_ptr<TMXLayer>& layer) { addEntry(layers, layer); }
std::size_t TMXMap::removeLayer(const std::shared_ptr<TMXLayer>& layer) { return removeEntry(layers, layer); }
std::shared_ptr<TMXLayer> TMXMap::removeLayerAt(std::size_t index) { return removeEntryAt(layers, index); }

void TMXMap::addObjectGroup(const std::shared_ptr<TMXObjectGroup>& group) { addEntry(objectGroups, group); }
std::size_t TMXMap::removeObjectGroup(const std::shared_ptr<TMXObjectGroup>& group) {
  return removeEntry(objectGroups, group);
}
std::shared_ptr<TMXObjectGroup> TMXMap::removeObjectGroupAt(std::size_t index) {
  return removeEntryAt(objectGroups, index);
}

void TMXMap::addTileset(const std::shared_ptr<TMXTileset>& tileset) {
  tileset->tmxMap = this;
  tilesets.push_back(tileset);
}

std::size_t TMXMap::removeTileset(const std::shared_ptr<TMXTileset>& tileset) { return removeFrom(tilesets, tileset); }

std::shared_ptr<TMXTileset> TMXMap::removeTilesetAt(std::size_t index) { return removeAt(tilesets, index); }

// Searches the tile layers only and answers the first match, so an object group of the same name
// is not found.
std::shared_ptr<TMXLayer> TMXMap::findLayerByName(const Value& name) const {
  for (const auto& layer : layers) {
    if (layer->hasName(name)) return layer;
  }
  return nullptr;
}

std::shared_ptr<TMXTileset> TMXMap::findTilesetByGid(std::uint32_t gid) const {
  std::shared_ptr<TMXTileset> found;
  for (const auto& tileset : tilesets) {
    // The last match wins, which relies on the tilesets being in ascending order of firstgid: with
    // 1 and 101, gid 150 matches both and gets the second, while gid 50 gets the first.
    if (tileset->firstgid <= gid) found = tileset;
  }
  return found;
}

// Tries the tilesets in list order until one has an entry for the tile. The answer points into
// that tileset's own table, so it is valid only as long as the entry stays there.
const TMXProperties* TMXMap::getTileProperties(std::uint32_t gid) const {
  for (const auto& tileset : tilesets) {
    std::int64_t local = tileset->getTileIndexByGid(gid);
    // A number below 1 means the gid is not in this tileset; skipping it also keeps a negative
    // value out of the unsigned cast below.
    if (local < 1) continue;
    auto it = tileset->tiles.find(static_cast<std::uint32_t>(local));
    if (it != tileset->tiles.end()) return &it->second.properties;
  }
  return nullptr;
}

// Answers none both for a tile without properties and for a missing key; a key with an empty value
// still answers that empty text. The text is a copy, independent of the map.
std::optional<std::string> TMXMap::getTileProperty(std::uint32_t gid, const std::string& key) const {
  const TMXProperties* props = getTileProperties(gid);
  if (!props) return std::nullopt;
  auto it = props->find(key);
  if (it == props->end()) return std::nullopt;
  return it->second;
}

void TMXMap::printDebug(Logger& logger) const {
  logger.debug("<TMXMap>");
  for (const auto& name : ATTRIBUTE_NAMES()) {
    const Value& v = attribute(name);
    // An attribute that was not set prints as nothing after the equals sign; the test for a string
    // comes before the fallback that reads a number.
    std::string text = v.isNone() ? "" : v.isString() ? v.asString() : Logger::toText(v.asNumber());
    logger.debug(name + " = " + text);
  }
  logger.debug("</TMXMap>");
}

}  // namespace cv
