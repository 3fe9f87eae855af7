#include "game/hud/Hud.h"

#include <initializer_list>
#include <utility>

#include "cv/core/Framework.h"
#include "cv/display/Animation.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/AtlasSets.h"
#include "game/hud/WindReading.h"
#include "vnk/Utilities.h"
#include "vnk/VNK.h"

namespace game {

namespace {

// The bar's icons, the wind arrow and its figures draw under everything else of the control
// layer, in the order they are put there; the labels and the pause button over them. The icons
// need a number of their own: left to the layer's insertion counter, which grows with every
// element put on the layer in a session, they would climb over the labels after enough trips to
// the menu.
constexpr int kBarPriority = -1;
constexpr int kLabelPriority = 1000;
// Every character a figure of the bar is written with (hudNumberText and whole numbers).
constexpr const char* kFigureGlyphs = "0123456789.-";
constexpr int kPausePriority = 1001;
constexpr float kPressedTint = 0.3f;
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kBlack{0, 0, 0, 1};
// The dark rim and shadow of the white wind figure.
const engine::Color kWindRim{0.04f, 0.08f, 0.22f, 0.9f};

// The wind arrow's shift from its design place, in world units: the phone classes keep it off
// the launches label, the wide classes lift it into the taller top band.
engine::Vec2 windOffset(const vnk::VNK& p) {
  if (p.isGfx_3_2_320() || p.isGfx_3_2_640() || p.isGfx_16_9_640()) return {60, -30};
  if (p.isGfx_16_9_720() || p.isGfx_16_9_1440() || p.isGfx_16_10_800() || p.isGfx_16_10_1600()) return {0, -100};
  return {0, 0};
}

void put(const std::shared_ptr<cv::DisplayObject>& o, const std::shared_ptr<cv::Layer>& layer) {
  if (o) o->setLayer(layer);
}

void dispose(const std::shared_ptr<cv::DisplayObject>& o) {
  if (o) o->dispose();
}

}  // namespace

std::vector<std::shared_ptr<cv::Button2>> Hud::TitleMenu::buttons() const {
  std::vector<std::shared_ptr<cv::Button2>> all{playButton,        optionButton,  creditButton,  moregameButton,
                                                leaderboardButton, twitterButton, facebookButton};
  if (noAdsButton) all.push_back(noAdsButton);
  return all;
}

Hud::Hud(cv::Framework& framework, const AtlasSets& atlas, const vnk::VNK& profile, bool deluxe)
    : framework_(framework), atlas_(atlas), profile_(profile), deluxe_(deluxe) {}

Hud::~Hud() {
  if (notificationFade_) notificationFade_->stop();
}

void Hud::init(std::shared_ptr<cv::Layer> layer) { layer_ = std::move(layer); }

std::shared_ptr<cv::Sprite> Hud::sprite(const std::string& frame, double x, double y) const {
  auto s = atlas_.newSpriteFromSheet(frame, atlas_.getGameAssetsId());
  s->setPos(x, y);
  return s;
}

std::shared_ptr<cv::Button2> Hud::button(const std::string& frame, double x, double y,
                                         std::function<void()> HudActions::*action) const {
  // The action is looked up at click time, so actions set after createHUD still apply.
  return button(frame, x, y, [this, action] {
    if (const auto& f = actions_.*action) f();
  });
}

std::shared_ptr<cv::Button2> Hud::button(const std::string& frame, double x, double y,
                                         std::function<void()> onClick) const {
  cv::Button2Def def;
  def.image = atlas_.newSpriteFromSheet(frame, atlas_.getGameAssetsId());
  def.imagePressed = atlas_.newSpriteFromSheet(frame, atlas_.getGameAssetsId());
  def.imagePressed->setColor(kPressedTint, kPressedTint, kPressedTint, 1);
  def.x = x;
  def.y = y;
  auto b = cv::Button2::create(framework_, def);
  b->setOnClick([onClick = std::move(onClick)](cv::Event&) { onClick(); });
  return b;
}

std::shared_ptr<cv::TextLabel> Hud::label(double size, engine::Color color, double w, double h, double x, double y,
                                          const std::string& text) const {
  auto l = cv::TextLabel::create(framework_);
  l->setFont(HUD_FONT);
  l->setTextSize(size);
  l->setSize(w, h);
  l->setAlign(engine::TextBox::Align::Center, engine::TextBox::VAlign::Center);
  l->setText(text);
  l->setColor(color);
  l->setPriority(kLabelPriority);
  l->setPos(x, y);
  l->fixScale();
  // The bar's figures change during play; their glyphs are made with the bar, so that a new
  // figure never makes a glyph and sends its page to the GPU again in a frame of play.
  l->prepareGlyphs(kFigureGlyphs);
  return l;
}

void Hud::buildTitleMenu() {
  const auto a = [this](double v) { return vnk::iPhoneAdjust(profile_, v); };
  const double halfW = profile_.getViewWidth() * profile_.GLOBAL_SCALE_X() / 2;
  const double halfH = profile_.getViewHeight() * profile_.GLOBAL_SCALE_Y() / 2;
  const double R = halfW - a(50), L = -halfW + a(50), B = halfH;

  menu_ = TitleMenu{};
  menu_.gameTitle = sprite(gameFrames::kNameGame, 0, 0);
  // Its top edge on the view's top edge: the frame's own top (y up in the frame) lands there.
  if (auto bounds = menu_.gameTitle->getBounds()) {
    const double sy = menu_.gameTitle->getScl().y;
    const double topOffset = std::min(bounds->yMin * sy, bounds->yMax * sy);
    menu_.gameTitle->setPos(0, -halfH - topOffset);
  }
  menu_.playButton = button(gameFrames::kPlayButton, 0, 0, &HudActions::play);
  menu_.optionButton = button(gameFrames::kOptionsButton, R, B - a(50), &HudActions::options);
  menu_.creditButton = button(gameFrames::kCreditsButton, R, B - a(130), &HudActions::credits);
  menu_.moregameButton = button(gameFrames::kMoreGamesButton, R, B - a(210), &HudActions::moreGames);
  menu_.leaderboardButton = button(gameFrames::kLeaderBoardButton, L, B - a(50), &HudActions::leaderboard);
  menu_.twitterButton = button(gameFrames::kTwitterButton, L, B - a(130), &HudActions::twitter);
  menu_.facebookButton = button(gameFrames::kFacebookButton, L, B - a(210), &HudActions::facebook);
  if (!deluxe_) menu_.noAdsButton = button(gameFrames::kNoAdsButton, 0, B - a(60), &HudActions::noAds);
  // Releasing the layer's last touch cancels a pressed title button.
  for (const auto& b : menu_.buttons()) layer_->addButton(b);
}

void Hud::buildBar() {
  const auto a = [this](double v) { return vnk::iPhoneAdjust(profile_, v); };
  const auto d = [this](double v) { return vnk::adjust(profile_, v); };
  const double halfW = profile_.getViewWidth() * profile_.GLOBAL_SCALE_X() / 2;
  const double T = -profile_.getViewHeight() * profile_.GLOBAL_SCALE_Y() / 2;
  const double R = halfW - a(50);
  const engine::Vec2 o = windOffset(profile_);

  bar_ = Bar{};
  bar_.levelIcon = sprite(gameFrames::kLevelBar, -halfW + a(60), T + a(60));
  bar_.levelText = label(d(13), kWhite, d(50), d(30), -halfW + a(60), T + a(65), "0");
  bar_.scoreIcon = sprite(gameFrames::kScoreBoard, -halfW + a(300), T + a(60));
  bar_.scoreText = label(d(20), kWhite, d(100), d(30), -halfW + a(340), T + a(62), "0");
  bar_.scoreText->setAlign(engine::TextBox::Align::Right, engine::TextBox::VAlign::Center);
  bar_.shootTimeIcon = sprite(gameFrames::kTrebbler, halfW - a(195), T + a(50));
  bar_.shootTimeText = label(d(13), kBlack, d(70), d(30), halfW - a(125), T + a(50), "0");
  bar_.windDirection = sprite(gameFrames::kArrow, o.x, T + a(150) + o.y);
  const double windY = T + a(200) + o.y;
  bar_.windShadow = label(d(13), kWindRim, d(70), d(30), o.x + d(1.5), windY + d(2), "1");
  for (const auto& [dx, dy] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {-1.0, 1.0}, {1.0, 1.0}})
    bar_.windOutline.push_back(label(d(13), kWindRim, d(70), d(30), o.x + d(dx), windY + d(dy), "1"));
  bar_.windText = label(d(13), kWhite, d(70), d(30), o.x, windY, "1");
  for (const auto& e : {bar_.levelIcon, bar_.scoreIcon, bar_.shootTimeIcon, bar_.windDirection})
    e->setPriority(kBarPriority);
  bar_.windShadow->setPriority(kBarPriority);
  for (const auto& l : bar_.windOutline) l->setPriority(kBarPriority);
  bar_.windText->setPriority(kBarPriority);
  bar_.pauseButton = button(gameFrames::kPauseGameButton, R, T + a(50), &HudActions::pause);
  bar_.pauseButton->setPriority(kPausePriority);
  bar_.pauseButton->expandTouchArea(1.3, 1.3);
  bar_.notificationText = label(d(13), engine::Color{0, 0, 0, 0}, d(200), d(30), 0, a(100), "Level Up!");
  for (const auto& e : barElements()) put(e, layer_);
  put(bar_.notificationText, layer_);
}

