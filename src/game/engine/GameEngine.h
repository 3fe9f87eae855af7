#pragma once
// The heart of the game: the physics world with its closed ground box, the play field of the
// current level (trees, snowmen, cannon), the wind, the launches left, the score, the level and
// the game state, and the level flow (start, next, replay, back to the title menu). It has no
// per-frame method: the world steps itself, contacts arrive as callbacks and every delay is a
// one-shot timer. What it asks of the HUD, dialogs, services, effects and scenery goes through
// its roles; the sounds and the music rotation it calls directly.
//
// Play holds in every moment by one rule. Every action that changes the state checks the state
// it expects and does nothing otherwise: the cannon takes a hold only when it is ready to fire
// (isCannonReady), a launch ends only from GAME_STATE_GIFT_MOVING, the level-end check runs only
// in GAME_STATE_GIFT_READY, a level dialog's action only on its own level while that is still in
// the state its dialog was opened for, and a delayed state change only from the state it found
// (a pause is refused while paused or during a scene transition, GameHandler). The timers that belong to a level
// (state change, level-end check, dialog delay, a dialog action's delays, a pause's retry) are
// flow timers, cancelled when a level is left or rebuilt; the tutorial's start is cancelled with
// the tutorial when the game returns to the title menu. A parachute that is due is not the
// level's: it comes over whichever play field is then up.
#include <filesystem>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/atlas/AtlasSets.h"
#include "game/audio/GameAudio.h"
#include "game/audio/MusicManager.h"
#include "game/engine/GameEngineServices.h"
#include "game/engine/GameStates.h"
#include "game/engine/LevelArt.h"
#include "game/field/CannonHost.h"
#include "game/field/BodyFollowers.h"
#include "game/field/FieldServices.h"
#include "game/field/Launchers.h"
#include "game/field/Obstacle.h"
#include "game/field/Xtree.h"
#include "game/level/DesignLevel.h"
#include "game/level/DesignLevelHelper.h"
#include "vnk/data/Audit.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"
#include "vnk/timer/VNKTimer.h"

namespace game {

// The stars of a clear: launches used (which bonus launches can push below 0) minus targets;
// at most 1 gives 3 stars, at most 3 gives 2, else 1.
int getNumberStar(int totalShoot, int remainShoot, int totalHangTargets);

class GameEngine : public CannonHost {
public:
  // The seconds between building the engine and sending the art its levels draw to the GPU.
  static constexpr double kArtSendDelay = 1.0;

  // An engine not yet built; init builds it. Levels given here are played instead of the file's.
  explicit GameEngine(GameEngineServices services, DesignLevelList designLevels = {});
  ~GameEngine();
  GameEngine(const GameEngine&) = delete;
  GameEngine& operator=(const GameEngine&) = delete;

  // Hands the engine its roles in place of those it had; a role given none is silent.
  void setRoles(const GameEngineRoles& roles);

  // Builds everything over the two layers: progress, level file, physics world, HUD, level 1's
  // play field. A level file that cannot be read is logged, kept in levelError() and leaves the
  // play field empty.
  void init(std::shared_ptr<cv::Layer> layer, std::shared_ptr<cv::Layer> controlLayer);
  // Why the level file could not be read; empty when it was.
  const std::string& levelError() const { return levelError_; }
  // Takes the play field and the world down; harmless when repeated.
  void destroy();

  // The level flow.
  void startGame(int level);
  void levelUp();
  void restartLevel();
  void restartGame(bool toMenu);
  void endGame();
  // The pause dialog's retry: whatever the level had pending is called off, and the level is
  // built afresh after the delay (unless it is left first).
  void restartLevelAfter(double seconds);

  // The wind.
  void setWindVelocity(double x, double y);
  engine::Vec2 getWindForce() const override { return {windVelocityX, windVelocityY}; }
  double getWindAngle() const;
  double getWindStrength() const;

  // The tutorial.
  void createTut();
  void startTutorial();
  void pauseTutorial();
  void continueTutorial();
  void doneTutorial();
  std::optional<engine::Vec2> getHangTargetSignForTut() const;

  // The back key: true when handled.
  bool processAndroidBackButton();

  // Touches in game-layer coordinates.
  void onProcessTouchDown(double x, double y, int tapCount = 1);
  void onProcessTouchMove(double x, double y);
  void onProcessTouchUp(double x, double y);
  // A tap of two or more away from the cannon: does nothing but is told the tap count.
  void processTouchesTap(int tapCount);
  // Whether a touch on the barrel takes hold now: a gift is loaded and shown, no level-end check
  // is due, and neither the tutorial nor the title menu is up.
  bool isCannonReady() const;
  // Lets go of the cannon: no hold, no red dots.
  void releaseHold();

  // Called by the cannon and the contacts.
  void onGiftFired() override;
  // A gift has left the barrel: one launch fewer left, and the HUD shows it.
  void onLaunchMade() override;
  void addBonusShootTime(int val, double x, double y);
  int getTrajectoryPointNumber() const override;
  std::optional<int> getItemIdFromXTree() override;
  void createHangTargetSigns(int value);
  void deleteHangTargetSigns();
  void onGiftCollideWithTarget(const std::shared_ptr<GiftRecord>& gift, HangTarget& hangTarget, double collideX,
                               double collideY) override;
  void onGiftCollideWithItem(const std::shared_ptr<GiftRecord>& gift, HangItem& hangItem, double collideX,
                             double collideY) override;
  // Ends a launch once: a gift whose launch has already ended changes nothing.
  void fireMissTarget(const std::shared_ptr<GiftRecord>& gift, double delay) override;

