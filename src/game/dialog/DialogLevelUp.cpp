// The level-cleared dialog: the stars and score, revealed one after another, then its buttons.
#include <functional>
#include <string>

#include "cv/core/Framework.h"
#include "cv/display/Animation.h"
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

// Builds the level-cleared board in its final layout, then hides what is to appear later. Earned
// stars stay in place and are shrunk, while the buttons are moved off the screen and their places
// noted in the dialog. startReveal then sets timers that grow the stars one by one and finally
// bring the buttons back. It must run after the lists of stars and buttons are filled.
DialogScene::DialogPtr DialogScene::createLevelUpDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = std::string();
  DialogPtr d = newDialog(params, true);
  d->group->addChild(kit_->sprite(gameFrames::kLevelUp, kit_->gameAtlas(), DIALOG_TITLE_LEVEL_UP_POS));
  for (int i = 0; i < 3; ++i) {
    d->group->addChild(kit_->sprite(dialogFrames::kStarDisabled, kit_->dialogAtlas(), DIALOG_TEXT_STAR_POS[i]));
    // All three lit stars exist whatever the result, so litStars can be indexed by star number;
    // with one earned, the second and third wait off the screen.
    auto lit = kit_->sprite(dialogFrames::kStarEnabled, kit_->dialogAtlas(),
                            i < params->stars ? DIALOG_TEXT_STAR_POS[i] : OFF_SCREEN_POS);
    d->group->addChild(lit);
    d->litStars.push_back(lit);
  }
  DialogKit::Text t;
  t.text = std::to_string(params->score);
  t.size = DIALOG_TEXT_SCORE_FONT_SIZE;
  t.color = DIALOG_TEXT_COLOR;
  t.box = kit_->a(DIALOG_TEXT_SCORE_SIZE);
  t.font = DIALOG_TEXT_FONT;
  d->group->addChild(kit_->label(t, kit_->a(DIALOG_TEXT_SCORE_POS)));

  // Records the button's present, already adjusted place before moving it, so call this only once
  // the button is placed.
  auto park = [&](const std::shared_ptr<cv::Button2>& b) {
    d->parkedButtons.emplace_back(b, b->getPos());
    const engine::Vec2 off = kit_->a(OFF_SCREEN_POS);
    b->setPos(off.x, off.y);
  };
  // Retry moves to -120 when menu is its partner at 120, and to -160 beside the next-level button
  // at 100.
  auto retry = addButton(d, dialogFrames::kRetryButton, kit_->dialogAtlas(),
                         params->isEndGame ? DIALOG_BTN_RETRY_POS_2 : DIALOG_BTN_RETRY_POS, &DialogScene::onRetryClick);
  park(retry);
  if (params->isEndGame) {
    park(addButton(d, dialogFrames::kMenuButton, kit_->dialogAtlas(), DIALOG_BTN_MENU_POS, &DialogScene::onMenuClick));
  } else {
    park(addButton(d, dialogFrames::kNextLevelButton, kit_->dialogAtlas(), DIALOG_BTN_NEXT_LEVEL_POS,
                   &DialogScene::onNextLevelClick));
  }
  auto post = [&](const char* frame, engine::Vec2 pos, std::function<void()> action) {
    auto b = kit_->button(frame, kit_->dialogAtlas(), kit_->a(pos), std::move(action));
    d->group->addChild(b);
    park(b);
  };
  post(dialogFrames::kFacebookButton, DIALOG_BTN_FB_POS, s_.postFacebook);
  post(dialogFrames::kTwitterButton, DIALOG_BTN_TWITTER_POS, s_.postTwitter);
  startReveal(d);
  return d;
}

// Each earned star pushes the button timer back by one interval: three stars put it at
// kFirstStarAt plus three intervals. A count above three is cut to three.
void DialogScene::startReveal(const DialogPtr& d) {
  cv::Framework& fw = s_.framework;
  std::weak_ptr<Dialog> weak = d;
  double at = kFirstStarAt;
  const int stars = d->request->stars;
  for (int i = 0; i < stars && i < 3; ++i) {
    auto star = d->litStars[static_cast<std::size_t>(i)];
    const engine::Vec2 normal = star->getScl();
    star->setScl(normal.x * 0.001, normal.y * 0.001);
    d->timers.push_back(s_.timer.startTimer(at, [weak, star, normal, &fw] {
      auto dialog = weak.lock();
      // Stops a late timer from animating a dialog that is closed but still held elsewhere.
      if (!dialog || dialog->destroyed) return;
      auto grow = cv::Animation::create(fw, star, kStarGrowSeconds, engine::EaseType::Linear);
      grow->seekScl(normal.x * 1.2, normal.y * 1.2, 1).seekScl(normal.x, normal.y, 1);
      dialog->animations.push_back(grow);
      grow->play();
    }));
    at += kStarInterval;
  }
  d->timers.push_back(s_.timer.startTimer(at, [weak, &fw] {
    auto dialog = weak.lock();
    if (!dialog || dialog->destroyed) return;
    for (const auto& [button, place] : dialog->parkedButtons) {
      // Zero alpha comes before the move, so the button fades in from nothing.
      button->setColor(engine::Color{0, 0, 0, 0});
      button->setPos(place.x, place.y);
      auto fade = cv::Animation::create(fw, button, kButtonFadeSeconds, engine::EaseType::EaseOut);
      fade->seekColor(1, 1, 1, 1);
      dialog->animations.push_back(fade);
      fade->play();
    }
  }));
}

}  // namespace game
