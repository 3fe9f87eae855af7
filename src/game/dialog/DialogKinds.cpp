// The eight dialog kinds the dialog scene builds from a request.
#include <algorithm>
#include <string>

#include "cv/core/Framework.h"
#include "cv/display/Animation.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "engine/gfx/Layer.h"
#include "cv/display/Scene.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "cv/gui/Scroller.h"
#include "cv/gui/View.h"
#include "cv/layout/VBoxLayout.h"
#include "cv/manager/SceneManager.h"
#include "game/atlas/AtlasSets.h"
#include "game/delegate/AppDelegate.h"
#include "game/dialog/DialogConstants.h"
#include "game/dialog/DialogKit.h"
#include "game/dialog/DialogScene.h"
#include "game/dialog/VolumeSliders.h"
#include "game/levelgrid/LevelSelectHelper.h"
#include "vnk/VNK.h"
#include "vnk/data/Audit.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"

namespace game {

using namespace game::dialog;

namespace {

// Turns a request into a finished dialog: a create method gets a board from newDialog, hangs its
// texts, pictures and buttons on it and returns it. Kinds with a fixed title, or none, write it
// into the request before newDialog receives it. Click handlers made here that call the scene hold
// it weakly, so a click after the scene is gone does nothing. The level-cleared kind goes on
// working after it is returned, through timers that find their stars and buttons in the dialog's
// own lists.
constexpr engine::Color kGreyHeld{0.5f, 0.5f, 0.5f, 1.0f};
constexpr const char* kCaptionColour = "fd7f3a";
constexpr const char* kAddressColour = "12635f";
constexpr const char* kResetTutorialEvent = "RESET_TUTORIAL";
// The engine's credit, logo and site, and the line of thanks: values of this build.
constexpr const char* kEngineLogo = "images/credits/engine-logo.png";
constexpr const char* kEngineUrl = "https://www.libsdl.org/";
constexpr const char* kThanksLine = "Special thanks to Rowan Hale for giving the game its name.";

// The about dialog's scroll window of the view class: its size in world units and its offset
// in view pixels. A class missing from the table takes the 1024x768 row.
struct CreditsWindow {
  double width, height, offsetX, offsetY;
};
// The first match wins, so a class belongs in one test only. For example, a 16:9 view of class 720
// gets a 660x540 window at offset (310, 110), while the 3:2 classes get the half-size 330x270 at
// (75, 36).
CreditsWindow creditsWindowOf(const vnk::VNK& v) {
  if (v.isGfx_3_2_320() || v.isGfx_3_2_640()) return {330, 270, 75, 36};
  if (v.isGfx_16_9_640()) return {330, 270, 119, 36};
  if (v.isGfx_16_9_720() || v.isGfx_16_9_1440()) return {660, 540, 310, 110};
  if (v.isGfx_16_10_800() || v.isGfx_16_10_1600()) return {660, 540, 310, 150};
  return {660, 540, 182, 130};
}

}  // namespace

// --- About ------------------------------------------------------------------------------------

DialogScene::DialogPtr DialogScene::createCreditsDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = "About Us";
  DialogPtr d = newDialog(params, false);
  cv::Framework& fw = s_.framework;
  const vnk::VNK& v = s_.profile;
  const CreditsWindow win = creditsWindowOf(v);
  // This is a divisor: a world length divided by it gives pixels. With a product of 2, the 660
  // wide window becomes 330 pixels.
  const double toPixels = v.getScaleX() * v.GLOBAL_SCALE_X();

