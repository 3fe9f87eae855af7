/*
 * Passes the engine's display calls to the HUD and its pause to the flow, and turns level-end
 * requests into dialog requests. Both kinds of dialog end in open, which asks for the scene,
 * records the outcome and reports success.
 */
#include "game/scene/GameSceneHooks.h"

#include "game/flow/DialogOpener.h"
#include "game/flow/GameHandler.h"
#include "game/flow/GameScenes.h"
#include "game/hud/Hud.h"

namespace game {

void GameSceneHooks::hudShow() { hud_.show(); }
void GameSceneHooks::hudHide() { hud_.hide(); }
void GameSceneHooks::hudCreateHUD() { hud_.createHUD(); }
bool GameSceneHooks::hudIsShowingMenu() const { return hud_.isShowingMenu(); }
void GameSceneHooks::updateScoreText(int score) { hud_.updateScoreText(score); }
void GameSceneHooks::updateShootTime(int shootTimes) { hud_.updateShootTime(shootTimes); }
void GameSceneHooks::updateLevelText(int level) { hud_.updateLevelText(level); }
void GameSceneHooks::updateWindDirectionArrow(double angle, double strength) {
  hud_.updateWindDirectionArrow(angle, strength);
}
engine::Vec2 GameSceneHooks::getWindTextPos() const { return hud_.getWindTextPos(); }
engine::Vec2 GameSceneHooks::getNumberShootsPos() const { return hud_.getNumberShootsPos(); }

void GameSceneHooks::pauseGame() { flow_.pauseGame(); }

bool GameSceneHooks::open(const DialogRequest& request) {
  auto scene = dialogs_.openDialog(request);
  // Called for a refused dialog too, so the registry is then handed a null scene with the dialog's
  // name.
  scenes_.setDialog(scene, dialogIdName(request.dialogId));
  if (!scene) ++refused_;
  // False tells the engine that no dialog came up, so none of the request's actions will be called
  // from one.
  return scene != nullptr;
}

bool GameSceneHooks::openLevelClearedDialog(const LevelClearedRequest& request) {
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

bool GameSceneHooks::openGameOverDialog(const GameOverRequest& request) {
  // Score, stars, isEndGame and nextLevelFunc keep the defaults of DialogRequest, as a lost level
  // supplies none of them here.
  DialogRequest r;
  r.dialogId = DialogId::gameOver;
  r.retryFunc = request.actions.retryFunc;
  r.menuFunc = request.actions.menuFunc;
  return open(r);
}

}  // namespace game