std::vector<std::shared_ptr<cv::DisplayObject>> Hud::menuElements() const {
  std::vector<std::shared_ptr<cv::DisplayObject>> all{menu_.gameTitle};
  for (const auto& b : menu_.buttons()) all.push_back(b);
  return all;
}

std::vector<std::shared_ptr<cv::DisplayObject>> Hud::barElements() const {
  std::vector<std::shared_ptr<cv::DisplayObject>> all{bar_.windDirection, bar_.windShadow};
  all.insert(all.end(), bar_.windOutline.begin(), bar_.windOutline.end());
  for (const auto& e : std::initializer_list<std::shared_ptr<cv::DisplayObject>>{
           bar_.windText, bar_.shootTimeIcon, bar_.shootTimeText, bar_.scoreIcon, bar_.scoreText, bar_.pauseButton,
           bar_.levelText, bar_.levelIcon})
    all.push_back(e);
  return all;
}

void Hud::disposeAll() {
  if (notificationFade_) notificationFade_->stop();
  notificationFade_.reset();
  for (const auto& e : menuElements()) dispose(e);
  for (const auto& e : barElements()) dispose(e);
  dispose(bar_.notificationText);
  menu_ = TitleMenu{};
  bar_ = Bar{};
}

void Hud::createHUD() {
  if (!layer_) return;
  disposeAll();
  buildTitleMenu();
  buildBar();
  hide();
  isShowingMenu_ = false;
  showMenu();
}