  // The list draws on a layer of its own, whose viewport is exactly the window.
  cv::ViewDef viewDef;
  viewDef.scene = std::static_pointer_cast<cv::Group>(getScene());
  d->view = cv::View::create(fw, viewDef);
  // The layer is kept in the scene, not in the dialog, so there is room for one list at a time;
  // building the about dialog again replaces the pointer.
  listLayer_ = d->view->getOwnLayer();
  listLayer_->setSize(win.width / toPixels, win.height / (v.getScaleY() * v.GLOBAL_SCALE_Y()), true);
  // The viewport's own pixel rectangle sits at the window offset (the layer's offset would move
  // its origin instead); the offset is converted as the size is, by the view-to-screen scale and
  // the global scale, so the window lands on the board at the half-scale classes too.
  const double toPixelsY = v.getScaleY() * v.GLOBAL_SCALE_Y();
  // The casts cut off fractions: an offset of 119 divided by 2 becomes 59, not 60. The layer size
  // set above keeps its fraction.
  listLayer_->engineLayer()->setViewportRect({static_cast<int>(win.offsetX / toPixels),
                                              static_cast<int>(win.offsetY / toPixelsY),
                                              static_cast<int>(win.width / toPixels), static_cast<int>(win.height / toPixelsY)});
  listLayer_->fixScale(true);
  d->view->setSize(win.width, win.height);

  // A line of the list font is taller than its point size.
  const double lineHeight = 1.4 * kit_->a(DIALOG_TEXT_FONT_SIZE);
  const double width = d->basicDialog.textWidth;
  // Nothing measures the text: the caller states how many lines it takes, and the box is exactly
  // that tall. Four lines give 4 * 1.4 = 5.6 adjusted font sizes. A longer wording needs a larger
  // count, in the same call that adds to listHeight.
  auto text = [&](const std::string& s, double lines, engine::Color colour) {
    DialogKit::Text t;
    t.text = s;
    t.size = DIALOG_TEXT_FONT_SIZE;
    t.color = colour;
    t.box = {width, lines * lineHeight};
    t.alignV = engine::TextBox::VAlign::Top;
    t.font = DIALOG_TEXT_FONT;
    auto l = kit_->label(t, {0, 0});
    l->setLayer(listLayer_);
    return l;
  };
  std::vector<std::shared_ptr<cv::DisplayObject>> entries;
  // The list's height: the entries follow one another without a gap.
  double listHeight = 0;
  std::vector<std::shared_ptr<cv::Button2>> links;
  std::weak_ptr<DialogScene> weak = weak_from_this();
  // Adds a two-coloured entry that acts as a button. The text shown and the address opened are
  // separate, because the "Like" entry shows one string and opens another. The address is copied
  // into the handler, which outlives this method's locals.
  auto link = [&](const std::string& caption, const std::string& shown, const std::string& url, double lines) {
    // Every line carries its own colour; the label itself stays white, since the label's colour
    // tints its inline colours and would turn the caption and the address brown and teal-black.
    auto label = text("<c:" + std::string(kCaptionColour) + ">" + caption + "</c>\n<c:" + kAddressColour + ">" + shown +
                          "</c>",
                      lines, engine::Color{1, 1, 1, 1});
    cv::Button2Def def;
    def.layer = listLayer_;
    def.image = label;
    // The click handler plays the sound itself, so the button's own sound is off; otherwise a
    // click would sound twice.
    def.autoPlayButtonSound = false;
    def.onClick = [weak, url](cv::Event&) {
      if (auto self = weak.lock()) self->onCreditsUrlClick(url);
    };
    auto b = cv::Button2::create(fw, def);
    b->setSize(width, lines * lineHeight);
    entries.push_back(b);
    // Links are also collected apart from the other entries, because their container can only be
    // set once the scroller exists, further down.
    links.push_back(b);
    listHeight += lines * lineHeight;
  };
  // Without an app delegate the links are still listed, with an empty address, and a click on them
  // opens nothing.
  const AppDelegate* app = s_.appDelegate;
  const std::string makerUrl = app ? app->varnokeUrl() : "";
  auto addText = [&](const std::string& s, double lines) {
    entries.push_back(text(s, lines, DIALOG_TEXT_COLOR));
    listHeight += lines * lineHeight;
  };
  addText("Varnoke are a small group of independant developers who love making fun games.", 4);
  link("Our Website", makerUrl, makerUrl, 3);
  link("Find us on Facebook", app ? app->fbUrl() : "", app ? app->fbUrl() : "", 3);
  link("Follow us on Twitter", app ? app->twitterUrl() : "", app ? app->twitterUrl() : "", 3);
  link(std::string("Like ") + AppDelegate::name, app ? app->getFBUrlText() : "", app ? app->getFBUrl() : "", 3);
  addText("Thanks for playing!", 2);
  addText(kThanksLine, 3.5);
  auto logo = cv::Sprite::create(fw, kEngineLogo);
  // The width is a divisor below, so a picture without width is left unscaled and adds no height.
  // Otherwise the logo fills 0.6 of the window: for a 660 wide window, a global scale of 1 and a
  // 792 wide picture, k is 396 / 792 = 0.5.
  if (logo->getWidth() > 0) {
    const double k = 0.6 * win.width * (v.isAndroidDownscale() ? 1.0 : v.GLOBAL_SCALE_X()) / logo->getWidth();
    logo->setScl(k, k);
    // Multiplying by k after setScl counts on getHeight giving the unscaled height; a scaled one
    // would apply k twice.
    listHeight += logo->getHeight() * k;
  }
  logo->setLayer(listLayer_);
  entries.push_back(logo);
  link("Made with SDL and Box2D", std::string(kEngineUrl) + "\nSDL (c) Sam Lantinga and contributors\nBox2D (c) Erin Catto",
       kEngineUrl, 5);

