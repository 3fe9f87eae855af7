/*
 * Builds a dialog from a request, shows it on a layer of its own and tracks it until the scene is
 * destroyed. onCreate prepares the layers, the art and the kit, then build() picks the creator for
 * the kind. dialogs_ is the live stack with its top at the back, while poppingOut_ holds dialogs
 * that have left the stack but are still fading. Clicks reach the scene through weak pointers, and
 * the actions copy their callback before closing and call it afterwards. Dialogs from both lists
 * end in destroyDialog, which does its work once per dialog.
 */
#include "game/dialog/DialogScene.h"

#include "cv/core/Framework.h"
#include "cv/display/Animation.h"
#include "cv/display/Graphics.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "cv/gui/View.h"
#include "cv/manager/SceneManager.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/AtlasSets.h"
#include "game/dialog/DialogConstants.h"
#include "game/dialog/VolumeSliders.h"
#include "game/dialogkit/DialogKit.h"
#include "game/levelgrid/LevelSelectHelper.h"
#include "vnk/VNK.h"
#include "vnk/data/GameData.h"
#include "vnk/ui/SafeDestroy.h"

namespace game {

using namespace game::dialog;

namespace {
constexpr double kLargeBoardScaleX = 1.2;
constexpr double kLargeBoardScaleY = 1.5;
constexpr engine::Color kCloseHeldTint{0, 1, 0, 1};
constexpr double kCloseTouchArea = 1.8;
}  // namespace

// Defined here, where VolumeSliders is a complete type; the header only declares it, and a
// unique_ptr cannot delete an incomplete type.
DialogScene::Dialog::~Dialog() = default;

// Keeps its own copy of the request, so later writes to it, such as the title or showCloseButton,
// do not reach the opener's object.
DialogScene::DialogScene(DialogServices& services, DialogRequest request)
    : s_(services), request_(std::make_shared<DialogRequest>(std::move(request))) {}

DialogScene::~DialogScene() = default;

// ---------------------------------------------------------------------------------------------
// Opening and the frame

void DialogScene::onCreate() {
  cv::Framework& fw = s_.framework;
  auto scene = getScene();
  backLayer_ = cv::Layer::create(fw);
  layer_ = cv::Layer::create(fw);
  if (scene) {
    backLayer_->setScene(scene);
    layer_->setScene(scene);
  }
  layer_->setTouchEnabled(true);
  fw.sceneManager.addFrontLayer(backLayer_);
  fw.sceneManager.addFrontLayer(layer_);

  // A failed load is logged and the dialog is still built. atlasLoaded_ keeps the outcome, so
  // onDestroy unloads only after a successful load.
  const engine::Result<> loaded = s_.atlases.loadDialogAssets();
  if (!loaded) fw.logger.error("DialogScene", "the dialog atlas could not be loaded: " + loaded.error());
  atlasLoaded_ = loaded.ok();
  // The level-cleared and game-over title images come from the game art, which the game scene
  // holds for the whole run.
  kit_ = std::make_unique<DialogKit>(fw, s_.profile, s_.atlases, layer_);

  // Must precede build(), which turns it off again for gameOver, yesNo and levelup before
  // createBasicDialog reads it.
  request_->showCloseButton = true;
  DialogPtr dialog = build(request_);
  // Only the dialog built here gets a kind, which destroyDialog later uses to decide whether to
  // save the settings.
  dialog->id = request_->dialogId;
  dialogs_.push_back(dialog);
}

DialogScene::DialogPtr DialogScene::build(const std::shared_ptr<DialogRequest>& params) {
  switch (params->dialogId) {
    case DialogId::credits: return createCreditsDialog(params);
    case DialogId::options: return createOptionsDialog(params);
    case DialogId::gameOver: params->showCloseButton = false; return createGameOverDialog(params);
    case DialogId::yesNo: params->showCloseButton = false; return createYesNoDialog(params);
    case DialogId::pauseGame: return createPauseGameDialog(params);
    case DialogId::selectLevel: return createSelectLevelDialog(params);
    case DialogId::levelup: params->showCloseButton = false; return createLevelUpDialog(params);
    case DialogId::message:
    case DialogId::luckySpinAward:  // no kind of its own: a message
      break;
  }
  return createMessageDialog(params);
}

std::shared_ptr<cv::Group> DialogScene::createDialogGroup() const {
  auto group = cv::Group::create(s_.framework);
  group->setSize(layer_->getViewWidth().value_or(0), layer_->getViewHeight().value_or(0));
  return group;
}

// The board follows the second argument, not the request: the options and pause dialogs pass true
// whatever isSmallBoard holds.
DialogScene::DialogPtr DialogScene::newDialog(const std::shared_ptr<DialogRequest>& params, bool isSmallBoard) {
  auto d = std::make_shared<Dialog>();
  d->group = createDialogGroup();
  d->request = params;
  d->basicDialog = createBasicDialog(params, d->group, isSmallBoard);
  return d;
}

DialogScene::BasicDialog DialogScene::createBasicDialog(const std::shared_ptr<DialogRequest>& params,
                                                        const std::shared_ptr<cv::Group>& group, bool isSmallBoard) {
  cv::Framework& fw = s_.framework;
  const vnk::VNK& v = s_.profile;
  // Dims once per scene: a message stacked later finds the flag set and adds no second rectangle,
  // so dimCount_ stays at 1.
  if (!didDimBg_) {
    didDimBg_ = true;
    ++dimCount_;
    const double w = v.getValueForViewportScaleX() + 1, h = v.getValueForViewportScaleY() + 1;
    auto dim = cv::Graphics::create(fw);
    dim->setSize(w, h);
    dim->setPenColor(0, 0, 0, 1).fillRect(0, 0, w, h);
    dim->setLayer(backLayer_);
    // The rectangle is painted opaque black; the half transparency comes from this layer colour's
    // alpha.
    backLayer_->setColor(engine::Color{0, 0, 0, 0.5f});
  }
  BasicDialog b;
  b.board = kit_->sprite(dialogFrames::kDialogBoard, kit_->dialogAtlas(), {0, 0});
  if (!isSmallBoard) b.board->setScale(kLargeBoardScaleX, kLargeBoardScaleY);
  // Body text gets 80 percent of the board's width and the title 75, both times the global scale:
  // a getWidth() of 500 at scale 1 gives 400 and 375.
  b.textWidth = 0.8 * b.board->getWidth() * v.GLOBAL_SCALE_X();
  if (params->title) {
    DialogKit::Text t;
    t.text = *params->title;
    t.size = DIALOG_TITLE_FONT_SIZE;
    t.color = DIALOG_TITLE_COLOR;
    t.box = {0.75 * b.board->getWidth() * v.GLOBAL_SCALE_X(), 2 * kit_->a(DIALOG_TITLE_FONT_SIZE)};
    t.font = DIALOG_TITLE_FONT;
    b.title = kit_->label(t, kit_->a(isSmallBoard ? DIALOG_TITLE_POS : DIALOG_LARGE_TITLE_POS));
  }
  if (params->showCloseButton) {
    // The scene owns the dialog and through it the button, so a strong pointer in the click
    // function would form a cycle.
    std::weak_ptr<DialogScene> weak = weak_from_this();
    b.btnClose = kit_->button(
        dialogFrames::kCloseButton, kit_->dialogAtlas(),
        kit_->a(isSmallBoard ? DIALOG_CLOSE_BTN_POS : DIALOG_LARGE_CLOSE_BTN_POS),
        [weak, params] {
          if (auto self = weak.lock()) self->onCloseClick(params);
        },
        DialogKit::Pressed{std::nullopt, 0.75, kCloseHeldTint});
    b.btnClose->expandTouchArea(kCloseTouchArea, kCloseTouchArea);
  }
  group->addChild(b.board);
  if (b.title) group->addChild(b.title);
  if (b.btnClose) group->addChild(b.btnClose);
  return b;
}

std::shared_ptr<cv::Button2> DialogScene::addButton(
    const DialogPtr& dialog, const std::string& frame, const std::string& atlas, engine::Vec2 designPos,
    void (DialogScene::*action)(const std::shared_ptr<DialogRequest>&)) {
  // The closure holds the request strongly and the scene weakly, so a click that comes after the
  // scene is gone does nothing.
  std::weak_ptr<DialogScene> weak = weak_from_this();
  auto params = dialog->request;
  auto b = kit_->button(frame, atlas, kit_->a(designPos), [weak, params, action] {
    if (auto self = weak.lock()) ((*self).*action)(params);
  });
  dialog->group->addChild(b);
  return b;
}

void DialogScene::addSliders(const DialogPtr& dialog) {
  // Copies both setters so that the slider callback needs no pointer to the scene; an empty setter
  // is skipped.
  auto music = s_.setMasterMusicVolume;
  auto sfx = s_.setMasterSoundVolume;
  dialog->sliders = std::make_unique<VolumeSliders>(
      *kit_, dialog->group, s_.gameConfig, [music, sfx](VolumeSlider::Channel c, double volume) {
        const auto& apply = c == VolumeSlider::Channel::music ? music : sfx;
        if (apply) apply(volume);
      });
}

// ---------------------------------------------------------------------------------------------
// The stack

void DialogScene::addDialog(const DialogPtr& dialog, bool popIn, bool hideCurrentDialog) {
  // Has to run before the push, because popInDialog takes the back of the stack as the dialog
  // beneath.
  if (popIn) popInDialog(dialog, hideCurrentDialog);
  dialogs_.push_back(dialog);
}

void DialogScene::popInDialog(const DialogPtr& dialog, bool hideCurrentDialog) {
  if (!dialog || dialogs_.empty()) return;
  const DialogPtr& top = dialogs_.back();
  // Takes the old top off the layer without destroying it, so popOutDialog can attach it again
  // later.
  top->group->setLayer(nullptr);
  if (hideCurrentDialog) hideDialog(top);
}

// Expects the dialog to be off dialogs_ already, since whatever is then at the back is put back on
// the layer.
void DialogScene::popOutDialog(const DialogPtr& dialog) {
  if (!dialog) return;
  cv::Framework& fw = s_.framework;
  auto fade = cv::Animation::create(fw, dialog->group, kPopOutSeconds);
  fade->seekColor(0, 0, 0, 0).setVisible(false);
  auto shrink = cv::Animation::create(fw, dialog->group, kPopOutSeconds);
  shrink->seekScl(0.5, 0.5, 1);
  auto anim = cv::Animation::create(fw, dialog->group);
  anim->parallel({fade, shrink});
  dialog->animations.push_back(anim);
  // The stack has let go of the dialog, so this list keeps it alive until the animation's callback
  // destroys it.
  poppingOut_.push_back(dialog);
  std::weak_ptr<DialogScene> weak = weak_from_this();
  // The dialog owns the animation through its animations list, so a strong pointer in the callback
  // would form a cycle.
  std::weak_ptr<Dialog> weakDialog = dialog;
  anim->play([weak, weakDialog](cv::Animation&, cv::PlayContext&) {
    auto self = weak.lock();
    auto d = weakDialog.lock();
    if (!self || !d) return;
    std::erase(self->poppingOut_, d);
    self->destroyDialog(d);
  });
  if (!dialogs_.empty()) dialogs_.back()->group->setLayer(layer_);
}

void DialogScene::showDialog(const DialogPtr& dialog) {
  if (!dialog) return;
  for (const auto& part : dialog->group->getChildren()) {
    if (auto button = std::dynamic_pointer_cast<cv::Button2>(part)) {
      button->show(true);
    } else {
      part->setVisible(true);
    }
  }
}

void DialogScene::hideDialog(const DialogPtr& dialog) {
  if (!dialog) return;
  for (const auto& part : dialog->group->getChildren()) {
    if (auto button = std::dynamic_pointer_cast<cv::Button2>(part)) {
      button->show(false);
    } else {
      part->setVisible(false);
    }
  }
}

void DialogScene::destroyTopDialog(bool popOut) {
  if (dialogs_.empty()) return;
  // closeScene can drop the last outside reference to this handler; keep holds it until the method
  // returns.
  auto keep = shared_from_this();
  DialogPtr top = dialogs_.back();
  dialogs_.pop_back();
  if (popOut) {
    popOutDialog(top);
  } else {
    destroyDialog(top);
    if (!dialogs_.empty()) dialogs_.back()->group->setLayer(layer_);
  }
  if (dialogs_.empty()) closeScene();
}

bool DialogScene::hasCloseButton() const {
  return !dialogs_.empty() && dialogs_.back()->basicDialog.btnClose != nullptr;
}

void DialogScene::stopWork(Dialog& dialog) {
  for (auto& t : dialog.timers) vnk::VNKTimer::cancelTimer(t);
  dialog.timers.clear();
  for (auto& a : dialog.animations) a->stop();
  dialog.animations.clear();
}

void DialogScene::destroyDialog(const DialogPtr& dialog) {
  // The pop-out callback and onDestroy are separate ways in, so the flag stops a second teardown
  // of the same dialog.
  if (!dialog || dialog->destroyed) return;
  dialog->destroyed = true;
  // Timers and animations stop before the parts they act on are disposed.
  stopWork(*dialog);
  if (dialog->id == DialogId::options || dialog->id == DialogId::pauseGame) s_.gameData.saveConfig(s_.gameConfig);
  if (dialog->levelGrid) dialog->levelGrid->destroy();
  if (dialog->view) dialog->view->dispose();
  dialog->group->dispose();
  vnk::safeDestroy(dialog->basicDialog.board);
  vnk::safeDestroy(dialog->basicDialog.title);
  vnk::safeDestroy(dialog->basicDialog.btnClose);
}

// ---------------------------------------------------------------------------------------------
// Closing and the call-backs

void DialogScene::closeScene() {
  auto scene = getScene();
  if (!scene || destroyed_) return;
  cv::SceneRequest close;
  close.closingScene = scene;
  (void)s_.framework.sceneManager.closeScene(std::move(close));
}

void DialogScene::onCloseClick(const std::shared_ptr<DialogRequest>& params) {
  if (!hasCloseButton()) return;
  auto keep = shared_from_this();
  // params refers to a pointer held by the clicked button's closure, which may go with the button
  // when the scene closes, so the callback is copied first.
  const DialogRequest::Callback callback = params->callback;
  if (dialogs_.size() > 1) {
    DialogPtr top = dialogs_.back();
    dialogs_.pop_back();
    popOutDialog(top);
  } else {
    // Resumes the game before the close, while params can still be read. With a message on top the
    // stack holds two, so only that message pops and this is not reached.
    if (params->dialogId == DialogId::pauseGame && s_.resumeGame) s_.resumeGame();
    closeScene();
  }
  if (callback) callback();
}

void DialogScene::onRetryClick(const std::shared_ptr<DialogRequest>& params) {
  auto keep = shared_from_this();
  const DialogRequest::Callback f = params->retryFunc;
  // Closing comes before the callback because DialogSceneOpener refuses a request while a dialog
  // scene is open, and the callback may want to open one.
  closeScene();
  if (f) f();
}

void DialogScene::onMenuClick(const std::shared_ptr<DialogRequest>& params) {
  auto keep = shared_from_this();
  const DialogRequest::Callback f = params->menuFunc;
  closeScene();
  if (f) f();
}

void DialogScene::onNextLevelClick(const std::shared_ptr<DialogRequest>& params) {
  auto keep = shared_from_this();
  const DialogRequest::Callback f = params->nextLevelFunc;
  closeScene();
  if (f) f();
}

// With dontCloseDialog set the scene stays open, but func still runs. It is copied first because
// closing may destroy the closure it lives in.
void DialogScene::onYesClick(const std::shared_ptr<DialogRequest>& params, const DialogRequest::Callback& func) {
  auto keep = shared_from_this();
  const DialogRequest::Callback f = func;
  if (!params->dontCloseDialog) closeScene();
  if (f) f();
}

void DialogScene::onDialogContClick(const DialogRequest::Callback& func) {
  auto keep = shared_from_this();
  const DialogRequest::Callback f = func;
  closeScene();
  if (f) f();
}

void DialogScene::updateGoolePlayServiceButtonState(const std::shared_ptr<cv::Button2>& button) {
  if (!button) return;
  const bool signedIn = isSignedInToGamesService && isSignedInToGamesService();
  const std::string frame = signedIn ? menuFrames::kGoogleSignOut : menuFrames::kGoogleSignIn;
  const std::string atlas = s_.atlases.getMenuAssetsId();
  // A separate sprite for the held state, so the yellow tint does not colour the normal image too.
  auto held = s_.atlases.newSpriteFromSheet(frame, atlas);
  held->setColor(1, 1, 0, 1);
  button->setButtonImage(s_.atlases.newSpriteFromSheet(frame, atlas));
  button->setButtonImagePressed(held);
}

void DialogScene::onGooglePlayServicesStateChanged() {
  for (const auto& d : dialogs_)
    if (d->id == DialogId::options && d->signInButton) updateGoolePlayServiceButtonState(d->signInButton);
}

void DialogScene::onNoClick(const std::shared_ptr<DialogRequest>& params, const DialogRequest::Callback& func) {
  onYesClick(params, func);
}

// ---------------------------------------------------------------------------------------------
// Destroying

void DialogScene::onDestroy() {
  if (destroyed_) return;
  // Set before the teardown, so a closeScene call made from a callback in here returns early.
  destroyed_ = true;
  // A pop-out still running ends here with its dialog.
  const auto popping = poppingOut_;
  // The loop below runs over the copy, so changes to poppingOut_ meanwhile cannot disturb it.
  poppingOut_.clear();
  for (const auto& d : popping) destroyDialog(d);
  while (!dialogs_.empty()) {
    DialogPtr top = dialogs_.back();
    dialogs_.pop_back();
    destroyDialog(top);
  }
  cv::SceneManager& manager = s_.framework.sceneManager;
  (void)manager.removeFrontLayer(backLayer_);
  (void)manager.removeFrontLayer(layer_);
  // Unlike the two layers made in onCreate, this one may be absent.
  if (listLayer_) (void)manager.removeFrontLayer(listLayer_);
  if (s_.onDialogSceneDestroyed) s_.onDialogSceneDestroyed();
  // Comes after the dialogs are destroyed and the layers removed, so the art outlasts the parts
  // drawn from it.
  if (atlasLoaded_) s_.atlases.unloadDialogAssets();
  atlasLoaded_ = false;
}

}  // namespace game
