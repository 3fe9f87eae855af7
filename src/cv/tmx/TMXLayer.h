#pragma once
// A tile layer: its cells' gids in rows from the top; cell (x, y), counted from 1, is at
// (y - 1) * width + x. Gid 0 is an empty cell.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cv/tmx/TMXMapLayer.h"

namespace cv {

struct TMXLayer : TMXMapLayer {
  TMXLayer() : TMXMapLayer(TYPE_TILE_LAYER) {}

  double x = 0, y = 0, opacity = 0;
  int visible = 1;
  std::vector<std::uint32_t> tiles;

  // Whether the cell lies in the layer.
  bool checkBounds(int cx, int cy) const { return cx >= 1 && cx <= width && cy >= 1 && cy <= height; }
  // The gid of a cell; none outside the layer or beyond the stored tiles.
  std::optional<std::uint32_t> getGid(int cx, int cy) const;
  // Sets the gid of a cell; outside the layer it is the assertion "index out of bounds!".
  void setGid(int cx, int cy, std::uint32_t gid);
  // The tile properties of the cell's gid (through the map), or none.
  const TMXProperties* getTileProperties(int cx, int cy) const;
  std::optional<std::string> getTileProperty(int cx, int cy, const std::string& key) const;
};

}  // namespace cv
