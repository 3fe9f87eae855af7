// The pause dialog: the volume sliders, retry and back to the menu.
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

namespace {

constexpr engine::Color kGreyHeld{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

// Uses the small board whatever isSmallBoard says, and sets the title before newDialog reads it.
// The frame's close button stays on for this kind, and it is the path that calls resumeGame.
DialogScene::DialogPtr DialogScene::createPauseGameDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = "Game Paused";
  DialogPtr d = newDialog(params, true);
  addSliders(d);
  std::weak_ptr<DialogScene> weak = weak_from_this();
  const DialogKit::Pressed grey{std::nullopt, 0.75, kGreyHeld};
  // Neither Retry nor Menu calls resumeGame: onRetryClick and onMenuClick close the scene first,
  // then run retryFunc or menuFunc if it is set.
  auto retry = kit_->button(
      dialogFrames::kRetryButton, kit_->dialogAtlas(), kit_->a(engine::Vec2{DIALOG_BTN_LEFT_POS_X, DIALOG_BTN_POS_Y}),
      [weak, params] {
        if (auto self = weak.lock()) self->onRetryClick(params);
      },
      grey);
  auto menu = kit_->button(
      dialogFrames::kMenuButton, kit_->dialogAtlas(), kit_->a(engine::Vec2{DIALOG_BTN_RIGHT_POS_X, DIALOG_BTN_POS_Y}),
      [weak, params] {
        if (auto self = weak.lock()) self->onMenuClick(params);
      },
      grey);
  d->group->addChild(retry);
  d->group->addChild(menu);
  return d;
}

}  // namespace game
