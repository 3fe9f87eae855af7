/*
 * Builds the display objects for a TMXMap and keeps them in step with later cell edits. loadMap
 * makes one camera shared by the layers, then goes through allLayers in document order: a tile
 * layer gets one MapSprite per tileset it uses, an object group one sprite per object that bears a
 * tile. Textures are requested on first need and kept on the tileset, where both kinds of layer
 * find them. loadMap has to come before scrolling, cell updates and setScene, and setScene has to
 * be called again after another loadMap because the layers are new. updateGid changes the map's
 * own data as well as the sprites.
 */
#include "cv/tmx/TMXMapView.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "cv/core/Assert.h"
#include "cv/core/Framework.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "cv/display/MapSprite.h"
#include "cv/tmx/SheetAnimsParser.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TileDeck.h"

namespace cv {

namespace {

// Tile columns and rows of a tileset image.
std::pair<int, int> gridOf(const TMXTileset& ts, const engine::Texture& tex) {
  // A row of n tiles takes n * tile + (n - 1) * spacing + 2 * margin pixels, and this solves for
  // n. With tiles of 32, spacing 2 and margin 1, an image 136 wide gives (136 - 2 + 2) / 34 = 4. A
  // partial tile at the edge is dropped, and a tile size of 0 gives no tiles instead of a division
  // by zero.
  auto fit = [&](double size, double tile) {
    return tile > 0
               ? std::max(0, static_cast<int>(std::floor((size - 2 * ts.margin + ts.spacing) / (tile + ts.spacing))))
               : 0;
  };
  return {fit(tex.width(), ts.tilewidth), fit(tex.height(), ts.tileheight)};
}

// A gid carries in its top bits how its tile is flipped: horizontally, vertically and across
// the diagonal (and, on hexagonal maps, turned by 120 degrees); the rest is the tile's id.
constexpr std::uint32_t kFlippedHorizontally = 0x80000000u;
constexpr std::uint32_t kFlippedVertically = 0x40000000u;
constexpr std::uint32_t kFlippedDiagonally = 0x20000000u;
constexpr std::uint32_t kRotatedHexagonal = 0x10000000u;
// Clearing these four bits leaves the lower 28 for the tile's id.
constexpr std::uint32_t kFlagBits = kFlippedHorizontally | kFlippedVertically | kFlippedDiagonally | kRotatedHexagonal;

// Needed before a gid is compared with first gids: 0x80000005 is tile 5 mirrored, but taken whole
// it would exceed the first gids of ordinary tilesets and resolve to the last one.
std::uint32_t tileIdOf(std::uint32_t gid) { return gid & ~kFlagBits; }

// The flags are independent and may be combined. The hexagonal turn is left out, as loadMap
// refuses maps that name an orientation other than orthogonal.
unsigned flipsOf(std::uint32_t gid) {
  unsigned flips = 0;
  if (gid & kFlippedHorizontally) flips |= engine::TileDeck::FlipHorizontal;
  if (gid & kFlippedVertically) flips |= engine::TileDeck::FlipVertical;
  if (gid & kFlippedDiagonally) flips |= engine::TileDeck::FlipDiagonal;
  return flips;
}

// The tile number of a gid (flags and all) in the tileset, 0 when it belongs to no tile of it.
int tileNumber(const TMXTileset& ts, std::uint32_t gid, int tileCount) {
  const std::uint32_t id = tileIdOf(gid);
  std::int64_t n = ts.getTileIndexByGid(id);
  // Numbers run from 1, which leaves 0 free to mean no tile. On a sheet of 4 by 2 tiles the valid
  // range is 1 to 8, so a number of 9 gives 0.
  return id != 0 && n >= 1 && n <= tileCount ? static_cast<int>(n) : 0;
}

}  // namespace

TMXMapView::TMXMapView(Framework& framework, std::string resourceDirectory)
    : framework_(&framework), resourceDirectory_(std::move(resourceDirectory)) {}

TMXMapView::~TMXMapView() = default;

// Needs camera_ to be set already. Each layer goes into mapLayers_ whichever kind it serves, so
// setScene can reach them all through one list.
std::shared_ptr<Layer> TMXMapView::newLayer() {
  auto layer = Layer::create(*framework_);
  layer->setOffset(-1, 1);  // map pixels run from the view's top-left corner
  layer->engineLayer()->setCamera(camera_);
  mapLayers_.push_back(layer);
  return layer;
}

engine::Result<> TMXMapView::loadMap(std::shared_ptr<TMXMap> tmxMap) {
  require(tmxMap != nullptr, "loadMap needs a map");
  // Cells are laid out on a square grid; a map of another orientation would be drawn wrongly.
  if (!tmxMap->orientation.empty() && tmxMap->orientation != "orthogonal") {
    return engine::fail("a map of orientation \"" + tmxMap->orientation +
                        "\" cannot be drawn: only orthogonal maps are shown");
  }
  // The checks above come first, so a refused map leaves the present one in place. A failure
  // further down does not: the view then holds the new map with the layers built before the error.
  tmxMap_ = std::move(tmxMap);
  camera_ = engine::Camera::create(1, -1);
  mapLayers_.clear();
  layers_.clear();
  objectLayers_.clear();
  for (const auto& entry : tmxMap_->allLayers) {
    engine::Result<> built;
    if (auto tiles = std::dynamic_pointer_cast<TMXLayer>(entry)) {
      // A hidden layer gets no view at all, so findLayerByName and updateGid do not find it by
      // name. A missing "visible" property compares unequal to "false" and leaves the layer shown.
      if (tiles->visible != 0 && tiles->getProperty("visible") != "false") built = createDisplayLayer(tiles);
    } else if (auto group = std::dynamic_pointer_cast<TMXObjectGroup>(entry)) {
      built = createDisplayObjectLayer(group);
    }
    if (!built) return built;
  }
  return {};
}

void TMXMapView::setScene(const std::shared_ptr<Group>& scene) {
  for (const auto& layer : mapLayers_) layer->setScene(scene);
}

// There are three outcomes to tell apart: a texture, a failure, and a success holding null when
// the tileset names no image. A caller has to test the result and then the pointer.
engine::Result<std::shared_ptr<engine::Texture>> TMXMapView::loadTexture(TMXTileset& tileset) {
  if (tileset.texture || tileset.image.source.empty()) return tileset.texture;
  // A map names its images relative to itself and may climb out of its own folder, but never
  // out of the folder the resources are read from.
  const std::filesystem::path source(tileset.image.source);
  const std::filesystem::path root = std::filesystem::path(resourceDirectory_).lexically_normal();
  const std::filesystem::path path =
      std::filesystem::path(resourceDirectory_ + tileset.image.source).lexically_normal();
  auto climbs = [](const std::filesystem::path& p) { return !p.empty() && *p.begin() == ".."; };
  const bool outside =
      source.has_root_path() || (root.is_absolute() ? climbs(path.lexically_relative(root)) : climbs(path));
  if (outside) {
    return engine::fail("tileset \"" + tileset.name + "\": image \"" + tileset.image.source +
                        "\" lies outside the resource folder");
  }
  // generic_string writes the path with forward slashes on each platform, so the request does not
  // depend on the local separator.
  engine::Result<std::shared_ptr<engine::Texture>> texture = framework_->textureManager.request(path.generic_string());
  if (!texture) return engine::fail(texture.error());
  // Stored only on success, so a failed request is tried again the next time the tileset is
  // needed.
  tileset.texture = *texture;
  return tileset.texture;
}

engine::Result<> TMXMapView::createDisplayLayer(const std::shared_ptr<TMXLayer>& mapLayer) {
  // The tilesets the layer uses, each once, in the order of their first cell.
  std::vector<std::shared_ptr<TMXTileset>> used;
  for (std::uint32_t gid : mapLayer->tiles) {
    if (tileIdOf(gid) == 0) continue;
    // A gid that no tileset covers is passed over here, and its cell stays empty.
    auto ts = tmxMap_->findTilesetByGid(tileIdOf(gid));
    if (ts && std::find(used.begin(), used.end(), ts) == used.end()) used.push_back(ts);
  }
  TileLayerView view{newLayer(), mapLayer, {}};
  for (const auto& ts : used) {
    engine::Result<std::shared_ptr<engine::Texture>> texture = loadTexture(*ts);
    if (!texture) return engine::fail(texture.error());
    // A tileset without an image gets no renderer, so its cells show nothing and the layer still
    // loads.
    if (*texture) view.tilesetRenderers.push_back(createDisplayLayerRenderer(view, ts));
  }
  layers_.push_back(std::move(view));
  return {};
}

// The tileset's texture must be loaded before this is called, since the grid is worked out from
// its size.
TMXMapView::Renderer TMXMapView::createDisplayLayerRenderer(const TileLayerView& view,
                                                            const std::shared_ptr<TMXTileset>& ts) {
  auto [cols, rows] = gridOf(*ts, *ts->texture);
  auto sprite = MapSprite::create(*framework_);
  sprite->setTexture(ts->texture);
  sprite->setLayer(view.layer);
  // The sprite's grid takes the size of the map, while the loop below runs over the size of the
  // layer.
  sprite->setMapSize(tmxMap_->width, tmxMap_->height, ts->tilewidth, ts->tileheight);
  sprite->setMapSheets(ts->tilewidth, ts->tileheight, cols, rows, ts->spacing, ts->margin);
  const TMXLayer& ml = *view.mapLayer;
  for (int y = 1; y <= ml.height; ++y) {
    for (int x = 1; x <= ml.width; ++x) {
      const std::uint32_t gid = ml.getGid(x, y).value_or(0);
      // Every cell of the layer is written, with 0 where this tileset has no tile. The renderers
      // of a layer lie over each other, and each leaves the cells of the others empty.
      sprite->setTile(x, y, tileNumber(*ts, gid, cols * rows), flipsOf(gid));
    }
  }
  return {sprite, ts};
}

engine::Result<> TMXMapView::createDisplayObjectLayer(const std::shared_ptr<TMXObjectGroup>& group) {
  ObjectLayerView view{newLayer(), group, {}};
  for (const auto& object : group->objects) {
    // Plain shapes have no gid and get no sprite, so findObjectByName does not find them.
    if (!object->gid || tileIdOf(*object->gid) == 0) continue;
    engine::Result<std::shared_ptr<TMXObjectSprite>> sprite = createDisplayObject(object);
    if (!sprite) return engine::fail(sprite.error());
    if (!*sprite) continue;
    (*sprite)->setLayer(view.layer);
    view.objects.push_back(*sprite);
  }
  objectLayers_.push_back(std::move(view));
  return {};
}

// The object must have a gid, as createDisplayObjectLayer has checked.
engine::Result<> TMXMapView::setUpObjectSprite(TMXObjectSprite& sprite, const std::shared_ptr<TMXObject>& object) {
  auto ts = tmxMap_->findTilesetByGid(tileIdOf(*object->gid));
  // Set before the early returns, so that a sprite left without a picture can still be found by
  // name.
  sprite.mapObject = object;
  if (!ts) return {};
  engine::Result<std::shared_ptr<engine::Texture>> texture = loadTexture(*ts);
  if (!texture) return engine::fail(texture.error());
  if (!*texture) return {};
  auto [cols, rows] = gridOf(*ts, *ts->texture);
  sprite.setTexture(ts->texture);
  sprite.setTiledSheets(ts->tilewidth, ts->tileheight, cols, rows, ts->spacing, ts->margin);
  sprite.setIndex(tileNumber(*ts, *object->gid, cols * rows));
  sprite.setLeft(object->x);
  // For an object with a tile, TMX gives y as the bottom edge. With y 96 and a tile 32 high the
  // top is 64. The sheet and index are set first because the height is read from the sprite.
  sprite.setTop(object->y - sprite.getHeight());
  // An object's tile is mirrored about its centre, so its edges stay where the map puts them.
  if (*object->gid & kFlippedHorizontally) sprite.flipHorizontal();
  if (*object->gid & kFlippedVertically) sprite.flipVertical();
  return {};
}

// createDisplayObject calls this after setSheetAnims, so that the animation named by "playAnim" is
// already known to the sprite. Only the exact text "false" hides it.
void TMXMapView::applyObjectProperties(TMXObjectSprite& sprite, const TMXObject& object) {
  if (auto anim = object.getProperty("playAnim")) sprite.playAnim(*anim);
  sprite.setVisible(object.getProperty("visible") != "false");
}

engine::Result<std::shared_ptr<TMXObjectSprite>> TMXMapView::createDisplayObject(
    const std::shared_ptr<TMXObject>& object) {
  // Starts with an empty sheet definition; setUpObjectSprite supplies the real one once the
  // tileset is known.
  auto sprite = DisplayObject::make<TMXObjectSprite>(*framework_, SpriteSheetDef{});
  if (engine::Result<> set = setUpObjectSprite(*sprite, object); !set) return engine::fail(set.error());
  if (auto anims = object->getProperty("sheetAnims")) {
    const auto parsed = SheetAnimsParser::parse(*anims);
    if (parsed) {
      sprite->setSheetAnims(*parsed);
    } else {
      // Animation text that does not parse costs the object only its animations, whereas a texture
      // that fails to load ends loadMap.
      framework_->logger.warn("TMXMapView", "object \"" + object->name + "\": " + parsed.error());
    }
  }
  applyObjectProperties(*sprite, *object);
  return sprite;
}

// Gives the size of the whole map in pixels, not of the visible part: 40 by 30 cells of 32 by 32
// make 1280 by 960. Without a map it is 0 by 0.
engine::Vec2 TMXMapView::getViewSize() const {
  if (!tmxMap_) return {0, 0};
  return {tmxMap_->width * tmxMap_->tilewidth, tmxMap_->height * tmxMap_->tileheight};
}

void TMXMapView::scrollCamera(double x, double y) {
  // The visible size is read from the first shown tile layer, so a map with object groups alone
  // cannot be scrolled.
  require(!layers_.empty(), "scrolling needs a shown tile layer");
  engine::Vec2 size = getViewSize();
  const Layer& first = *layers_.front().layer;
  double maxX = size.x - first.getViewWidth().value_or(0);
  double maxY = size.y - first.getViewHeight().value_or(0);
  // A map 1280 wide in a view 480 wide lets x run from 0 to 800, so a request for 900 ends at 800.
  x = std::min(std::max(x, 0.0), maxX);
  y = std::min(std::max(y, 0.0), maxY);
  camera_->setLoc(x, y, 0);
}

void TMXMapView::scrollCameraToCenter(double x, double y) {
  require(!layers_.empty(), "scrolling needs a shown tile layer");
  const Layer& first = *layers_.front().layer;
  // scrollCamera does the limiting: in a view 480 wide, centring on 500 asks for 260, while
  // centring on 100 asks for -140 and is raised to 0.
  scrollCamera(x - first.getViewWidth().value_or(0) / 2, y - first.getViewHeight().value_or(0) / 2);
}

std::shared_ptr<TMXObjectSprite> TMXMapView::findObjectByName(const std::string& name) const {
  for (const auto& view : objectLayers_) {
    for (const auto& sprite : view.objects) {
      if (sprite->mapObject && sprite->mapObject->name == name) return sprite;
    }
  }
  return nullptr;
}

std::vector<std::shared_ptr<TMXObjectSprite>> TMXMapView::findObjectsByName(const std::string& name) const {
  std::vector<std::shared_ptr<TMXObjectSprite>> out;
  for (const auto& view : objectLayers_) {
    for (const auto& sprite : view.objects) {
      if (sprite->mapObject && sprite->mapObject->name == name) out.push_back(sprite);
    }
  }
  return out;
}

// The pointer leads into layers_ and is no longer valid once loadMap has cleared that list.
TMXMapView::TileLayerView* TMXMapView::findLayerByName(const Value& name) {
  for (auto& view : layers_) {
    if (view.mapLayer->hasName(name)) return &view;
  }
  return nullptr;
}

// Tilesets are compared by address, not by name. The pointer becomes invalid when a renderer is
// added to the layer.
const TMXMapView::Renderer* TMXMapView::findLayerRendererByTileset(const TileLayerView& layer,
                                                                   const TMXTileset& tileset) {
  for (const auto& r : layer.tilesetRenderers) {
    if (r.tileset.get() == &tileset) return &r;
  }
  return nullptr;
}

// The answer false means that no shown tile layer bears the name, and nothing has been changed
// then.
bool TMXMapView::updateGid(const Value& layerName, int x, int y, std::uint32_t gid) {
  TileLayerView* view = findLayerByName(layerName);
  if (!view) return false;
  updateGid(*view, x, y, gid);
  return true;
}

void TMXMapView::updateGid(TileLayerView& layer, int x, int y, std::uint32_t gid) {
  // The map's data is changed first, because a renderer created at the end fills itself from it
  // and so picks up this cell too.
  layer.mapLayer->setGid(x, y, gid);
  auto ts = tileIdOf(gid) == 0 ? nullptr : tmxMap_->findTilesetByGid(tileIdOf(gid));
  // All renderers are visited, not just the one that gains the tile: if the cell held a tile of
  // another tileset, that one has to be set to 0 or both would show. An id of 0 leaves ts null,
  // which matches no renderer and so clears the cell in each.
  for (auto& r : layer.tilesetRenderers) {
    auto [cols, rows] = gridOf(*r.tileset, *r.tileset->texture);
    r.sprite->setTile(x, y, r.tileset == ts ? tileNumber(*ts, gid, cols * rows) : 0,
                      r.tileset == ts ? flipsOf(gid) : 0);
  }
  // Nothing is left to do for an erased cell or for a tileset that already has its renderer, which
  // the loop has updated.
  if (!ts || findLayerRendererByTileset(layer, *ts)) return;
  if (loadTexture(*ts)) layer.tilesetRenderers.push_back(createDisplayLayerRenderer(layer, ts));
}

}  // namespace cv
