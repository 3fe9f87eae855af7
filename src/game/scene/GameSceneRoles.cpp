/*
 * Serves the engine's HUD, pause and level-dialog roles by handing each call to the object that
 * does the work. The dialog methods first copy their request into the common DialogRequest form,
 * then share open for the opening, the recording and the count of refusals.
 */
#include "game/scene/GameSceneRoles.h"

#include "game/flow/DialogOpener.h"
#include "game/flow/GameHandler.h"
#include "game/flow/GameScenes.h"
#include "game/hud/Hud.h"

namespace game {

void GameSceneRoles::hudShow() { hud_.show(); }
void GameSceneRoles::hudHide() { hud_.hide(); }
void GameSceneRoles::hudCreateHUD() { hud_.createHUD(); }
bool GameSceneRoles::hudIsShowingMenu() const { return hud_.isShowingMenu(); }
void GameSceneRoles::updateScoreText(int score) { hud_.updateScoreText(score); }
void GameSceneRoles::updateShootTime(int shootTimes) { hud_.updateShootTime(shootTimes); }
void GameSceneRoles::updateLevelText(int level) { hud_.updateLevelText(level); }
void GameSceneRoles::updateWindDirectionArrow(double angle, double strength) {
  hud_.updateWindDirectionArrow(angle, strength);
}
engine::Vec2 GameSceneRoles::getWindTextPos() const { return hud_.getWindTextPos(); }
engine::Vec2 GameSceneRoles::getNumberShootsPos() const { return hud_.getNumberShootsPos(); }

void GameSceneRoles::pauseGame() { flow_.pauseGame(); }

bool GameSceneRoles::open(const DialogRequest& request) {
  // A null result means the dialog was refused; it is still passed to setDialog below, before
  // being counted.
  auto scene = dialogs_.openDialog(request);
  scenes_.setDialog(scene, dialogIdName(request.dialogId));
  if (!scene) ++refused_;
  return scene != nullptr;
}

bool GameSceneRoles::openLevelClearedDialog(const LevelClearedRequest& request) {
  // Fields not assigned below keep their DialogRequest defaults, so a field added to
  // LevelClearedRequest reaches the dialog only if it is copied here.
  DialogRequest r;
  r.dialogId = DialogId::levelup;
  r.score = request.score;
  r.stars = request.stars;
  r.isEndGame = request.isEndGame;
  r.retryFunc = request.actions.retryFunc;
  r.menuFunc = request.actions.menuFunc;
  r.nextLevelFunc = request.actions.nextLevelFunc;
  return open(r);
}

bool GameSceneRoles::openGameOverDialog(const GameOverRequest& request) {
  // Carries just the retry and menu actions; nextLevelFunc is left at its default.
  DialogRequest r;
  r.dialogId = DialogId::gameOver;
  r.retryFunc = request.actions.retryFunc;
  r.menuFunc = request.actions.menuFunc;
  return open(r);
}

}  // namespace game
