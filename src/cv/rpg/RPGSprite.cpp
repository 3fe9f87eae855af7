/*
 * Moves a character over the map grid one step at a time. moveMapLoc turns it, asks the map view
 * whether the target cells are free and sets a countdown of frames; moveStep, called from
 * onEnterFrame, runs the countdown down and then reports the event tile. currentMoveCount_ links
 * the two: while it is above 0, new steps and turns are refused. Cell positions are not stored but
 * worked out from the pixel position and the tile size.
 */
#include "cv/rpg/RPGSprite.h"

#include <cmath>

#include "cv/core/Assert.h"
#include "cv/rpg/RPGMapView.h"

namespace cv {

RPGSprite::Cell RPGSprite::DIR_NEXT(Direction d) {
  switch (d) {
    case Direction::Left: return {-1, 0};
    case Direction::Up: return {0, -1};
    case Direction::Right: return {1, 0};
    case Direction::Down: return {0, 1};
    default: return {0, 0};
  }
}

const char* RPGSprite::DIR_ANIMS(Direction d) {
  switch (d) {
    case Direction::Left: return "walkLeft";
    case Direction::Up: return "walkUp";
    case Direction::Right: return "walkRight";
    case Direction::Down: return "walkDown";
    default: return "";
  }
}

const std::vector<SpriteSheet::AnimDesc>& RPGSprite::SHEET_ANIMS() {
  // Each cycle starts and ends on the middle one of its direction's three frames, such as 5 of 4
  // to 6. The names must match DIR_ANIMS, through which setDirection finds them.
  static const std::vector<AnimDesc> anims{
      {"walkDown", {2, 1, 2, 3, 2}, 0.25, engine::TimerMode::Loop},
      {"walkLeft", {5, 4, 5, 6, 5}, 0.25, engine::TimerMode::Loop},
      {"walkRight", {8, 7, 8, 9, 8}, 0.25, engine::TimerMode::Loop},
      {"walkUp", {11, 10, 11, 12, 11}, 0.25, engine::TimerMode::Loop},
  };
  return anims;
}

RPGSprite::~RPGSprite() = default;

std::shared_ptr<RPGSprite> RPGSprite::create(Framework& framework, RPGMapView* mapView, const SpriteSheetDef& def) {
  require(mapView != nullptr, "RPGSprite needs a map view");
  auto sprite = std::make_shared<RPGSprite>(framework);
  sprite->mapView_ = mapView;
  // The cell arithmetic divides by this copy of the tile size, so the view needs its map before
  // characters are made.
  if (const auto& map = mapView->tmxMap()) {
    sprite->mapTileWidth = map->tilewidth;
    sprite->mapTileHeight = map->tileheight;
  }
  sprite->init(def);
  return sprite;
}

void RPGSprite::init(const SpriteSheetDef& def) {
  require(mapView_ != nullptr, "RPGSprite needs a map view");
  TMXObjectSprite::init(def);
}

// With 32-pixel tiles, a left edge at 32 gives floor(1) + 1 = 2. In a step right or down from an
// aligned cell, the answer stays on the old cell until the last frame; a step left or up changes
// it on the first.
RPGSprite::Cell RPGSprite::getMapLoc() const {
  return {static_cast<int>(std::floor(getLeft() / mapTileWidth)) + 1,
          static_cast<int>(std::floor(getTop() / mapTileHeight)) + 1};
}

void RPGSprite::setMapLoc(int x, int y) {
  setLeft((x - 1) * mapTileWidth);
  setTop((y - 1) * mapTileHeight);
}

RPGSprite::Cell RPGSprite::getMapSize() const {
  return {static_cast<int>(std::ceil(getWidth() / mapTileWidth)),
          static_cast<int>(std::ceil(getHeight() / mapTileHeight))};
}

RPGSprite::Cell RPGSprite::getNextMapLoc() const {
  Cell c = getMapLoc(), d = DIR_NEXT(currentDirection_);
  return {c.x + d.x, c.y + d.y};
}

bool RPGSprite::isCollisionByMapPosition(int x, int y, int w, int h) const {
  Cell c = getMapLoc(), s = getMapSize();
  // Blocks that only touch do not collide: a character one cell wide at x 3 and a block at x 4
  // fail the test 4 < 3 + 1.
  return x < c.x + s.x && c.x < x + w && y < c.y + s.y && c.y < y + h;
}

bool RPGSprite::isCollisionByMapObject(const RPGSprite& other) const {
  Cell c = other.getMapLoc(), s = other.getMapSize();
  return isCollisionByMapPosition(c.x, c.y, s.x, s.y);
}

void RPGSprite::setDirection(Direction direction) {
  if (isMoving() || direction == currentDirection_) return;
  currentDirection_ = direction;
  std::string anim = DIR_ANIMS(direction);
  if (!anim.empty() && getSheetAnim(anim)) playAnim(anim);
}

std::optional<bool> RPGSprite::moveMapLoc(Direction direction) {
  if (isMoving()) return false;
  // The turn must come first because getNextMapLoc reads the current direction.
  setDirection(direction);
  Cell d = DIR_NEXT(direction);
  if (d.x == 0 && d.y == 0) return std::nullopt;
  Cell next = getNextMapLoc();
  Cell size = getMapSize();
  if (mapView_->collisionWith(this, next.x, next.y, size.x, size.y)) {
    dispatchEvent(Event::MOVE_COLLISION, MoveCollision{next.x, next.y});
    onMoveCollision();
    return false;
  }
  double tile = d.x != 0 ? mapTileWidth : mapTileHeight;
  // With 32-pixel tiles and a speed of 3, the count is ceil(32 / 3) = 11: ten frames cover 30
  // pixels and the last sets the end position. The tiny subtraction keeps rounding noise just
  // above a whole quotient from adding a frame.
  currentMoveX_ = d.x * moveSpeed_;
  currentMoveY_ = d.y * moveSpeed_;
  // A whole number of frames; the last one lands exactly on the next cell.
  currentMoveCount_ = std::max(1, static_cast<int>(std::ceil(tile / moveSpeed_ - 1e-9)));
  engine::Vec2 at = getLoc();
  stepEnd_ = {at.x + d.x * mapTileWidth, at.y + d.y * mapTileHeight};
  if (hasEventListener(Event::MOVE_STARTED)) dispatchEvent(Event::MOVE_STARTED);
  onMoveStarted();
  return true;
}

void RPGSprite::moveStep() {
  // The logic runs before the check, so a step it starts already advances in this frame.
  if (moveLogic_) moveLogic_->onStep();
  if (!isMoving()) return;
  engine::Vec2 at = getLoc();
  // The count is 0 before the finish is reported, so a listener can start the next step at once.
  if (--currentMoveCount_ == 0) {
    setLoc(stepEnd_.x, stepEnd_.y);
    if (hasEventListener(Event::MOVE_FINISHED)) dispatchEvent(Event::MOVE_FINISHED);
    onMoveFinished();
  } else {
    setLoc(at.x + currentMoveX_, at.y + currentMoveY_);
  }
}

void RPGSprite::onEnterFrame() {
  if (auto it = hooks_.find(moveType_); it != hooks_.end()) it->second(*this);
  moveStep();
}

void RPGSprite::onMoveFinished() {
  const auto& events = mapView_->eventLayer;
  if (!events) return;
  Cell c = getMapLoc();
  std::uint32_t gid = events->getGid(c.x, c.y).value_or(0);
  if (gid == 0 || !hasEventListener(Event::MOVE_ON_TILE)) return;
  auto ts = events->tmxMap ? events->tmxMap->findTilesetByGid(gid) : nullptr;
  dispatchEvent(Event::MOVE_ON_TILE, MoveOnTile{gid, ts ? ts->getTileIndexByGid(gid) : 0});
}

void RPGSprite::setMoveType(const std::string& name) {
  // The name is kept even when the factory makes nothing, since onEnterFrame finds the hook by it.
  moveType_ = name;
  moveLogic_ = mapView_->moveLogicFactory.createMove(name, this);
}

}  // namespace cv
