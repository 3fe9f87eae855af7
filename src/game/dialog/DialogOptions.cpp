// The options dialog: the volume sliders and the reset-tutorial button with its message.
#include <string>

#include "cv/display/Group.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/dialog/DialogConstants.h"
#include "game/dialog/DialogScene.h"
#include "game/dialogkit/DialogKit.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"

namespace game {

using namespace game::dialog;

namespace {

constexpr const char* kResetTutorialEvent = "RESET_TUTORIAL";

}  // namespace

// The title goes into the request before newDialog, because createBasicDialog reads it there; one
// given by the opener is overwritten.
DialogScene::DialogPtr DialogScene::createOptionsDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = "Options";
  DialogPtr d = newDialog(params, true);
  addSliders(d);
  std::weak_ptr<DialogScene> weak = weak_from_this();
  auto reset =
      kit_->button(dialogFrames::kResetTutorialButton, kit_->dialogAtlas(), kit_->a(DIALOG_BTN_RESET_TUT_POS), [weak] {
        if (auto self = weak.lock()) self->onResetTutClick();
      });
  d->group->addChild(reset);
  return d;
}

void DialogScene::onResetTutClick() {
  s_.state.setIsShowedTutorial(false);
  s_.gameData.saveState(s_.state);
  auto message = std::make_shared<DialogRequest>();
  message->dialogId = DialogId::message;
  // This request bypasses onCreate, which sets the flag for the opening dialog. Without it
  // hasCloseButton() would be false and onCloseClick would do nothing.
  message->showCloseButton = true;
  message->title = "Reset Tutorial";
  message->msgTxt = "The tutorial has been reset.";
  message->isSmallBoard = true;
  // With only the options dialog open the stack grows from one to two, so closing the message pops
  // just that and puts the options group back on the layer.
  addDialog(createMessageDialog(message), true, false);
  if (s_.logAnalyticsEvent) s_.logAnalyticsEvent(kResetTutorialEvent);
}

}  // namespace game
