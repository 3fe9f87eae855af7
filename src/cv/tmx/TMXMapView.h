#pragma once
// Shows a tile map: one display layer per shown tile layer, drawn by one tile-grid sprite per
// tileset the layer uses, and one display layer per object group holding a sprite for each
// object that shows a tile. The layers share one camera, which scrolls within the map; the map's
// origin is the top-left corner of the view. Single cells can be changed after loading.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cv/event/EventDispatcher.h"
#include "cv/tmx/TMXMap.h"
#include "cv/tmx/TMXObjectSprite.h"
#include "engine/core/Result.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace cv {

class Framework;
class Group;
class Layer;
class MapSprite;

class TMXMapView : public EventDispatcher {
public:
  // The map sprite drawing one tileset on a tile layer.
  struct Renderer {
    std::shared_ptr<MapSprite> sprite;
    std::shared_ptr<TMXTileset> tileset;
  };
  // The display layer of a shown tile layer.
  struct TileLayerView {
    std::shared_ptr<Layer> layer;
    std::shared_ptr<TMXLayer> mapLayer;
    std::vector<Renderer> tilesetRenderers;
  };
  // The display layer of an object group.
  struct ObjectLayerView {
    std::shared_ptr<Layer> layer;
    std::shared_ptr<TMXObjectGroup> group;
    std::vector<std::shared_ptr<TMXObjectSprite>> objects;
  };

  // Tileset image paths are resourceDirectory followed by the image's source.
  explicit TMXMapView(Framework& framework, std::string resourceDirectory = "");
  ~TMXMapView() override;

  // Keeps the map, makes the shared camera and builds the display layers. Fails, naming what is
  // wrong, for a tileset image that is missing, cannot be read or lies outside the resource
  // folder, and for a map whose orientation is not orthogonal (which is not kept). A cell's gid
  // may carry the format's flip flags: its tile is drawn flipped as they say.
  virtual engine::Result<> loadMap(std::shared_ptr<TMXMap> tmxMap);
  // Adds every display layer to the scene in map order.
  void setScene(const std::shared_ptr<Group>& scene);

  // Moves the camera's top-left corner to (x, y), kept within the map (needs a shown tile layer).
  void scrollCamera(double x, double y);
  // Brings (x, y) to the centre of the view, kept within the map.
  void scrollCameraToCenter(double x, double y);
  // The map's size in pixels; (0, 0) before a map is loaded.
  engine::Vec2 getViewSize() const;

  std::shared_ptr<TMXObjectSprite> findObjectByName(const std::string& name) const;
  std::vector<std::shared_ptr<TMXObjectSprite>> findObjectsByName(const std::string& name) const;
  // The first shown tile layer of the name as read (see TMXMapLayer::hasName), or none.
  TileLayerView* findLayerByName(const Value& name);
  // The renderer of the tileset on the layer, or none.
  static const Renderer* findLayerRendererByTileset(const TileLayerView& layer, const TMXTileset& tileset);

  // Changes one cell of a shown tile layer (outside the layer the assertion "index out of
  // bounds!"); a name of no shown layer changes nothing and answers false.
  bool updateGid(const Value& layerName, int x, int y, std::uint32_t gid);
  void updateGid(TileLayerView& layer, int x, int y, std::uint32_t gid);

  // The tileset's texture, loaded once; none for a tileset without an image; fails, naming it,
  // for an image that is missing, unreadable or outside the resource folder.
  engine::Result<std::shared_ptr<engine::Texture>> loadTexture(TMXTileset& tileset);

  const std::shared_ptr<TMXMap>& tmxMap() const { return tmxMap_; }
  const std::shared_ptr<engine::Camera>& camera() const { return camera_; }
  // Every display layer in map order.
  const std::vector<std::shared_ptr<Layer>>& mapLayers() const { return mapLayers_; }
  std::vector<TileLayerView>& layers() { return layers_; }
  const std::vector<TileLayerView>& layers() const { return layers_; }
  std::vector<ObjectLayerView>& objectLayers() { return objectLayers_; }
  const std::vector<ObjectLayerView>& objectLayers() const { return objectLayers_; }
  Framework& framework() const { return *framework_; }

protected:
  // The sprite of an object that shows a tile (failing when its tileset's image cannot be
  // loaded); subclasses make their own kind.
  virtual engine::Result<std::shared_ptr<TMXObjectSprite>> createDisplayObject(
      const std::shared_ptr<TMXObject>& object);
  // Makes the sprite a sheet of the object's tileset, placed and framed as the object says.
  engine::Result<> setUpObjectSprite(TMXObjectSprite& sprite, const std::shared_ptr<TMXObject>& object);
  // Applies the object's playAnim and visible properties.
  static void applyObjectProperties(TMXObjectSprite& sprite, const TMXObject& object);

private:
  std::shared_ptr<Layer> newLayer();
  engine::Result<> createDisplayLayer(const std::shared_ptr<TMXLayer>& mapLayer);
  engine::Result<> createDisplayObjectLayer(const std::shared_ptr<TMXObjectGroup>& group);
  Renderer createDisplayLayerRenderer(const TileLayerView& view, const std::shared_ptr<TMXTileset>& tileset);

  Framework* framework_;
  std::string resourceDirectory_;
  std::shared_ptr<TMXMap> tmxMap_;
  std::shared_ptr<engine::Camera> camera_;
  std::vector<std::shared_ptr<Layer>> mapLayers_;
  std::vector<TileLayerView> layers_;
  std::vector<ObjectLayerView> objectLayers_;
};

}  // namespace cv