void Hud::show() {
  for (const auto& e : barElements())
    if (e) e->setVisible(true);
  barShowing_ = true;
}

void Hud::hide() {
  for (const auto& e : barElements())
    if (e) e->setVisible(false);
  // A press held on the pause button when the bar goes must not click later.
  if (bar_.pauseButton) bar_.pauseButton->cancelPress();
  barShowing_ = false;
}

void Hud::showMenu() {
  for (const auto& e : menuElements()) put(e, layer_);
  isShowingMenu_ = true;
}

void Hud::hideMenu() {
  for (const auto& b : menu_.buttons())
    if (b) b->cancelPress();
  for (const auto& e : menuElements()) put(e, nullptr);
  isShowingMenu_ = false;
}

void Hud::updateWindDirectionArrow(double degrees, double strength) {
  if (bar_.windDirection) {
    bar_.windDirection->setRot(degrees);
    // A calm has no direction: the arrow fades out (its colour, so that show() and hide() of
    // the bar leave it so) and the figure alone says 0.
    const float alpha = hudNumberText(strength) == "0" ? 0.0f : 1.0f;
    bar_.windDirection->setColor(1, 1, 1, alpha);
  }
  const std::string figure = hudNumberText(strength);
  if (bar_.windText) bar_.windText->setText(figure);
  if (bar_.windShadow) bar_.windShadow->setText(figure);
  for (const auto& l : bar_.windOutline) l->setText(figure);
}

