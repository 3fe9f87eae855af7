#pragma once
// A tile-map view for top-down character games: every tile object becomes a character, the
// object named "Player" is followed by the camera, the tile layer "Collision" blocks movement
// (shown or hidden) and the tile layer "Event" marks event tiles.
#include <memory>
#include <string>
#include <vector>

#include "cv/rpg/RPGSprite.h"
#include "cv/rpg/move/RPGMoveFactory.h"
#include "cv/tmx/TMXMapView.h"

namespace cv {

class RPGMapView : public TMXMapView {
public:
  static constexpr const char* PLAYER_NAME = "Player";
  static constexpr const char* COLLISION_LAYER = "Collision";
  static constexpr const char* EVENT_LAYER = "Event";

  explicit RPGMapView(Framework& framework, std::string resourceDirectory = "");

  // The view's loading, then the focus object and the two special layers; the camera is centred
  // on the focus object.
  engine::Result<> loadMap(std::shared_ptr<TMXMap> tmxMap) override;
  // Once per frame, from the owner: every character's frame, then the camera follows.
  void onEnterFrame();

  bool collisionWith(const RPGSprite* object, int x, int y, int w = 1, int h = 1) const;
  bool collisionWithMap(int x, int y, int w = 1, int h = 1) const;
  bool collisionWithObjects(const RPGSprite* target, int x, int y, int w = 1, int h = 1) const;

  std::shared_ptr<RPGSprite> findPlayerObject() const;
  std::shared_ptr<TMXLayer> findCollisionLayer() const;
  std::shared_ptr<TMXLayer> findEventLayer() const;
  std::shared_ptr<RPGSprite> findObjectByMapPosition(int x, int y) const;
  std::vector<std::shared_ptr<RPGSprite>> findObjectsByMapPosition(int x, int y) const;
  void scrollCameraToFocusObject();

  bool cameraToFocusObjectEnabled = true;
  std::shared_ptr<RPGSprite> focusObject;
  std::shared_ptr<TMXLayer> collisionLayer;
  std::shared_ptr<TMXLayer> eventLayer;
  // The kinds of move logic characters can be given.
  RPGMoveFactory moveLogicFactory;

protected:
  engine::Result<std::shared_ptr<TMXObjectSprite>> createDisplayObject(
      const std::shared_ptr<TMXObject>& object) override;

private:
  std::vector<std::shared_ptr<RPGSprite>> characters() const;
};

}  // namespace cv
