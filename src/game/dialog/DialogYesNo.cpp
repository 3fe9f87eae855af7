// The yes/no dialog: a question with its two answers.
#include <cmath>
#include <string>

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

DialogScene::DialogPtr DialogScene::createYesNoDialog(const std::shared_ptr<DialogRequest>& params) {
  const bool small = params->isSmallBoard;
  DialogPtr d = newDialog(params, small);
  DialogKit::Text t;
  t.text = params->msgTxt;
  t.size = DIALOG_TEXT_FONT_SIZE;
  t.color = DIALOG_TEXT_COLOR;
  // The box is in world units: the text width is used as it stands, while the height is a design
  // value and must go through the kit. The larger board gets two text heights, the small one a
  // single height.
  t.box = {d->basicDialog.textWidth / 1.2, kit_->a(DIALOG_TEXT_SIZE_H) * (small ? 1 : 2)};
  t.font = DIALOG_TEXT_FONT;
  d->group->addChild(kit_->label(t, DIALOG_TEXT_POS));

  engine::Vec2 yes = kit_->a(engine::Vec2{DIALOG_BTN_LEFT_POS_X, DIALOG_BTN_POS_Y});
  engine::Vec2 no = kit_->a(engine::Vec2{DIALOG_BTN_RIGHT_POS_X, DIALOG_BTN_POS_Y});
  // On the larger board the answers spread outward by a tenth of its drawn size. A board drawn 400
  // by 300 moves yes 40 left and no 40 right, and takes 30 off both y values. The scale is taken
  // without its sign, so a mirrored board still spreads them outward.
  if (!small) {
    const auto& board = d->basicDialog.board;
    const double w = board->getWidth() * std::abs(board->getScl().x),
                 h = board->getHeight() * std::abs(board->getScl().y);
    yes = {yes.x - w / 10, yes.y - h / 10};
    no = {no.x + w / 10, no.y - h / 10};
  }
  std::weak_ptr<DialogScene> weak = weak_from_this();
  auto yesButton = kit_->button(
      dialogFrames::kYes, kit_->dialogAtlas(), yes,
      [weak, params] {
        // The request is held strongly and so lives as long as this handler, but the scene is held
        // weakly. Once the scene is gone, a click passes no answer on.
        if (auto self = weak.lock()) self->onYesClick(params, params->onYesClick);
      },
      DialogKit::Pressed{std::string(dialogFrames::kYesPressed), 1, std::nullopt});
  auto noButton = kit_->button(
      dialogFrames::kNo, kit_->dialogAtlas(), no,
      [weak, params] {
        if (auto self = weak.lock()) self->onNoClick(params, params->onNoClick);
      },
      DialogKit::Pressed{std::string(dialogFrames::kNoPressed), 1, std::nullopt});
  for (const auto& b : {yesButton, noButton}) {
    b->setScale(0.7, 0.7);
    d->group->addChild(b);
  }
  return d;
}

}  // namespace game
