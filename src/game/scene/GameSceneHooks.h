/*
 * Stands between the engine and two groups of receivers behind one interface. Calls about the HUD,
 * the pause and the dialogs are answered through this class's own references, while the others go
 * straight on to a second hooks object with the same arguments. The only state kept here is the
 * count of refused dialogs.
 */
#pragma once
// The engine's calls into the screens around it: the HUD's bar and title menu, the pause, and
// the level-end dialogs. Every other call (effects, scenery, tutorial, services) is passed on to
// the hooks given as the rest.
#include "game/engine/GameEngineHooks.h"

namespace game {

class DialogOpener;
struct DialogRequest;
class GameHandler;
class Hud;
struct GameScenes;

class GameSceneHooks : public GameEngineHooks {
public:
  // Keeps references only, so all five objects must outlive this one. rest must be a different
  // object: given this one, a forwarded call would call itself without end.
  GameSceneHooks(Hud& hud, GameHandler& flow, DialogOpener& dialogs, GameScenes& scenes, GameEngineHooks& rest)
      : hud_(hud), flow_(flow), dialogs_(dialogs), scenes_(scenes), rest_(rest) {}

  void hudShow() override;
  void hudHide() override;
  void hudCreateHUD() override;
  // Asks the HUD at each call; no copy of the answer is kept that could go stale.
  bool hudIsShowingMenu() const override;
  void updateScoreText(int score) override;
  void updateShootTime(int shootTimes) override;
  void updateLevelText(int level) override;
  void updateWindDirectionArrow(double angle, double strength) override;
  engine::Vec2 getWindTextPos() const override;
  engine::Vec2 getNumberShootsPos() const override;

  void pauseGame() override;

  // Returns true only when a scene was opened; a refusal gives false and adds one to the count.
  bool openLevelClearedDialog(const LevelClearedRequest& request) override;
  bool openGameOverDialog(const GameOverRequest& request) override;

  // From here down the calls are plain forwarding. A call newly added to the interface needs its
  // own line here, or it will not reach rest_.
  void submitScore(int totalStars) override { rest_.submitScore(totalStars); }
  void showLevelUpAds() override { rest_.showLevelUpAds(); }
  void showGameOverAds() override { rest_.showGameOverAds(); }
  void tutorialInit(const TutorialPlaces& places) override { rest_.tutorialInit(places); }
  // The only forwarded call with a result, which must be returned to the engine unchanged.
  bool tutorialStart() override { return rest_.tutorialStart(); }
  void tutorialWait() override { rest_.tutorialWait(); }
  void tutorialDestroy() override { rest_.tutorialDestroy(); }
  void loadTutAssets() override { rest_.loadTutAssets(); }
  void unloadTutAssets() override { rest_.unloadTutAssets(); }
  void createXmasExplosion(double x, double y) override { rest_.createXmasExplosion(x, y); }
  void createBigFlash(double x, double y) override { rest_.createBigFlash(x, y); }
  void createSnowflakeDropletArea(double x, double y, double width, double height) override {
    rest_.createSnowflakeDropletArea(x, y, width, height);
  }
  void updateSnowflakeWind(double windX, double windY) override { rest_.updateSnowflakeWind(windX, windY); }
  void removeSnowflake() override { rest_.removeSnowflake(); }
  void powerUpInit() override { rest_.powerUpInit(); }
  void powerUpLoop() override { rest_.powerUpLoop(); }
  void powerUpStopLoop() override { rest_.powerUpStopLoop(); }
  void createPowerUpArrows(int count, double x, double y, int priority) override {
    rest_.createPowerUpArrows(count, x, y, priority);
  }
  void backgroundInit() override { rest_.backgroundInit(); }
  void prepareBackground() override { rest_.prepareBackground(); }
  void constructLevel(const LevelRecord& levelData) override { rest_.constructLevel(levelData); }
  void setCloudSpeed(double windX) override { rest_.setCloudSpeed(windX); }

  // How many level dialogs the scene manager refused (none in sound play).
  int refusedDialogs() const { return refused_; }

private:
  // The shared last step of both dialog calls, so recording and counting happen the same way for
  // each.
  bool open(const DialogRequest& request);

  Hud& hud_;
  GameHandler& flow_;
  DialogOpener& dialogs_;
  GameScenes& scenes_;
  GameEngineHooks& rest_;
  // Only ever counts up: two refusals in one level and one in a later level read as 3.
  int refused_ = 0;
};

}  // namespace game
