/*
 * Runs the title menu from its creation to the hand-over to the game. onCreate loads the atlas and
 * makes two layers, onStart builds the elements from the view class's layout and starts the play
 * head, and onDestroy takes the elements down before the atlas is unloaded. The buttons share one
 * click wrapper, which tests leaving_ and then calls the member function it was given. Play sets
 * that flag, waits for the head's touch animation and then swaps scenes; the other buttons pass
 * the click to a service or a dialog and leave the flag alone.
 */
#include "game/menu/MenuScene.h"

#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/display/Sprite.h"
#include "cv/gui/Button2.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/AtlasSets.h"
#include "game/delegate/AppDelegate.h"
#include "game/dialog/DialogRequest.h"
#include "game/flow/DialogOpener.h"
#include "game/flow/GameScenes.h"
#include "game/menu/HeadPlay.h"
#include "game/services/AdsManager.h"
#include "game/services/Facebook.h"
#include "game/services/Sgs.h"
#include "vnk/VNK.h"
#include "vnk/ui/SafeDestroy.h"
#include "vnk/ui/ViewScaling.h"

namespace game {

namespace {

constexpr const char* kTag = "MenuScene";

std::string backgroundPath(const vnk::VNK& profile) {
  return suffixedPicturePath(pictures::kMenuBackground, profile.ASSET_SUFFIX());
}

}  // namespace

// noAdsButton is listed only when it was made, while the rest are listed as they stand, so the
// background entry is null when its picture could not be loaded.
std::vector<std::shared_ptr<cv::DisplayObject>> MenuScene::Elements::all() const {
  std::vector<std::shared_ptr<cv::DisplayObject>> out{background, title, playButton, shadow, twitterButton};
  if (noAdsButton) out.push_back(noAdsButton);
  for (const auto& b : {facebookButton, optionsButton, creditsButton, moreGamesButton, leaderboardButton})
    out.push_back(b);
  return out;
}

MenuScene::MenuScene(Services services) : s_(std::move(services)) {}

// onDestroy resets head_, so this acts only when the menu goes away with its head still in place.
MenuScene::~MenuScene() {
  if (head_) head_->destroy();
}

void MenuScene::onCreate() {
  auto scene = getScene();
  // A failed load is logged and does not stop the scene: both layers are still created.
  if (const engine::Result<> loaded = s_.atlas.loadMenuAssets(); !loaded)
    s_.framework.logger.error(kTag, "the menu atlas could not be loaded: " + loaded.error());
  // The background layer first, so the touch layer is drawn above it.
  bgLayer_ = cv::Layer::create(s_.framework);
  bgLayer_->setScene(scene);
  layer_ = cv::Layer::create(s_.framework);
  layer_->setScene(scene);
  layer_->setTouchEnabled(true);
}

void MenuScene::onStart() {
  // buildMenu creates the head, so it has to run before the breathing can start.
  buildMenu();
  if (head_) head_->startAnim();
}

std::shared_ptr<cv::Sprite> MenuScene::frame(const std::string& name, double x, double y) {
  auto s = s_.atlas.newSpriteFromSheet(name, s_.atlas.getMenuAssetsId(), layer_);
  s->setPos(x, y);
  s->setPriority(kElementPriority);
  return s;
}

std::shared_ptr<cv::Button2> MenuScene::button(const std::string& frameName, double x, double y,
                                               void (MenuScene::*action)()) {
  cv::Button2Def def;
  def.layer = layer_;
  // Two separate sprites of the same frame, because only the pressed one is rescaled.
  def.image = s_.atlas.newSpriteFromSheet(frameName, s_.atlas.getMenuAssetsId());
  def.imagePressed = s_.atlas.newSpriteFromSheet(frameName, s_.atlas.getMenuAssetsId());
  def.imagePressed->setScale(kPressedScale, kPressedScale);
  def.x = x;
  def.y = y;
  auto b = cv::Button2::create(s_.framework, def);
  b->setPriority(kElementPriority);
  b->setOnClick([this, action](cv::Event&) {
    // Once Play has been chosen the menu is on its way out: nothing else starts.
    if (!leaving_) (this->*action)();
  });
  // Releasing the layer's last touch cancels a held button.
  layer_->addButton(b);
  return b;
}

void MenuScene::buildMenu() {
  const vnk::VNK& p = s_.profile;
  layout_ = menuLayoutFor(p);
  const MenuLayout& l = layout_;

  // A missing picture leaves the menu without its background; the buttons still work.
  auto background = cv::Sprite::create(s_.framework);
  if (engine::Result<> shown = background->setTexture(backgroundPath(p)); shown)
    e_.background = std::move(background);
  else
    s_.framework.logger.error(kTag, shown.error());
  if (e_.background) {
    e_.background->setPos(0, 0);
    e_.background->setPriority(kBackgroundPriority);
    // The isGfx_4_3_768 class shows the picture without this scaling step.
    if (!p.isGfx_4_3_768()) vnk::scaleBackgroundToViewSize(p, *e_.background);
    e_.background->setLayer(bgLayer_);
  }

  e_.title = frame(menuFrames::kNameGame, 0, l.titleY);
  if (l.titleScale != 1) e_.title->setScale(l.titleScale, l.titleScale);

  // The play button takes the touches and draws nothing; the play head under it is what shows.
  e_.playButton = button(menuFrames::kAnimIdle, 0, l.playY, &MenuScene::onPlayClick);
  e_.playButton->setColor(1, 1, 1, 0);
  e_.playButton->setPriority(kPlayButtonPriority);
  head_ = std::make_shared<HeadPlay>(s_.framework, s_.atlas);
  head_->init(layer_, 0, l.playY, kPlayHeadPriority, 0);
  e_.shadow = frame(menuFrames::kShadowButton, 0, l.shadowY);

  // On the 4:3 layout columnX is 300, so the leaderboard button lands at (-300, 100) and the
  // options button across from it at (300, 100).
  const double left = -l.columnX, right = l.columnX;
  e_.twitterButton = button(menuFrames::kTwitterButton, left, l.twitterY, &MenuScene::onTwitterClick);
  // Without this button the left column keeps a gap at noAdsY, since the other heights are fixed
  // by the layout.
  if (!s_.deluxe) e_.noAdsButton = button(menuFrames::kNoAdsButton, left, l.noAdsY, &MenuScene::onNoAdsClick);
  e_.facebookButton = button(menuFrames::kFacebookButton, left, l.facebookY, &MenuScene::onFacebookClick);
  e_.optionsButton = button(menuFrames::kOptionsButton, right, l.leaderboardY, &MenuScene::onOptionsClick);
  e_.creditsButton = button(menuFrames::kCreditsButton, right, l.twitterY, &MenuScene::onCreditsClick);
  e_.moreGamesButton = button(menuFrames::kMoreGamesButton, right, l.facebookY, &MenuScene::onMoreGamesClick);
  e_.leaderboardButton = button(menuFrames::kLeaderBoardButton, left, l.leaderboardY, &MenuScene::onLeaderboardClick);
}

void MenuScene::onDestroy() {
  if (head_) {
    head_->stopAnim();
    head_->destroy();
    head_.reset();
  }
  for (const auto& e : e_.all()) vnk::safeDestroy(e);
  // Drops the menu's own handles before the atlas is unloaded, so that its elements do not hold on
  // to the textures.
  e_ = Elements{};
  s_.atlas.unloadMenuAssets();
  // Nothing is left to collect: the textures go with the last handle to them, dropped above.
  // The close request finds no scene while this one is being destroyed (the manager holds none
  // current then), so it never closes a scene that replaced this one.
  if (!s_.framework.sceneManager.isTransitioning()) (void)s_.framework.sceneManager.closeScene();
}

void MenuScene::onTouchDown(cv::Event& /*event*/) { s_.framework.logger.info(kTouchLogLine); }

void MenuScene::onPlayClick() {
  if (!head_) return;
  // Set before the animation starts, so that during its 0.45 s no button, Play included, starts
  // anything else.
  leaving_ = true;
  cv::Framework& framework = s_.framework;
  GameScenes& scenes = s_.gameScenes;
  const std::string gameScene = s_.gameSceneName;
  const std::weak_ptr<cv::Scene> self = scene;
  // Closing the scene can destroy this menu while the callback runs, so it does not capture this:
  // it holds references to the framework and the scene record, a copy of the name and a weak scene
  // handle.
  head_->playTouchAnim([&framework, &scenes, gameScene, self] {
    cv::SceneManager& manager = framework.sceneManager;
    if (auto menu = self.lock()) {
      cv::SceneRequest close;
      close.closingScene = menu;
      (void)manager.closeScene(close);
    }
    // The game scene is requested after the menu's close, and scenes.game changes only when a
    // scene was really opened.
    if (auto game = manager.openNextScene(gameScene)) scenes.game = game;
  });
}

void MenuScene::onTwitterClick() { (void)s_.appDelegate.openUrl(s_.appDelegate.twitterUrl()); }
void MenuScene::onNoAdsClick() { s_.appDelegate.openPaidAppUrl(); }
void MenuScene::onFacebookClick() { (void)s_.facebook.openFanPage(); }
void MenuScene::onMoreGamesClick() { s_.adsManager.showMoreGamesAds(); }
void MenuScene::onLeaderboardClick() { s_.sgs.showLeaderboard(s_.sgs.LEADERBOARD_ID); }

void MenuScene::onOptionsClick() {
  DialogRequest request;
  request.dialogId = DialogId::options;
  request.animation = "popIn";
  // The result of openDialog goes straight to GameScenes with the name of its id; the menu keeps
  // no handle to the dialog.
  s_.gameScenes.setDialog(s_.dialogs.openDialog(request), dialogIdName(request.dialogId));
}

void MenuScene::onCreditsClick() {
  DialogRequest request;
  request.dialogId = DialogId::credits;
  request.animation = "popIn";
  // Takes the same path as the options dialog; leaving_ stays unset, so the menu's buttons still
  // act afterwards.
  s_.gameScenes.setDialog(s_.dialogs.openDialog(request), dialogIdName(request.dialogId));
}

}  // namespace game
