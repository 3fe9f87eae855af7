#pragma once
// A tile map read from a TMX file: tilesets in ascending first gid, tile layers and object
// groups (both also in allLayers, in document order) and custom properties. It knows nothing of
// drawing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cv/tmx/TMXLayer.h"
#include "cv/tmx/TMXObjectGroup.h"
#include "cv/tmx/TMXRecord.h"
#include "cv/tmx/TMXTileset.h"

namespace cv {

class Logger;

class TMXMap : public TMXRecord {
public:
  static const std::vector<std::string>& ATTRIBUTE_NAMES();

  double version = 0;
  std::string orientation;
  int width = 0, height = 0;
  double tilewidth = 0, tileheight = 0;
  std::vector<std::shared_ptr<TMXMapLayer>> allLayers;
  std::vector<std::shared_ptr<TMXLayer>> layers;
  std::vector<std::shared_ptr<TMXTileset>> tilesets;
  std::vector<std::shared_ptr<TMXObjectGroup>> objectGroups;

  void addLayer(const std::shared_ptr<TMXLayer>& layer);
  // Removing answers the position (from 1) the entry had in its list, 0 when it was not there.
  std::size_t removeLayer(const std::shared_ptr<TMXLayer>& layer);
  // Removing by position (from 1) answers the removed entry, none outside the list.
  std::shared_ptr<TMXLayer> removeLayerAt(std::size_t index);
  void addTileset(const std::shared_ptr<TMXTileset>& tileset);
  std::size_t removeTileset(const std::shared_ptr<TMXTileset>& tileset);
  std::shared_ptr<TMXTileset> removeTilesetAt(std::size_t index);
  void addObjectGroup(const std::shared_ptr<TMXObjectGroup>& group);
  std::size_t removeObjectGroup(const std::shared_ptr<TMXObjectGroup>& group);
  std::shared_ptr<TMXObjectGroup> removeObjectGroupAt(std::size_t index);

  // The first tile layer of the name as read (see TMXMapLayer::hasName), or none.
  std::shared_ptr<TMXLayer> findLayerByName(const Value& name) const;
  // The last tileset whose first gid is at most gid, or none.
  std::shared_ptr<TMXTileset> findTilesetByGid(std::uint32_t gid) const;
  // The properties of the first tileset holding a tile record for the gid's local number, or none.
  const TMXProperties* getTileProperties(std::uint32_t gid) const;
  std::optional<std::string> getTileProperty(std::uint32_t gid, const std::string& key) const;
  // Writes the six map attributes to the log between "<TMXMap>" and "</TMXMap>".
  void printDebug(Logger& logger) const;

private:
  void forget(const std::shared_ptr<TMXMapLayer>& entry);
  template <class T>
  void addEntry(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry);
  template <class T>
  std::size_t removeEntry(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& entry);
  template <class T>
  std::shared_ptr<T> removeEntryAt(std::vector<std::shared_ptr<T>>& list, std::size_t index);
};

}  // namespace cv
