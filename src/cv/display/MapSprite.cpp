/*
 * Draws a tile map by forwarding to one engine deck that holds both the cut tiles and the cells.
 * Tiles come from pixel rectangles, which are turned into texture fractions with the size of the
 * current texture, so a texture has to be set before they are cut. Cells are then filled by row or
 * one at a time, with columns and rows counted from 1. Calls by name go through a setter table
 * that unpacks loose argument lists into the typed methods.
 */
#include "cv/display/MapSprite.h"

#include "cv/core/Assert.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TileDeck.h"

namespace cv {

MapSprite::~MapSprite() = default;

std::shared_ptr<MapSprite> MapSprite::create(Framework& framework, const MapSpriteDef& def) {
  return make<MapSprite>(framework, def);
}

std::shared_ptr<MapSprite> MapSprite::create(Framework& framework, const std::string& path) {
  return create(framework, MapSpriteDef{path});
}

// The grid is created before the texture source is set because applyTexture writes straight to it.
void MapSprite::init(const MapSpriteDef& def) {
  DisplayObject::init();
  grid_ = engine::TileDeck::create();
  setDeck(grid_);
  setTextureSource(def.texture);
}

void MapSprite::applyTexture(const std::shared_ptr<engine::Texture>& texture) { grid_->setTexture(texture); }

void MapSprite::setMapSize(int mapWidth, int mapHeight, double tileWidth, double tileHeight) {
  grid_->setSize(mapWidth, mapHeight, tileWidth, tileHeight);
}

// Spacing lies between neighbouring tiles and margin before the first one. With tiles 32 wide,
// spacing 2 and margin 1, the second column starts at 1 * 34 + 1 = 35.
void MapSprite::setMapSheets(double tileWidth, double tileHeight, int tileX, int tileY, double spacing, double margin) {
  require(getTexture() != nullptr, "texture nil value!");
  std::vector<Sheet> sheets;
  // Rows are the outer loop, so tile numbers run along a row first: with tileX = 4, the tile at x
  // = 2, y = 3 is number 10.
  for (int y = 1; y <= tileY; ++y)
    for (int x = 1; x <= tileX; ++x)
      sheets.push_back(
          {(x - 1) * (tileWidth + spacing) + margin, (y - 1) * (tileHeight + spacing) + margin, tileWidth, tileHeight});
  setSheets(sheets);
}

void MapSprite::setSheets(const std::vector<Sheet>& sheets) {
  const auto& tex = getTexture();
  require(tex != nullptr, "texture nil value!");
  const double tw = tex->width(), th = tex->height();
  std::vector<engine::Rect> uv;
  // A sheet at x = 64, 32 wide, on a texture 256 wide spans 0.25 to 0.375. These fractions are
  // fixed here, so after changing to a texture of another size the sheets must be set again to
  // keep their pixel rectangles.
  for (const Sheet& s : sheets) uv.push_back({s.x / tw, s.y / th, (s.x + s.width) / tw, (s.y + s.height) / th});
  grid_->setTiles(std::move(uv));
  sheets_ = sheets;
}

void MapSprite::setRows(const std::vector<std::vector<int>>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) setRow(static_cast<int>(i) + 1, rows[i]);
}

// Cells beyond the end of the list keep their value, and an empty list changes nothing.
void MapSprite::setRow(int row, const std::vector<int>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) grid_->setCell(static_cast<int>(i) + 1, row, values[i]);
}

void MapSprite::setTile(int x, int y, int value, unsigned flips) { grid_->setCell(x, y, value, flips); }

int MapSprite::getTile(int x, int y) const { return grid_->cell(x, y); }

void MapSprite::setRepeat(bool repeatX, bool repeatY) { grid_->setRepeat(repeatX, repeatY); }

namespace {
// A missing number reads as 0, and the cast drops the fraction, so 2.9 becomes 2.
int intAt(std::span<const Value> a, std::size_t i) { return static_cast<int>(optNumber(a, i).value_or(0)); }
double numAt(std::span<const Value> a, std::size_t i) { return optNumber(a, i).value_or(0); }
std::vector<int> intsOf(std::span<const Value> a) {
  std::vector<int> out;
  for (const Value& v : a) out.push_back(static_cast<int>(v.asNumber()));
  return out;
}
std::vector<int> intsOf(const Value& list) {
  const auto& l = list.asList();
  return intsOf(std::span<const Value>(l.data(), l.size()));
}

const SetterTable<MapSprite>& mapSpriteSetters() {
  using Args = std::span<const Value>;
  static const SetterTable<MapSprite> table = [] {
    SetterTable<MapSprite> t;
    t.add("setMapSize", [](MapSprite& o, Args a) { o.setMapSize(intAt(a, 0), intAt(a, 1), numAt(a, 2), numAt(a, 3)); });
    t.add("setMapSheets", [](MapSprite& o, Args a) {
      o.setMapSheets(numAt(a, 0), numAt(a, 1), intAt(a, 2), intAt(a, 3), numAt(a, 4), numAt(a, 5));
    });
    t.add("setSheets", [](MapSprite& o, Args a) {
      // Each rectangle is a list (x, y, width, height); a list of them arrives spread.
      std::vector<MapSprite::Sheet> sheets;
      for (const Value& v : a) {
        const auto& r = v.asList();
        const Args s(r.data(), r.size());
        sheets.push_back({numAt(s, 0), numAt(s, 1), numAt(s, 2), numAt(s, 3)});
      }
      o.setSheets(sheets);
    });
    t.add("setRows", [](MapSprite& o, Args a) {
      std::vector<std::vector<int>> rows;
      for (const Value& v : a) rows.push_back(intsOf(v));
      o.setRows(rows);
    });
    t.add("setRow", [](MapSprite& o, Args a) {
      // The first argument is the row and the rest are its cells: (3, 5, 6) puts tiles 5 and 6 in
      // columns 1 and 2 of row 3.
      o.setRow(intAt(a, 0), a.size() > 1 ? intsOf(a.subspan(1)) : std::vector<int>{});
    });
    t.add("setTile", [](MapSprite& o, Args a) { o.setTile(intAt(a, 0), intAt(a, 1), intAt(a, 2)); });
    t.add("setRepeat", [](MapSprite& o, Args a) {
      // A single argument sets both axes.
      o.setRepeat(argAt(a, 0).asBool(), a.size() > 1 ? argAt(a, 1).asBool() : argAt(a, 0).asBool());
    });
    return t;
  }();
  return table;
}
}  // namespace

// The first handler that knows the name ends the search: texture setters, then this class's table,
// then the base class.
bool MapSprite::callSetter(const std::string& name, std::span<const Value> args) {
  if (callTextureSetter(name, args)) return true;
  return mapSpriteSetters().call(*this, name, args) || DisplayObject::callSetter(name, args);
}

}  // namespace cv
