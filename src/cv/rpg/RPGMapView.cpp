/*
 * Ties the characters of a loaded tile map to its blocking layer, its event layer and the camera.
 * loadMap fills focusObject, collisionLayer and eventLayer, and later frames read those fields
 * instead of searching by name again. On each frame the characters advance first. A character
 * about to step asks collisionWith, which joins the collision layer with the cells held by the
 * other characters.
 */
#include "cv/rpg/RPGMapView.h"

#include "cv/core/Framework.h"

namespace cv {

RPGMapView::RPGMapView(Framework& framework, std::string resourceDirectory)
    : TMXMapView(framework, std::move(resourceDirectory)), moveLogicFactory(framework.random()) {}

engine::Result<> RPGMapView::loadMap(std::shared_ptr<TMXMap> tmxMap) {
  // A failed base load returns before the lookups, so the three fields keep their earlier values.
  if (engine::Result<> loaded = TMXMapView::loadMap(std::move(tmxMap)); !loaded) return loaded;
  focusObject = findPlayerObject();
  collisionLayer = findCollisionLayer();
  eventLayer = findEventLayer();
  scrollCameraToFocusObject();
  return {};
}

engine::Result<std::shared_ptr<TMXObjectSprite>> RPGMapView::createDisplayObject(
    const std::shared_ptr<TMXObject>& object) {
  // The sprite keeps a plain pointer to this view and reaches the event layer and move factory
  // through it, so it must not run once the view is gone.
  auto sprite = RPGSprite::create(framework(), this);
  if (engine::Result<> set = setUpObjectSprite(*sprite, object); !set) return engine::fail(set.error());
  sprite->mapType = object->type;
  sprite->setSheetAnims(RPGSprite::SHEET_ANIMS());
  if (auto moveType = object->getProperty("moveType")) sprite->setMoveType(*moveType);
  applyObjectProperties(*sprite, *object);
  return std::shared_ptr<TMXObjectSprite>(std::move(sprite));
}

// Builds a new list on each call; its shared pointers keep the sprites alive, so a caller's loop
// stays valid even if the object layers change meanwhile.
std::vector<std::shared_ptr<RPGSprite>> RPGMapView::characters() const {
  std::vector<std::shared_ptr<RPGSprite>> out;
  for (const auto& view : objectLayers()) {
    for (const auto& sprite : view.objects) {
      if (auto c = std::dynamic_pointer_cast<RPGSprite>(sprite)) out.push_back(c);
    }
  }
  return out;
}

void RPGMapView::onEnterFrame() {
  for (const auto& c : characters()) c->onEnterFrame();
  // Comes after the characters' frames so that the camera uses the position reached in this frame.
  scrollCameraToFocusObject();
}

bool RPGMapView::collisionWith(const RPGSprite* object, int x, int y, int w, int h) const {
  return collisionWithMap(x, y, w, h) || collisionWithObjects(object, x, y, w, h);
}

bool RPGMapView::collisionWithMap(int x, int y, int w, int h) const {
  if (!collisionLayer) return false;
  for (int cy = y; cy < y + h; ++cy) {
    for (int cx = x; cx < x + w; ++cx) {
      // A cell outside the layer has no gid and counts as free, just like gid 0.
      if (collisionLayer->getGid(cx, cy).value_or(0) > 0) return true;
    }
  }
  return false;
}

bool RPGMapView::collisionWithObjects(const RPGSprite* target, int x, int y, int w, int h) const {
  for (const auto& c : characters()) {
    // The moving character is left out, or it would block itself: a body two cells wide still
    // overlaps its old place after a one-cell step.
    if (c.get() != target && c->isCollisionByMapPosition(x, y, w, h)) return true;
  }
  return false;
}

std::shared_ptr<RPGSprite> RPGMapView::findPlayerObject() const {
  return std::dynamic_pointer_cast<RPGSprite>(findObjectByName(PLAYER_NAME));
}

std::shared_ptr<TMXLayer> RPGMapView::findCollisionLayer() const {
  return tmxMap() ? tmxMap()->findLayerByName(COLLISION_LAYER) : nullptr;
}

std::shared_ptr<TMXLayer> RPGMapView::findEventLayer() const {
  return tmxMap() ? tmxMap()->findLayerByName(EVENT_LAYER) : nullptr;
}

std::shared_ptr<RPGSprite> RPGMapView::findObjectByMapPosition(int x, int y) const {
  for (const auto& c : characters()) {
    if (c->isCollisionByMapPosition(x, y)) return c;
  }
  return nullptr;
}

std::vector<std::shared_ptr<RPGSprite>> RPGMapView::findObjectsByMapPosition(int x, int y) const {
  std::vector<std::shared_ptr<RPGSprite>> out;
  for (const auto& c : characters()) {
    if (c->isCollisionByMapPosition(x, y)) out.push_back(c);
  }
  return out;
}

void RPGMapView::scrollCameraToFocusObject() {
  if (!cameraToFocusObjectEnabled || !focusObject || layers().empty()) return;
  engine::Vec2 at = focusObject->getLoc();
  scrollCameraToCenter(at.x, at.y);
}

}  // namespace cv
