#pragma once
// The engine's roles the screens around it serve: the HUD's bar and title menu, the pause, and
// the level-end dialogs.
#include "game/engine/GameEngineServices.h"

namespace game {

class DialogOpener;
struct DialogRequest;
class GameHandler;
class Hud;
struct GameScenes;

class GameSceneRoles : public HudBar, public GamePause, public LevelDialogs {
public:
  GameSceneRoles(Hud& hud, GameHandler& flow, DialogOpener& dialogs, GameScenes& scenes)
      : hud_(hud), flow_(flow), dialogs_(dialogs), scenes_(scenes) {}

  void hudShow() override;
  void hudHide() override;
  void hudCreateHUD() override;
  bool hudIsShowingMenu() const override;
  void updateScoreText(int score) override;
  void updateShootTime(int shootTimes) override;
  void updateLevelText(int level) override;
  void updateWindDirectionArrow(double angle, double strength) override;
  engine::Vec2 getWindTextPos() const override;
  engine::Vec2 getNumberShootsPos() const override;

  void pauseGame() override;

  bool openLevelClearedDialog(const LevelClearedRequest& request) override;
  bool openGameOverDialog(const GameOverRequest& request) override;

  // How many level dialogs the scene manager refused (none in sound play).
  int refusedDialogs() const { return refused_; }

private:
  bool open(const DialogRequest& request);

  Hud& hud_;
  GameHandler& flow_;
  DialogOpener& dialogs_;
  GameScenes& scenes_;
  int refused_ = 0;
};

}  // namespace game