  cv::BoxLayoutDef layoutDef;
  layoutDef.horizontalAlign = engine::TextBox::Align::Center;
  layoutDef.verticalAlign = engine::TextBox::VAlign::Top;
  layoutDef.horizontalGap = 20;
  layoutDef.verticalGap = 0;
  // A layout of the window's size places its entries around the layer's centre.
  layoutDef.w = win.width;
  layoutDef.h = win.height;
  cv::ScrollerDef scrollerDef;
  scrollerDef.hScrollEnabled = false;
  scrollerDef.vScrollEnabled = true;
  scrollerDef.layout = cv::VBoxLayout::create(layoutDef);
  // Sized here from its entries, so the layout never resizes it while it validates.
  scrollerDef.autoResizing = false;
  // A short list still fills the window: entries 400 high in a 540 window give 540, and entries
  // 900 high give 900, which leaves 360 to scroll.
  scrollerDef.size = engine::Vec2{win.width, std::max(win.height, listHeight)};
  scrollerDef.children = entries;
  scrollerDef.parent = d->view;
  auto scroller = cv::Scroller::create(fw, scrollerDef);
  // Ties each link to the scroller it sits in; this has to wait until the scroller has been
  // created from the entries.
  for (auto& b : links) b->container = scroller;
  scroller->updateComponent();
  d->view->updateComponent();
  fw.sceneManager.addFrontLayer(listLayer_);
  return d;
}

// Sounds the click first, then opens the address. Both hooks are optional: without a delegate or
// with an empty address only the sound remains. The answer of openUrl is dropped, so the dialog
// looks the same whether or not the link opened.
void DialogScene::onCreditsUrlClick(const std::string& url) {
  if (s_.playButtonSound) s_.playButtonSound();
  if (s_.appDelegate && !url.empty()) (void)s_.appDelegate->openUrl(url);
}

// --- Options and pause ------------------------------------------------------------------------

DialogScene::DialogPtr DialogScene::createOptionsDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = "Options";
  DialogPtr d = newDialog(params, true);
  addSliders(d);
  std::weak_ptr<DialogScene> weak = weak_from_this();
  // Made through the kit directly, because the reset handler takes no request, unlike the handlers
  // given to addButton. The place is therefore adjusted here by hand.
  auto reset = kit_->button("reset-tutorial-button.png", kit_->dialogAtlas(), kit_->a(DIALOG_BTN_RESET_TUT_POS), [weak] {
    if (auto self = weak.lock()) self->onResetTutClick();
  });
  d->group->addChild(reset);
  return d;
}

