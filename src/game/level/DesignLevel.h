#pragma once
// One level exactly as the level file gives it: design units of the 1024x768 world, origin at
// the centre of the view, y growing downwards. The reader checks every key and type when it
// loads the file, so a DesignLevel is always complete.
#include <vector>

namespace game {

// A background decoration ("bgItems"): drawn at the front background's position plus (x, y).
struct DesignBgItem {
  int type = 0;  // frame "bg-item-" + type + ".png" of the game atlas
  double x = 0;
  double y = 0;
  int priority = 0;  // added to the front background's drawing priority
  double rotZ = 0;   // rotation in degrees
  bool operator==(const DesignBgItem&) const = default;
};

// A snowman obstacle ("obstacles"): the body's position.
struct DesignObstacle {
  int type = 0;  // 1: static obstacle, the only kind defined
  double x = 0;
  double y = 0;
  int id = 0;  // 100: the snowman, the only one defined
  bool operator==(const DesignObstacle&) const = default;
};

// A target on a tree ("gifts" of a tree): absolute position, not relative to the tree.
struct DesignTarget {
  int giftvalue = 0;  // colour 1 to 7
  double x = 0;
  double y = 0;
  bool operator==(const DesignTarget&) const = default;
};

// A tree ("trees"): the picture's centre and its targets.
struct DesignTree {
  int type = 0;  // 1 to 5 front trees, 6 to 11 back trees
  double x = 0;
  double y = 0;
  int priority = 0;  // added to the trees' base drawing priority
  std::vector<DesignTarget> gifts;
  bool operator==(const DesignTree&) const = default;
};

// One level object of the file.
struct DesignLevel {
  double windX = 0;  // design units per second added to a flying gift's velocity every 1/60 s
  double windY = 0;
  int shootTimes = 0;     // launches allowed
  double hiddenhint = 0;  // above 0: targets start hidden
  std::vector<DesignBgItem> bgItems;
  std::vector<DesignObstacle> obstacles;
  std::vector<DesignTree> trees;
  bool operator==(const DesignLevel&) const = default;
};

// The level list: element n - 1 is level n.
using DesignLevelList = std::vector<DesignLevel>;

}  // namespace game
