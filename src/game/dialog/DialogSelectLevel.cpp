// The select-level dialog: the level grid on a tall board.
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "game/dialog/DialogScene.h"
#include "game/dialogkit/DialogKit.h"
#include "game/levelgrid/LevelSelectHelper.h"

namespace game {

DialogScene::DialogPtr DialogScene::createSelectLevelDialog(const std::shared_ptr<DialogRequest>& params) {
  DialogPtr d = newDialog(params, true);
  // The board grows to 1.2 times its width and 1.5 times its height, so the close button and title
  // get places to suit it. Either of them may be null and is then skipped.
  d->basicDialog.board->setScale(1.2, 1.5);
  if (d->basicDialog.btnClose) d->basicDialog.btnClose->setPos(kit_->a(300), kit_->a(-265));
  if (d->basicDialog.title) d->basicDialog.title->setPos(0, kit_->a(-270));

  std::weak_ptr<DialogScene> weakScene = weak_from_this();
  LevelSelectHelper::Actions actions;
  // The action holds the scene weakly, so it does not keep the scene alive, and it does nothing
  // once the scene is gone.
  actions.closeScene = [weakScene] {
    if (auto self = weakScene.lock()) self->closeScene();
  };
  actions.newGame = s_.newGame;
  d->levelGrid = std::make_shared<LevelSelectHelper>(*kit_, s_.audit, actions);
  std::weak_ptr<LevelSelectHelper> weakGrid = d->levelGrid;
  auto createHUD = s_.createHUD;
  // This replaces whatever callback the request carried. The grid is destroyed if it still exists;
  // createHUD is a copy and runs even when it does not.
  params->callback = [weakGrid, createHUD] {
    if (auto grid = weakGrid.lock()) grid->destroy();
    if (createHUD) createHUD();
  };
  d->levelGrid->setLayer(d->group);
  d->levelGrid->createPagingButtons();
  d->levelGrid->createLevelPage();
  return d;
}

}  // namespace game
