#pragma once
// The frames of the trees and of each gift colour, and the records a tree is made of: its
// targets, the gifts hanging on them, and the signs that mark the targets of the loaded colour.
#include <array>
#include <memory>
#include <string>

#include "cv/display/Animation.h"
#include "cv/display/Sprite.h"
#include "engine/physics/Joint.h"
#include "game/field/PhysicsRecord.h"

namespace game {

class Xtree;

// The frame of a tree type (1 to 11); "" outside that range.
const char* xmasTreeFrame(int treeType);
// The gift frame and the target frame of a colour (1 to 7); "" outside that range.
const char* hangItemGift(int colour);
const char* hangItemTarget(int colour);

// A target on a tree.
struct HangTarget : PhysicsRecord {
  HangTarget() : PhysicsRecord(RecordTag::HangTarget) {}
  std::shared_ptr<cv::Sprite> sprite;
  Xtree* tree = nullptr;    // cleared when the tree is destroyed
  int hangTargetId = 0;     // its position in the tree's target list, from 1
  int hangTargetValue = 0;  // its colour
  bool isHaveItem = false;  // true while a gift hangs on it
  double originX = 0;
  double originY = 0;
  bool isHidden = false;  // true while its colour is hidden
};

// A gift hanging on a tree (welded to a shapeless anchor) or knocked down from it.
struct HangItem : PhysicsRecord {
  HangItem() : PhysicsRecord(RecordTag::Item) {}
  std::shared_ptr<cv::Sprite> sprite;
  Xtree* tree = nullptr;  // cleared when the tree is destroyed
  int itemId = 0;         // the hangTargetId of its target
  int itemValue = 0;      // its colour
  std::shared_ptr<PhysicsRecord> jointBody;
  engine::Joint joint;      // empty once the weld is broken
  bool isCollided = false;  // set once it has touched the ground
  bool isDeleted = false;
};

// A sign marking an open target of the loaded colour.
struct TargetSign {
  std::shared_ptr<cv::Sprite> sprite;
  std::shared_ptr<cv::Animation> animRot;
  std::shared_ptr<cv::Animation> animZoom;
};

}  // namespace game
