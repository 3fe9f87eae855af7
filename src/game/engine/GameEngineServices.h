#pragma once
// What the game engine is built over, and the roles it is handed: the HUD's bar it updates, the
// pause the back key asks for, the level dialogs it opens, the scores it submits and the ads
// after a level, the tutorial, the field effects, the parachutes and the scenery. Each role is
// served by the piece it belongs to; every call does nothing by default, so a role left none is
// silent and the engine runs headless on its own.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Types.h"
#include "engine/core/WorkNotes.h"
#include "game/atlas/AtlasSets.h"
#include "game/audio/GameAudio.h"
#include "game/audio/MusicManager.h"
#include "game/field/FieldEffects.h"
#include "game/level/LevelRecord.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"
#include "vnk/timer/VNKTimer.h"

namespace cv {
class Framework;
}
namespace engine {
class Texture;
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

// The HUD: bar shown/hidden, title menu rebuilt, the bar's labels and wind arrow.
class HudBar {
public:
  virtual ~HudBar() = default;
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
};

// The game flow: the pause dialog the back key opens.
class GamePause {
public:
  virtual ~GamePause() = default;
  virtual void pauseGame() {}
};

// The level-end dialogs: each answers whether the dialog opened (false when the scene manager
// refused).
class LevelDialogs {
public:
  virtual ~LevelDialogs() = default;
  virtual bool openLevelClearedDialog(const LevelClearedRequest& /*request*/) { return false; }
  virtual bool openGameOverDialog(const GameOverRequest& /*request*/) { return false; }
};

// The leaderboard and the ad policy after a level ends.
class ScoreServices {
public:
  virtual ~ScoreServices() = default;
  virtual void submitScore(int /*totalStars*/) {}
  virtual void showLevelUpAds() {}
  virtual void showGameOverAds() {}
};

// The first-play tutorial: init and start (answers false once every step has been shown), wait,
// destroy, and its art.
class TutorialScreen {
public:
  virtual ~TutorialScreen() = default;
  virtual void tutorialInit(const TutorialPlaces& /*places*/) {}
  virtual bool tutorialStart() { return false; }
  virtual void tutorialWait() {}
  virtual void tutorialDestroy() {}
  virtual void loadTutAssets() {}
  virtual void unloadTutAssets() {}
  // Readies ahead what the tutorial's first step draws, its art loaded (unloadTutAssets lets it
  // go), and sends that to the GPU through the function given.
  virtual void readyTutorial() {}
  virtual void sendTutorial(const std::function<void(const std::shared_ptr<engine::Texture>&)>& /*send*/) {}
};

// The parachute bonus gifts.
class Parachutes {
public:
  virtual ~Parachutes() = default;
  virtual void powerUpInit() {}
  virtual void powerUpLoop() {}
  virtual void powerUpStopLoop() {}
  virtual void createPowerUpArrows(int /*count*/, double /*x*/, double /*y*/, int /*priority*/) {}
};

// The scenery behind the play field.
class Scenery {
public:
  virtual ~Scenery() = default;
  virtual void backgroundInit() {}
  virtual void prepareBackground() {}
  virtual void constructLevel(const LevelRecord& /*levelData*/) {}
  virtual void setCloudSpeed(double /*windX*/) {}
};

// The roles the engine is handed; none leaves that role silent. Each must outlive the engine or
// be replaced before it goes.
struct GameEngineRoles {
  HudBar* bar = nullptr;
  GamePause* pause = nullptr;
  LevelDialogs* dialogs = nullptr;
  ScoreServices* scores = nullptr;
  TutorialScreen* tutorial = nullptr;
  FieldEffects* effects = nullptr;
  Parachutes* parachutes = nullptr;
  Scenery* scenery = nullptr;
};

// What the engine is built over; everything outlives the engine.
struct GameEngineServices {
  cv::Framework& framework;
  const AtlasSets& atlas;
  const vnk::VNK& profile;
  vnk::VNKTimer& timer;
  engine::ActionTree& actions;
  engine::Random& random;
  const vnk::GameData& gameData;
  vnk::GameState& state;
  GameAudio* gameAudio = nullptr;        // none: silent
  MusicManager* musicManager = nullptr;  // none: no music
  std::filesystem::path resourceRoot;    // where init reads the level file when it has no levels
  const engine::Log* log = nullptr;
  // The roles known when the engine is made; start-up hands the rest later (setRoles).
  GameEngineRoles roles = {};
  // Where building a play field and starting the tutorial are noted; none: nowhere.
  engine::WorkNotes* workNotes = nullptr;
  // Sends a texture to the GPU now, so that the frame that first draws it does not; none: the
  // frame that first draws it does.
  std::function<void(const std::shared_ptr<engine::Texture>&)> sendToGpu = nullptr;
};

}  // namespace game
