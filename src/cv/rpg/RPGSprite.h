#pragma once
// A character on a tile map: drawn from a sheet of twelve frames (three per direction, with a
// walk animation each), it steps exactly one cell at a time in four directions over a whole
// number of frames, ending exactly on the next cell, and reports the start, the end, blocked
// steps and event tiles. Cells count from 1.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cv/rpg/move/RPGMove.h"
#include "cv/tmx/TMXObjectSprite.h"

namespace cv {

class RPGMapView;
class RPGMoveFactory;

class RPGSprite : public TMXObjectSprite {
public:
  enum class Direction { None, Left, Up, Right, Down };
  struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
  };
  // The data of "moveCollision": the cell that blocked the step.
  struct MoveCollision {
    int collisionMapX, collisionMapY;
  };
  // The data of "moveOnTile": the event tile's gid and its number in its tileset.
  struct MoveOnTile {
    std::uint32_t gid;
    std::int64_t tileNo;
  };
  using Hook = std::function<void(RPGSprite&)>;

  // Steps report Event::MOVE_STARTED, MOVE_FINISHED and MOVE_COLLISION, and event tiles
  // Event::MOVE_ON_TILE.
  static constexpr double MOVE_SPEED = 2;
  static constexpr const char* MOVE_NONE = "noneMove";
  static constexpr const char* MOVE_RANDOM = "randomMove";

  // The cell offset of a direction.
  static Cell DIR_NEXT(Direction d);
  // The walk animation of a direction ("walkLeft", ...; empty for none).
  static const char* DIR_ANIMS(Direction d);
  // The four looping walk animations every character carries.
  static const std::vector<SpriteSheet::AnimDesc>& SHEET_ANIMS();

  explicit RPGSprite(Framework& framework) : TMXObjectSprite(framework) {}
  ~RPGSprite() override;
  // A character of the view (required) configured from the table.
  static std::shared_ptr<RPGSprite> create(Framework& framework, RPGMapView* mapView, const SpriteSheetDef& def = {});
  void init(const SpriteSheetDef& def);

  // Starts one step: true when started, false while a step runs or when the next cell is blocked
  // (the character turns nonetheless, unless a step runs), none for Direction::None.
  std::optional<bool> moveMapLoc(Direction direction);
  std::optional<bool> moveMap(Direction direction) { return moveMapLoc(direction); }
  std::optional<bool> moveMapLeft() { return moveMapLoc(Direction::Left); }
  std::optional<bool> moveMapUp() { return moveMapLoc(Direction::Up); }
  std::optional<bool> moveMapRight() { return moveMapLoc(Direction::Right); }
  std::optional<bool> moveMapDown() { return moveMapLoc(Direction::Down); }

  // Turns (and starts the walk animation) unless moving or already facing that way.
  void setDirection(Direction direction);
  Direction getDirection() const { return currentDirection_; }
  bool isMoving() const { return currentMoveCount_ > 0; }
  int framesLeft() const { return currentMoveCount_; }
  // The move logic, then one frame of the step under way.
  void moveStep();
  // The hook registered under the move type (when there is one), then moveStep.
  virtual void onEnterFrame();

  Cell getMapLoc() const;
  void setMapLoc(int x, int y);
  int getMapX() const { return getMapLoc().x; }
  int getMapY() const { return getMapLoc().y; }
  void setMapX(int x) { setMapLoc(x, getMapY()); }
  void setMapY(int y) { setMapLoc(getMapX(), y); }
  // The size in cells, each side raised to a whole number.
  Cell getMapSize() const;
  int getMapWidth() const { return getMapSize().x; }
  int getMapHeight() const { return getMapSize().y; }
  Cell getNextMapLoc() const;
  // Whether the block of w by h cells at (x, y) shares a cell with the character.
  bool isCollisionByMapPosition(int x, int y, int w = 1, int h = 1) const;
  bool isCollisionByMapObject(const RPGSprite& other) const;

  // Keeps the name and makes the move logic of that kind (none for an unknown kind).
  void setMoveType(const std::string& name);
  const std::string& getMoveType() const { return moveType_; }
  RPGMove* moveLogic() const { return moveLogic_.get(); }
  // Registers the per-frame hook run for characters of a move type; only registered hooks run.
  void registerMoveHook(const std::string& moveType, Hook hook) { hooks_[moveType] = std::move(hook); }

  void setMoveSpeed(double pixelsPerFrame) { moveSpeed_ = pixelsPerFrame; }
  double getMoveSpeed() const { return moveSpeed_; }
  RPGMapView& mapView() const { return *mapView_; }
  double mapTileWidth = 0, mapTileHeight = 0;
  std::string mapType;

protected:
  virtual void onMoveStarted() {}
  virtual void onMoveCollision() {}
  // Reports an event tile under the character when someone listens.
  virtual void onMoveFinished();

private:
  RPGMapView* mapView_ = nullptr;
  std::string moveType_;
  std::unique_ptr<RPGMove> moveLogic_;
  std::map<std::string, Hook> hooks_;
  double moveSpeed_ = MOVE_SPEED;
  Direction currentDirection_ = Direction::None;
  double currentMoveX_ = 0, currentMoveY_ = 0;
  int currentMoveCount_ = 0;
  engine::Vec2 stepEnd_;
};

}  // namespace cv
