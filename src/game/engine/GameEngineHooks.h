#pragma once
// What the game engine asks of the screens, effects and services around it. Each call is named
// after the operation it reaches (the HUD's bar updates, the game handler's pause, the dialog
// requests, the leaderboard, the ads, the tutorial, the particle effects, the parachutes and the
// scenery). Every call does nothing by default, so the engine runs headless on its own; the game
// scene, the HUD and the dialog scene plug in by overriding what they serve.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Types.h"
#include "game/level/LevelRecord.h"

namespace cv {
class Layer;
}

namespace game {

// The actions a level dialog hands back to the engine; each is called after the dialog has
// closed itself.
struct LevelEndActions {
  std::function<void()> retryFunc;
  std::function<void()> menuFunc;
  std::function<void()> nextLevelFunc;  // empty on the game-over dialog
};

// The request of the level-cleared dialog.
struct LevelClearedRequest {
  int score = 0;
  int stars = 1;
  bool isEndGame = false;
  LevelEndActions actions;
};

// The request of the game-over dialog.
struct GameOverRequest {
  LevelEndActions actions;
};

// The first-play tutorial's placement record.
struct TutorialPlaces {
  engine::Vec2 cannon;
  std::optional<engine::Vec2> target;
  engine::Vec2 wind;
  engine::Vec2 numberShoots;
};

class GameEngineHooks {
public:
  virtual ~GameEngineHooks() = default;

  // The HUD: bar shown/hidden, title menu rebuilt, the bar's labels and wind arrow.
  virtual void hudShow() {}
  virtual void hudHide() {}
  virtual void hudCreateHUD() {}
  virtual bool hudIsShowingMenu() const { return false; }
  virtual void updateScoreText(int /*score*/) {}
  virtual void updateShootTime(int /*shootTimes*/) {}
  virtual void updateLevelText(int /*level*/) {}
  virtual void updateWindDirectionArrow(double /*angle*/, double /*strength*/) {}
  virtual engine::Vec2 getWindTextPos() const { return {}; }
  virtual engine::Vec2 getNumberShootsPos() const { return {}; }

  // The game handler: the pause dialog the back key opens.
  virtual void pauseGame() {}

  // The dialog scene: answers whether the dialog opened (false when the scene manager refused).
  virtual bool openLevelClearedDialog(const LevelClearedRequest& /*request*/) { return false; }
  virtual bool openGameOverDialog(const GameOverRequest& /*request*/) { return false; }

  // The leaderboard facade and the ad policy.
  virtual void submitScore(int /*totalStars*/) {}
  virtual void showLevelUpAds() {}
  virtual void showGameOverAds() {}

  // The tutorial: init and start (answers false once every step has been shown), wait, destroy.
  virtual void tutorialInit(const TutorialPlaces& /*places*/) {}
  virtual bool tutorialStart() { return false; }
  virtual void tutorialWait() {}
  virtual void tutorialDestroy() {}
  virtual void loadTutAssets() {}
  virtual void unloadTutAssets() {}

  // Particle effects on the game layer.
  virtual void createXmasExplosion(double /*x*/, double /*y*/) {}
  virtual void createBigFlash(double /*x*/, double /*y*/) {}
  virtual void createSnowflakeDropletArea(double /*x*/, double /*y*/, double /*width*/, double /*height*/) {}
  virtual void updateSnowflakeWind(double /*windX*/, double /*windY*/) {}
  virtual void removeSnowflake() {}

  // The parachute bonus gifts.
  virtual void powerUpInit() {}
  virtual void powerUpLoop() {}
  virtual void powerUpStopLoop() {}
  virtual void createPowerUpArrows(int /*count*/, double /*x*/, double /*y*/, int /*priority*/) {}

  // The scenery.
  virtual void backgroundInit() {}
  virtual void prepareBackground() {}
  virtual void constructLevel(const LevelRecord& /*levelData*/) {}
  virtual void setCloudSpeed(double /*windX*/) {}
};

}  // namespace game
