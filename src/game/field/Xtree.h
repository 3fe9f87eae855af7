#pragma once
// One Christmas tree of the play field: its coloured targets, the gifts hanging on filled
// targets, the signs marking the targets of the loaded colour, and the star on its top that
// lights once every target is filled. The tree owns every timer it starts and cancels them when
// it is destroyed, together with every gift it made (hung or knocked down).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Types.h"
#include "game/field/FieldServices.h"
#include "game/field/HangItems.h"
#include "game/field/SpriteAccessors.h"
#include "game/level/LevelRecord.h"

namespace game {

class Xtree : public SpriteAccessors<Xtree> {
public:
  // Builds the tree from one tree entry; `pri` is the engine's priority base (10).
  Xtree(const FieldServices& services, std::shared_ptr<cv::Layer> layer,
        std::shared_ptr<engine::PhysicsWorld> physicsWorld, const LevelTree& designLevelData, bool hiddenHint, int pri,
        int treeIndex);
  ~Xtree();
  Xtree(const Xtree&) = delete;
  Xtree& operator=(const Xtree&) = delete;

  // Removes the star, the tree, the targets, any sign left and every gift the tree made; cancels
  // its timers. Harmless when repeated.
  void destroy();

  // The number of open targets.
  int getRemainHangTargets() const;
  // The number of gifts hanging now.
  int getTotalHangTargets() const { return static_cast<int>(itemList.size()); }
  // The number of filled targets.
  int getFilledHangTargets() const;
  // The colour of one open target, drawn with equal chance per open target; none when all are filled.
  std::optional<int> getHangTargetId() const;

  // Uncovers a hidden target.
  void visibleHangTarget(HangTarget& target);
  // Fills an open target: its sprite hides at once, a hung gift appears 0.01 s later and its
  // sensor moves out of reach 0.1 s later. The star is updated in any case.
  void collideWithTarget(HangTarget& target, double collideX, double collideY);
  // Knocks a gift down: its target opens (sensor back 0.1 s later), the weld breaks once, an
  // impact burst plays at the contact point, the star is updated.
  void collideWithItem(HangItem& item, double collideX, double collideY);

  // Marks every open target of the colour; on a tree that hides hints the signs stay hidden.
  void createHangTargetSigns(int hangItemValue);
  void deleteHangTargetSigns();
  std::optional<engine::Vec2> getFirstTargetSign() const;

  // The contact handler of every hung gift: its first ground contact removes it 3 s later.
  void onItemCollide(engine::ContactPhase phase, const std::shared_ptr<HangItem>& item, engine::Fixture other);

  // Removes one gift (weld, body, anchor, sprite); harmless when repeated.
  void deleteHangItem(HangItem& item);

  // Nothing in the game calls these: the star swaps between its two frames now and again after
  // a random 0.75 to 1 s until stopped; stopping cancels that and shows the unlit frame.
  void playStarAnim();
  void stopStarAnim();
  // The star's frame: 1 unlit, 2 lit.
  int starAnimIndex() const { return animIndex_; }

  bool isStarLit() const { return starLit_; }
  const std::shared_ptr<cv::Sprite>& starSprite() const { return animStar; }
  const std::shared_ptr<cv::Sprite>& sprite() const { return sprite_; }
  const std::shared_ptr<cv::Sprite>& accessedSprite() const { return sprite_; }
  int priority() const { return priority_; }
  // The tree's position in the level record.
  int treeIndex() const { return treeIndex_; }

  std::vector<std::shared_ptr<HangTarget>> targetList;
  std::vector<std::shared_ptr<HangItem>> itemList;
  std::vector<TargetSign> targetSignList;

private:
  std::shared_ptr<HangTarget> createHangTarget(double x, double y, int id, int value);
  std::shared_ptr<HangItem> createHangItem(double x, double y, int id, int value);
  void createStarAnim();
  void updateStarLight();
  void deleteStarAnim();
  void removeFromItemList(const HangItem& item);
  // Starts a timer the tree cancels when it is destroyed.
  void after(double seconds, std::function<void()> callback);

  const FieldServices& services_;
  std::shared_ptr<cv::Layer> layer_;
  std::shared_ptr<engine::PhysicsWorld> physicsWorld_;
  int priority_ = 0;
  int treeIndex_ = 0;
  bool isHideHint_ = false;
  int treeType_ = 0;
  std::shared_ptr<cv::Sprite> sprite_;
  std::shared_ptr<cv::Sprite> animStar;
  std::string starNames_[2];
  bool starLit_ = false;
  int animIndex_ = 1;
  vnk::TimerHandle starTimer_;
  // Every gift the tree made and has not removed, hung or knocked down.
  std::vector<std::shared_ptr<HangItem>> madeItems_;
  std::vector<vnk::TimerHandle> timers_;
  bool destroyed_ = false;
};

}  // namespace game