void Hud::updateShootTime(int launchesLeft) {
  if (bar_.shootTimeText) bar_.shootTimeText->setText(std::to_string(launchesLeft));
}

void Hud::updateScoreText(int score) {
  if (bar_.scoreText) bar_.scoreText->setText(std::to_string(score));
}

void Hud::updateLevelText(int level) {
  if (bar_.levelText) bar_.levelText->setText(std::to_string(level));
}

void Hud::displayNotification(const std::string& text) {
  if (!bar_.notificationText) return;
  if (notificationFade_) notificationFade_->stop();
  bar_.notificationText->setText(text);
  bar_.notificationText->setColor(kBlack);
  notificationFade_ = cv::Animation::create(framework_, bar_.notificationText, 1.0, engine::EaseType::Linear);
  notificationFade_->seekColor(0, 0, 0, 0);
  notificationFade_->play();
}

void Hud::displayLevelUpText() { displayNotification("Level Up!"); }
void Hud::displayGameoverText() { displayNotification("Gameover"); }

void Hud::onPauseBtnClick() {
  if (actions_.pause) actions_.pause();
}

void Hud::showLevelSelector() {
  if (!layer_) return;
  hideLevelSelector();
  const auto a = [this](double v) { return vnk::iPhoneAdjust(profile_, v); };
  const auto d = [this](double v) { return vnk::adjust(profile_, v); };
  selectedLevel_ = 1;
  selector_.hint = label(d(13), kBlack, d(200), d(30), 0, -a(50), "Select level");
  selector_.number = label(d(13), kBlack, d(50), d(20), 0, 0, "1");
  selector_.leftArrow = button(gameFrames::kArrow, -a(120), 0, [this] { onLeftArrowClick(); });
  selector_.leftArrow->setRot(-180);
  selector_.rightArrow = button(gameFrames::kArrow, a(120), 0, [this] { onRightArrowClick(); });
  selector_.playButton = button(gameFrames::kPlayButton, 0, a(200), [this] { onPlaySelectLevelClick(); });
  for (const std::shared_ptr<cv::DisplayObject>& e : std::initializer_list<std::shared_ptr<cv::DisplayObject>>{
           selector_.hint, selector_.number, selector_.leftArrow, selector_.rightArrow, selector_.playButton})
    put(e, layer_);
}

void Hud::hideLevelSelector() {
  for (const std::shared_ptr<cv::DisplayObject>& e : std::initializer_list<std::shared_ptr<cv::DisplayObject>>{
           selector_.hint, selector_.number, selector_.leftArrow, selector_.rightArrow, selector_.playButton})
    dispose(e);
  selector_ = LevelSelector{};
}

void Hud::onLeftArrowClick() {
  selectedLevel_ = std::max(1, selectedLevel_ - 1);
  if (selector_.number) selector_.number->setText(std::to_string(selectedLevel_));
}

void Hud::onRightArrowClick() {
  selectedLevel_ = std::min(kSelectorLastLevel, selectedLevel_ + 1);
  if (selector_.number) selector_.number->setText(std::to_string(selectedLevel_));
}

void Hud::onPlaySelectLevelClick() {
  const int level = selectedLevel_;
  hideLevelSelector();
  if (actions_.newGame) actions_.newGame(level);
}

engine::Vec2 Hud::getWindTextPos() const { return bar_.windText ? bar_.windText->getPos() : engine::Vec2{}; }

engine::Vec2 Hud::getNumberShootsPos() const {
  return bar_.shootTimeText ? bar_.shootTimeText->getPos() : engine::Vec2{};
}

}  // namespace game
