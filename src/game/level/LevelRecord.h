#pragma once
// The level record the play-field builders read: one level of the level file with every
// position converted to the current view class (through iPhoneAdjust, then shifted by the
// per-class offsets). Each request makes a new record; nothing in it is shared with the list.
#include <vector>

namespace game {

// The level's wind, copied unchanged (the cannon's flight step adjusts it at use).
struct LevelWind {
  double x = 0;
  double y = 0;
  bool operator==(const LevelWind&) const = default;
};

// A background decoration; `treeType` selects the frame "bg-item-" + treeType + ".png".
struct LevelBgItem {
  int treeType = 0;
  double x = 0;
  double y = 0;
  int priority = 0;
  double rotZ = 0;
  bool operator==(const LevelBgItem&) const = default;
};

// A snowman obstacle.
struct LevelObstacle {
  int obstacleType = 0;
  double x = 0;
  double y = 0;
  int id = 0;
  bool operator==(const LevelObstacle&) const = default;
};

// A target of a tree.
struct LevelGift {
  int giftValue = 0;
  double x = 0;
  double y = 0;
  bool operator==(const LevelGift&) const = default;
};

// A tree with its targets.
struct LevelTree {
  int treeType = 0;
  double x = 0;
  double y = 0;
  int priority = 0;
  std::vector<LevelGift> gifts;
  bool operator==(const LevelTree&) const = default;
};

// Everything one level needs, in view-class units.
struct LevelRecord {
  LevelWind wind;
  int shootTimes = 0;
  bool hiddenHint = false;
  std::vector<LevelBgItem> bgItems;
  std::vector<LevelObstacle> obstacles;
  std::vector<LevelTree> trees;
  bool operator==(const LevelRecord&) const = default;
};

}  // namespace game