  // The level end.
  void checkLevelUp();
  void gameover();
  void bonusScoreLevelUp();
  void calcScore(int delta);
  int getRankingStars() const;
  void saveAuditData(int stars, int score);
  // The sum of saved stars of every entry from level 1 on; an entry without stars adds nothing.
  int leaderboardTotal() const;
  int getTotalHangTargets() const;
  int getRemainHangTargets() const;
  // The targets filled now (what the stars count).
  int getFilledHangTargets() const;

  // What the other gameplay parts read.
  const std::shared_ptr<cv::Layer>& getLayer() const { return layer; }
  const std::shared_ptr<cv::Layer>& getControlLayer() const { return controlLayer; }
  const DesignLevelList& getDesignLevels() const { return designLevels; }
  const LevelRecord& getLevelData() const { return levelData; }
  GameState getState() const { return state; }
  int getLevel() const { return level; }
  int getScore() const { return score; }
  int getShootTimes() const { return shootTimes; }
  double getWindVelocityX() const { return windVelocityX; }
  double getWindVelocityY() const { return windVelocityY; }
  const std::shared_ptr<engine::PhysicsWorld>& getPhysicsWorld() const { return physicsWorld; }
  const std::shared_ptr<PhysicsRecord>& getGround() const { return ground; }
  const std::vector<std::unique_ptr<Xtree>>& getTrees() const { return trees; }
  const std::vector<std::unique_ptr<Obstacle>>& getObstacles() const { return obstacles; }
  Launchers* getLaunchers() const { return launchers.get(); }
  bool getIsHoldingDown() const { return isHoldingDown; }
  bool getIsShowingTutorial() const { return isShowingTutorial; }
  bool getIsTutorialStarted() const { return isTutorialStarted; }
  engine::Vec2 getBigFlashPos() const { return bigFlashPos; }
  const vnk::Audit& getAudit() const { return audit; }

  const FieldServices& fieldServices() const { return field_; }
  const vnk::VNK& profile() const { return services_.profile; }
  double adjust(double v) const { return field_.adjust(v); }
  GameAudio* gameAudio() const override { return services_.gameAudio; }
  // The level-flow timers pending now (retry/next delays, state change, level-end check).
  std::size_t pendingFlowTimers() const;
  // Whether the level-end check of a launch that has ended is still due.
  bool isLevelEndCheckPending() const { return levelEndCheck_ && levelEndCheck_->isPending(); }

  // Operations nothing in the game calls: the physics world stops; the wind becomes a random
  // x in [-4, 4] (tenths) and y in [-1, 1] (fifths).
  void stopPhysicsBoard();
  void generateRandomWindVelocity();

private:
  // A test's view of the state it sets up.
  friend struct GameEngineTestAccess;

  // The engine's state, read through the accessors above.
  std::shared_ptr<cv::Layer> layer;
  std::shared_ptr<cv::Layer> controlLayer;
  DesignLevelList designLevels;
  LevelRecord levelData;
  GameState state = GAME_STATE_INIT;
  int level = 1;
  int score = 0;
  int shootTimes = 0;
  double windVelocityX = 0;
  double windVelocityY = 0;
  std::shared_ptr<engine::PhysicsWorld> physicsWorld;
  std::shared_ptr<PhysicsRecord> ground;
  std::vector<std::unique_ptr<Xtree>> trees;
  std::vector<std::unique_ptr<Obstacle>> obstacles;
  std::unique_ptr<Launchers> launchers;
  bool isHoldingDown = false;
  bool isShowingTutorial = false;
  bool isTutorialStarted = false;
  engine::Vec2 bigFlashPos;
  vnk::Audit audit;

  void createPhysicsBoard();
  void createGameWorld();
  void loadCurrentDataDesignLevel();
  void createTrees();
  void deleteTrees();
  void createObstacles();
  void deleteObstacles();
  void rebuildPlayField(bool treesFirst);
  void resetWind();
  void reloadCannon();
  void setStateLater(GameState next);
  // A level-flow timer: cancelled by endGame and by every restart.
  vnk::TimerHandle flowTimer(double seconds, std::function<void()> callback);
  void cancelFlowTimers();
  // Takes the tutorial down without recording it as seen, and cancels its start.
  void cancelTutorial();
  LevelEndActions levelEndActions(bool cleared);

  // The stand-in of each role handed none: every call does nothing.
  struct SilentRoles {
    HudBar bar;
    GamePause pause;
    LevelDialogs dialogs;
    ScoreServices scores;
    TutorialScreen tutorial;
    FieldEffects effects;
    Parachutes parachutes;
    Scenery scenery;
  };

  GameEngineServices services_;
  SilentRoles silent_;
  // Every role set: the one handed, else its silent stand-in.
  GameEngineRoles roles_;
  BodyFollowers followers_;
  FieldServices field_;
  DesignLevelHelper levelHelper_;
  LevelArt art_;
  std::vector<vnk::TimerHandle> flowTimers_;
  vnk::TimerHandle levelEndCheck_;
  // Parachutes due: they outlive the level that drew them.
  std::vector<vnk::TimerHandle> powerUpTimers_;
  vnk::TimerHandle tutorialTimer_;
  // Sends what the level's play draws to the GPU a while after the engine is built.
  vnk::TimerHandle artTimer_;
  // The first run's tutorial art was readied with the engine and no tutorial has taken it over.
  bool tutorialReadied_ = false;
  // Counts the levels begun (started, advanced, rebuilt): a level dialog's actions belong to one.
  int levelRun_ = 0;
  bool built_ = false;
  std::string levelError_;
};

}  // namespace game