// Clears the tutorial flag and saves the state at once, so the reset does not wait for a later
// save. The confirmation is an ordinary message request built on the spot, with its own title
// since createMessageDialog sets none. The event is logged last, and only when a hook is set.
void DialogScene::onResetTutClick() {
  s_.state.setIsShowedTutorial(false);
  (void)s_.gameData.saveState(s_.state);
  auto message = std::make_shared<DialogRequest>();
  message->dialogId = DialogId::message;
  message->showCloseButton = true;
  message->title = "Reset Tutorial";
  message->msgTxt = "The tutorial has been reset.";
  message->isSmallBoard = true;
  addDialog(createMessageDialog(message), true, false);
  if (s_.logAnalyticsEvent) s_.logAnalyticsEvent(kResetTutorialEvent);
}

// Combines the sliders of the options dialog with retry and menu, placed at -100 and 100 on the
// same height of 130 design units. The buttons carry the request into their handlers, so it stays
// alive as long as they do.
DialogScene::DialogPtr DialogScene::createPauseGameDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = "Game Paused";
  DialogPtr d = newDialog(params, true);
  addSliders(d);
  std::weak_ptr<DialogScene> weak = weak_from_this();
  // The held look keeps the same picture and changes its scale and colour instead; the yes/no
  // buttons do the opposite and swap the picture.
  const DialogKit::Pressed grey{std::nullopt, 0.75, kGreyHeld};
  auto retry = kit_->button("retry-button.png", kit_->dialogAtlas(),
                            kit_->a(engine::Vec2{DIALOG_BTN_LEFT_POS_X, DIALOG_BTN_POS_Y}), [weak, params] {
                              if (auto self = weak.lock()) self->onRetryClick(params);
                            }, grey);
  auto menu = kit_->button("menu-button.png", kit_->dialogAtlas(),
                           kit_->a(engine::Vec2{DIALOG_BTN_RIGHT_POS_X, DIALOG_BTN_POS_Y}), [weak, params] {
                             if (auto self = weak.lock()) self->onMenuClick(params);
                           }, grey);
  d->group->addChild(retry);
  d->group->addChild(menu);
  return d;
}

// --- Select level -----------------------------------------------------------------------------

DialogScene::DialogPtr DialogScene::createSelectLevelDialog(const std::shared_ptr<DialogRequest>& params) {
  DialogPtr d = newDialog(params, true);
  // The board is stretched to 1.2 by 1.5, so the close button and the title are moved to suit its
  // new edges. Either part may be absent, hence the tests.
  d->basicDialog.board->setScale(1.2, 1.5);
  if (d->basicDialog.btnClose) d->basicDialog.btnClose->setPos(kit_->a(300), kit_->a(-265));
  if (d->basicDialog.title) d->basicDialog.title->setPos(0, kit_->a(-270));

  std::weak_ptr<DialogScene> weakScene = weak_from_this();
  LevelSelectHelper::Actions actions;
  actions.closeScene = [weakScene] {
    if (auto self = weakScene.lock()) self->closeScene();
  };
  actions.newGame = s_.newGame;
  d->levelGrid = std::make_shared<LevelSelectHelper>(*kit_, s_.audit, actions);
  // The callback below is stored in the request, and a strong pointer there would keep the grid
  // alive for as long as the request lives. The dialog is meant to own it.
  std::weak_ptr<LevelSelectHelper> weakGrid = d->levelGrid;
  auto createHUD = s_.createHUD;
  // Replaces any callback the request came with. When it runs, the grid is torn down before the
  // HUD is created; a grid that is already gone is skipped and the HUD is still made.
  params->callback = [weakGrid, createHUD] {
    if (auto grid = weakGrid.lock()) grid->destroy();
    if (createHUD) createHUD();
  };
  d->levelGrid->setLayer(d->group);
  d->levelGrid->createPagingButtons();
  d->levelGrid->createLevelPage();
  return d;
}

// --- Level cleared and game over --------------------------------------------------------------

