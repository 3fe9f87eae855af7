// The game-over dialog: back to the menu or retry.
#include "cv/display/Group.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "game/dialog/DialogConstants.h"
#include "game/dialog/DialogScene.h"
#include "game/dialogkit/DialogKit.h"

namespace game {

using namespace game::dialog;

DialogScene::DialogPtr DialogScene::createGameOverDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = std::string();
  DialogPtr d = newDialog(params, true);
  d->group->addChild(kit_->sprite("game-over.png", kit_->gameAtlas(), DIALOG_TITLE_LEVEL_UP_POS));
  d->group->addChild(kit_->sprite("santa-game-over.png", kit_->dialogAtlas(), {0, -40}));
  addButton(d, "menu-button.png", kit_->dialogAtlas(), DIALOG_BTN_RETRY_POS_2, &DialogScene::onMenuClick);
  addButton(d, "retry-button.png", kit_->dialogAtlas(), DIALOG_BTN_MENU_POS, &DialogScene::onRetryClick);
  return d;
}

}  // namespace game
