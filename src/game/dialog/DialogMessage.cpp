// The message dialog: a text on a board.
#include "cv/display/Group.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "game/dialog/DialogConstants.h"
#include "game/dialog/DialogScene.h"
#include "game/dialogkit/DialogKit.h"

namespace game {

using namespace game::dialog;

// Starts from newDialog because the text box takes its width from the frame's textWidth. build()
// also ends here for luckySpinAward, while onResetTutClick calls it directly with a request of its
// own.
DialogScene::DialogPtr DialogScene::createMessageDialog(const std::shared_ptr<DialogRequest>& params) {
  DialogPtr d = newDialog(params, params->isSmallBoard);
  DialogKit::Text t;
  t.text = params->msgTxt;
  t.size = DIALOG_TEXT_FONT_SIZE;
  t.color = DIALOG_TEXT_COLOR;
  t.box = {d->basicDialog.textWidth, kit_->a(DIALOG_TEXT_SIZE_H)};
  t.font = DIALOG_TEXT_FONT;
  d->group->addChild(kit_->label(t, DIALOG_TEXT_POS));
  return d;
}

}  // namespace game
