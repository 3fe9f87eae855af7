// The game-over dialog: back to the menu or retry.
#include "cv/display/Group.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/dialog/DialogConstants.h"
#include "game/dialog/DialogScene.h"
#include "game/dialogkit/DialogKit.h"

namespace game {

using namespace game::dialog;

// Builds the game-over board: an empty title, since a picture stands in for it, a second picture
// below and two buttons handled by the scene. The places are borrowed: menu takes the second retry
// place (-120, 150) and retry the menu place (120, 150), which mirror each other.
DialogScene::DialogPtr DialogScene::createGameOverDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = std::string();
  DialogPtr d = newDialog(params, true);
  d->group->addChild(kit_->sprite(gameFrames::kGameOver, kit_->gameAtlas(), DIALOG_TITLE_LEVEL_UP_POS));
  d->group->addChild(kit_->sprite(dialogFrames::kSantaGameOver, kit_->dialogAtlas(), {0, -40}));
  addButton(d, dialogFrames::kMenuButton, kit_->dialogAtlas(), DIALOG_BTN_RETRY_POS_2, &DialogScene::onMenuClick);
  addButton(d, dialogFrames::kRetryButton, kit_->dialogAtlas(), DIALOG_BTN_MENU_POS, &DialogScene::onRetryClick);
  return d;
}

}  // namespace game
