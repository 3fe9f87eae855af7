#pragma once
// A grid of tiles cut from one texture: the deck's numbered tiles (texture rectangles) and the
// grid's cells, each naming the tile drawn there (0 for none), with optional repeat. A new
// texture changes neither the grid nor the tiles; only setMapSheets and setSheets cut tiles.
//
// Parameter keys: texture, mapSize, mapSheets, sheets, rows, row, tile, repeat.
#include <memory>
#include <vector>

#include "cv/display/DisplayObject.h"
#include "cv/display/TextureDrawable.h"

namespace engine {
class TileDeck;
}

namespace cv {

// What a map sprite is made with.
struct MapSpriteDef {
  // The texture shown (none: none yet).
  TextureSource texture;
};

class MapSprite : public DisplayObject, public TextureDrawable {
public:
  // One tile's rectangle in texture pixels.
  struct Sheet {
    double x = 0, y = 0, width = 0, height = 0;
  };

  explicit MapSprite(Framework& framework) : DisplayObject(framework) {}
  ~MapSprite() override;
  // A map sprite of the definition (its texture, when given, sizes a resizable object).
  static std::shared_ptr<MapSprite> create(Framework& framework, const MapSpriteDef& def = {});
  // A map sprite of the texture at the path.
  static std::shared_ptr<MapSprite> create(Framework& framework, const std::string& path);
  void init(const MapSpriteDef& def);

  // The grid size in cells and the cell size; every cell becomes 0.
  void setMapSize(int mapWidth, int mapHeight, double tileWidth, double tileHeight);
  // Cuts the texture into tileX by tileY tiles, row by row from the top-left, numbered from 1;
  // needs a texture.
  void setMapSheets(double tileWidth, double tileHeight, int tileX, int tileY, double spacing = 0, double margin = 0);
  // One tile per rectangle, numbered from 1 in list order; needs a texture.
  void setSheets(const std::vector<Sheet>& sheets);
  // The tiles' rectangles in texture pixels, in number order.
  const std::vector<Sheet>& getSheets() const { return sheets_; }
  // Row i (from 1) of the grid from the i-th list.
  void setRows(const std::vector<std::vector<int>>& rows);
  // One row (from 1) of the grid.
  void setRow(int row, const std::vector<int>& values);
  // One cell (from 1), and how its tile is flipped (engine::TileDeck::Flip values).
  void setTile(int x, int y, int value, unsigned flips = 0);
  // The tile number of a cell (from 1).
  int getTile(int x, int y) const;
  void setRepeat(bool repeatX, bool repeatY);

  // The tile grid drawn.
  const std::shared_ptr<engine::TileDeck>& grid() const { return grid_; }

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  void applyTexture(const std::shared_ptr<engine::Texture>& texture) override;
  DisplayObject& textureOwner() override { return *this; }

private:
  std::shared_ptr<engine::TileDeck> grid_;
  std::vector<Sheet> sheets_;
};

}  // namespace cv