DialogScene::DialogPtr DialogScene::createLevelUpDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = std::string();
  DialogPtr d = newDialog(params, true);
  d->group->addChild(kit_->sprite("level-up.png", kit_->gameAtlas(), DIALOG_TITLE_LEVEL_UP_POS));
  for (int i = 0; i < 3; ++i) {
    d->group->addChild(kit_->sprite("star-disabled.png", kit_->dialogAtlas(), DIALOG_TEXT_STAR_POS[i]));
    // A lit star is made for all three places, so the index in litStars is the star's number. With
    // two stars earned, the first two lie at x -130 and 0 over their unlit twins, and the third
    // goes to (2000, 2000).
    auto lit = kit_->sprite("star-enabled.png", kit_->dialogAtlas(), i < params->stars ? DIALOG_TEXT_STAR_POS[i] : OFF_SCREEN_POS);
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

  // Notes where a button belongs, then moves it off the screen until the reveal. The button must
  // already stand at its final place when it is parked, because that place is what gets restored.
  // It is stored after adjustment and so must not be adjusted again.
  auto park = [&](const std::shared_ptr<cv::Button2>& b) {
    d->parkedButtons.emplace_back(b, b->getPos());
    const engine::Vec2 off = kit_->a(OFF_SCREEN_POS);
    b->setPos(off.x, off.y);
  };
  // At the end of the game retry stands at -120, mirroring menu at 120. Otherwise it stands at
  // -160, paired with the next-level button at 100.
  auto retry = addButton(d, "retry-button.png", kit_->dialogAtlas(),
                         params->isEndGame ? DIALOG_BTN_RETRY_POS_2 : DIALOG_BTN_RETRY_POS, &DialogScene::onRetryClick);
  park(retry);
  if (params->isEndGame) {
    park(addButton(d, "menu-button.png", kit_->dialogAtlas(), DIALOG_BTN_MENU_POS, &DialogScene::onMenuClick));
  } else {
    park(addButton(d, "next-level-button.png", kit_->dialogAtlas(), DIALOG_BTN_NEXT_LEVEL_POS,
                   &DialogScene::onNextLevelClick));
  }
  // These buttons run the service's action directly, without going through the scene, and are
  // parked like the others so that they appear together.
  auto post = [&](const char* frame, engine::Vec2 pos, std::function<void()> action) {
    auto b = kit_->button(frame, kit_->dialogAtlas(), kit_->a(pos), std::move(action));
    d->group->addChild(b);
    park(b);
  };
  post("facebook-button.png", DIALOG_BTN_FB_POS, s_.postFacebook);
  post("twitter-button.png", DIALOG_BTN_TWITTER_POS, s_.postTwitter);
  // Comes last because it reads litStars straight away, and because the buttons it will bring back
  // should all be parked by then.
  startReveal(d);
  return d;
}

// Schedules one timer per earned star and a final one for the buttons. With two stars they fire at
// kFirstStarAt, one interval later and two intervals later; with none, the buttons come at
// kFirstStarAt. The timers hold the dialog weakly, so a pending one does not keep it alive.
void DialogScene::startReveal(const DialogPtr& d) {
  cv::Framework& fw = s_.framework;
  std::weak_ptr<Dialog> weak = d;
  double at = kFirstStarAt;
  const int stars = d->request->stars;
  for (int i = 0; i < stars && i < 3; ++i) {
    auto star = d->litStars[static_cast<std::size_t>(i)];
    // The scale is read before shrinking, since it is the size the star must return to and need
    // not be 1.
    const engine::Vec2 normal = star->getScl();
    star->setScl(normal.x * 0.001, normal.y * 0.001);
    d->timers.push_back(s_.timer.startTimer(at, [weak, star, normal, &fw] {
      auto dialog = weak.lock();
      // A dialog can be marked destroyed while something still holds it, so a successful lock
      // alone is not enough.
      if (!dialog || dialog->destroyed) return;
      auto grow = cv::Animation::create(fw, star, kStarGrowSeconds, engine::EaseType::Linear);
      // Overshoots by a fifth and settles back: a star of normal scale 0.5 goes from 0.0005 to 0.6
      // and then to 0.5.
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
      // Made transparent before it is moved back, so the button never shows at full strength ahead
      // of its fade.
      button->setColor(engine::Color{0, 0, 0, 0});
      button->setPos(place.x, place.y);
      auto fade = cv::Animation::create(fw, button, kButtonFadeSeconds, engine::EaseType::EaseOut);
      fade->seekColor(1, 1, 1, 1);
      dialog->animations.push_back(fade);
      fade->play();
    }
  }));
}

// The title stays empty because the picture at the top replaces it. Menu uses the second retry
// place and retry the menu place, at x -120 and 120.
DialogScene::DialogPtr DialogScene::createGameOverDialog(const std::shared_ptr<DialogRequest>& params) {
  params->title = std::string();
  DialogPtr d = newDialog(params, true);
  d->group->addChild(kit_->sprite("game-over.png", kit_->gameAtlas(), DIALOG_TITLE_LEVEL_UP_POS));
  d->group->addChild(kit_->sprite("santa-game-over.png", kit_->dialogAtlas(), {0, -40}));
  addButton(d, "menu-button.png", kit_->dialogAtlas(), DIALOG_BTN_RETRY_POS_2, &DialogScene::onMenuClick);
  addButton(d, "retry-button.png", kit_->dialogAtlas(), DIALOG_BTN_MENU_POS, &DialogScene::onRetryClick);
  return d;
}

// --- Message and yes/no -----------------------------------------------------------------------

DialogScene::DialogPtr DialogScene::createMessageDialog(const std::shared_ptr<DialogRequest>& params) {
  // Title, text and board size all come from the request, so the caller sets them beforehand, as
  // onResetTutClick does. The text place is not adjusted, being the centre (0, 0).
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

DialogScene::DialogPtr DialogScene::createYesNoDialog(const std::shared_ptr<DialogRequest>& params) {
  const bool small = params->isSmallBoard;
  DialogPtr d = newDialog(params, small);
  DialogKit::Text t;
  t.text = params->msgTxt;
  t.size = DIALOG_TEXT_FONT_SIZE;
  t.color = DIALOG_TEXT_COLOR;
  // The text is kept narrower than the board's text width, and the large board allows it twice the
  // height: 360 design units instead of 180.
  t.box = {d->basicDialog.textWidth / 1.2, kit_->a(DIALOG_TEXT_SIZE_H) * (small ? 1 : 2)};
  t.font = DIALOG_TEXT_FONT;
  d->group->addChild(kit_->label(t, DIALOG_TEXT_POS));

  engine::Vec2 yes = kit_->a(engine::Vec2{DIALOG_BTN_LEFT_POS_X, DIALOG_BTN_POS_Y});
  engine::Vec2 no = kit_->a(engine::Vec2{DIALOG_BTN_RIGHT_POS_X, DIALOG_BTN_POS_Y});
  if (!small) {
    const auto& board = d->basicDialog.board;
    // The size on screen is the picture's size times its scale; the absolute value keeps it
    // positive for a mirrored board.
    const double w = board->getWidth() * std::abs(board->getScl().x), h = board->getHeight() * std::abs(board->getScl().y);
    // On the large board the buttons move outwards by a tenth of its width and up by a tenth of
    // its height. With a 600x500 board and unchanged design units, yes goes from (-100, 130) to
    // (-160, 80) and no to (160, 80).
    yes = {yes.x - w / 10, yes.y - h / 10};
    no = {no.x + w / 10, no.y - h / 10};
  }
  std::weak_ptr<DialogScene> weak = weak_from_this();
  auto yesButton = kit_->button("YES.png", kit_->dialogAtlas(), yes, [weak, params] {
    // The answer's action is read from the request at the click, not when the dialog is built, so
    // one set in between is the one used.
    if (auto self = weak.lock()) self->onYesClick(params, params->onYesClick);
  }, DialogKit::Pressed{std::string("YES-PRESSED.png"), 1, std::nullopt});
  auto noButton = kit_->button("NO.png", kit_->dialogAtlas(), no, [weak, params] {
    if (auto self = weak.lock()) self->onNoClick(params, params->onNoClick);
  }, DialogKit::Pressed{std::string("NO-PREESED.png"), 1, std::nullopt});
  for (const auto& b : {yesButton, noButton}) {
    b->setScale(0.7, 0.7);
    d->group->addChild(b);
  }
  return d;
}

}  // namespace game
