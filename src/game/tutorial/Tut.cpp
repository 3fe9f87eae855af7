/*
 * Plays a tutorial as a list of steps, one on screen at a time. init builds the list, start shows
 * the next step while the tutorial is waiting, and wait clears the screen until start is called
 * again. Showing a step builds a darkening sheet with light circles, then text, arrow and hands
 * over it, from the current entry of info. The step counter is 1-based while info is 0-based. A
 * suspended step holds the sequence until resumeNextTut or resumeTut is called.
 */
#include "game/tutorial/Tut.h"

#include "cv/core/Framework.h"
#include "cv/display/Animation.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/manager/FontManager.h"
#include "engine/gfx/Font.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/Texture.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/AtlasSets.h"
#include "vnk/Utilities.h"
#include "vnk/VNK.h"
#include "vnk/ui/SafeDestroy.h"

namespace game {

namespace {

constexpr double kPulseSeconds = 0.2;
constexpr double kSlideSeconds = 0.5;

template <class T>
void dispose(std::shared_ptr<T>& object) {
  vnk::safeDestroy(object);
  // The pointer is emptied too, because later code tests it, as showTutForCurrentStep does with
  // arrow.
  object.reset();
}

}  // namespace

// The values are read from s_.profile since services has been moved from; s_ must therefore be
// declared before values_.
Tut::Tut(Services services) : s_(std::move(services)), values_(tutClassValues(s_.profile)) {}

Tut::~Tut() {
  // The timer's callback captures this, so it must not outlive the object.
  vnk::VNKTimer::cancelTimer(delayTimer_);
  destroy();
}

// prepare and createBg both request this path, so the picture loaded ahead is the one the sheet
// asks for.
std::string Tut::circlePath() const {
  return suffixedPicturePath(pictures::kTutorialCircle, s_.profile.ASSET_SUFFIX());
}

// A failed request is passed over here and tried again on the next call, since the member stays
// empty; createBg logs a circle that cannot be loaded.
void Tut::prepare() {
  // The texts' labels ask for the font at this size with the default characters, which the
  // font manager rasterises on the first request; asked here, their request finds it made.
  if (!font_) {
    auto font =
        s_.framework.fontManager.request(TUT_FONT, values_.TUT_TEXT_FONT_SIZE, cv::TextLabel::DEFAULT_CHARCODES);
    if (font) font_ = *font;
  }
  if (!circle_) {
    auto circle = s_.framework.textureManager.request(circlePath());
    if (circle) {
      circle_ = *circle;
      circle_->decodeAhead();
    }
  }
}

// Empty until prepare has obtained the font.
std::vector<std::shared_ptr<engine::Texture>> Tut::preparedGlyphPages() const {
  if (!font_ || !font_->engineFont) return {};
  return font_->engineFont->pages();
}

void Tut::dropPrepared() {
  font_.reset();
  circle_.reset();
}

void Tut::init(std::shared_ptr<cv::Layer> controlLayer, std::shared_ptr<cv::Layer> tutLayer, int part,
               const TutorialPlaces& params, std::shared_ptr<cv::Layer> gameLayerIn) {
  destroy();
  // A callback left from the previous run would mark a step of the new list by its old index.
  vnk::VNKTimer::cancelTimer(delayTimer_);
  boardLayer = std::move(controlLayer);
  layer = std::move(tutLayer);
  gameLayer = std::move(gameLayerIn);
  // The tutorial layer takes the board layer's scale and place (the same layer in the game).
  if (layer && boardLayer && layer != boardLayer) {
    layer->setScl(boardLayer->getScl().x, boardLayer->getScl().y);
    layer->setLoc(boardLayer->getLoc().x, boardLayer->getLoc().y);
  }
  step = STEP_INIT;
  waiting = true;
  isSuspended = false;
  pointLights.clear();
  info.clear();
  partId = part;
  // Any other part leaves info empty, so maxStep becomes 0.
  if (partId == 1) initPart1(params);
  maxStep = static_cast<int>(info.size());
}

// The defaults common to the steps: touches are refused for the first 0.25 seconds, and the light
// is half the standard size. Light position and text placement are left to the caller.
TutStep Tut::baseStep(const std::string& sentence) const {
  TutStep s;
  s.text = sentence;
  s.fontSize = values_.TUT_TEXT_FONT_SIZE;
  s.textSizeX = values_.TUT_TEXT_SIZE_X;
  s.textSizeY = values_.TUT_TEXT_SIZE_Y;
  s.lightScale = 0.5;
  s.continueHandPos = values_.CONTINUE_HAND_POS_1;
  s.delay = 0.25;
  s.isAllowTouch = false;
  return s;
}

void Tut::initPart1(const TutorialPlaces& params) {
  // The cannon and the target are game-layer points; the game layer is scaled and shifted over
  // the control layer for the view class.
  const auto toTut = [this](engine::Vec2 p) {
    if (!gameLayer) return p;
    const engine::Vec2 scl = gameLayer->getScl();
    const engine::Vec2 loc = gameLayer->getLoc();
    // Scale first, then shift: with scale 0.5 and location (10, 20), the point (100, 40) becomes
    // (60, 40).
    return engine::Vec2{p.x * scl.x + loc.x, p.y * scl.y + loc.y};
  };
  const auto lit = [this](TutStep s, engine::Vec2 at, TutPlacementKind kind) {
    s.lightPos = at;
    // The placement depends on the light's scale and the text size, so baseStep must have set them
    // already.
    s.params = determineTextArrowPos(kind, s_.profile, at, s.lightScale, s.textSizeX, s.textSizeY);
    return s;
  };
  info.push_back(lit(baseStep(TUT_TEXT_STEP_1), toTut(params.cannon), TutPlacementKind::UpRight));
  if (params.target) {
    info.push_back(lit(baseStep(TUT_TEXT_STEP_2), toTut(*params.target), TutPlacementKind::UpLeft));
  } else {
    // With no target to point at, the step keeps its sentence but gets no light or computed
    // placement.
    info.push_back(baseStep(TUT_TEXT_STEP_2));
  }
  // The wind and shot-count points are used as given, without the game-layer conversion.
  info.push_back(lit(baseStep(TUT_TEXT_STEP_3), params.wind, TutPlacementKind::Down));
  info.push_back(lit(baseStep(TUT_TEXT_STEP_4), params.numberShoots, TutPlacementKind::DownLeft));
}

// Null when no step is current, before the first or past the last; otherwise step 1 gives info[0].
TutStep* Tut::current() {
  if (step < 1 || step > static_cast<int>(info.size())) return nullptr;
  return &info[static_cast<std::size_t>(step - 1)];
}

// False once the last step has been reached. While a step is already showing it returns true and
// changes nothing.
bool Tut::start() {
  if (step >= maxStep) return false;
  if (waiting) nextStep();
  return true;
}

void Tut::wait() {
  waiting = true;
  destroy();
}

// Does not clear the previous step's objects, so it expects the screen as wait leaves it. If the
// current step is marked suspended, the counter stays put and the screen is cleared instead.
void Tut::nextStep() {
  if (const TutStep* c = current(); c && c->isSuspended) {
    isSuspended = true;
    destroy();
    return;
  }
  step += 1;
  waiting = false;
  showTutForCurrentStep();
}

// Moves past a suspended step, which nextStep will not leave. On the last step the counter stays,
// so that step is shown again.
void Tut::resumeNextTut() {
  isSuspended = false;
  destroy();
  // There is no step after the last.
  if (step < maxStep) step += 1;
  waiting = false;
  showTutForCurrentStep();
}

// Shows the current step again without advancing.
void Tut::resumeTut() {
  isSuspended = false;
  waiting = false;
  destroy();
  showTutForCurrentStep();
}

void Tut::showTutForCurrentStep() {
  TutStep* c = current();
  if (!c || !layer) return;
  createBg();
  if (!c->text.empty()) {
    text = cv::TextLabel::create(s_.framework);
    text->setWordBreak(s_.wordBreak);
    text->setTextSize(c->fontSize);
    text->setSize(c->textSizeX, c->textSizeY);
    text->setAlign(engine::TextBox::Align::Center, engine::TextBox::VAlign::Center);
    text->setFont(TUT_FONT);
    text->setText(c->text);
    const engine::Vec2 at = c->textPos.value_or(engine::Vec2{});
    text->setPos(at.x, at.y);
    text->setPriority(kTextPriority);
    text->fixScale();
    text->setLayer(layer);
  }
  if (c->lightPos) {
    auto light = createPointLight(c->lightPos->x, c->lightPos->y);
    // The light is shared with pointLights, so a scale set after adding it still counts when
    // refreshLights reads the list.
    light->scale = c->lightScale;
  }
  for (const engine::Vec2& p : c->dataPointLights) createPointLight(p.x, p.y)->scale = c->lightScale;
  refreshLights();
  // A computed placement overrides the alignment and textPos set above.
  if (c->params) {
    if (text) {
      text->setAlign(c->params->textAlign1, c->params->textAlign2);
      text->setFont(TUT_FONT);
      text->setPos(c->params->text.x, c->params->text.y);
    }
    if (!arrow) createArrow(c->params->arrow.x, c->params->arrow.y, c->params->arrRot);
  }
  if (c->handPos) createHand(c->handPos->x, c->handPos->y, true);
  if (c->slideHand)
    createSlideHand((*c->slideHand)[0].x, (*c->slideHand)[0].y, (*c->slideHand)[1].x, (*c->slideHand)[1].y);
  if (c->continueHandPos) createHandContinue(c->continueHandPos->x, c->continueHandPos->y);
  if (c->delay > 0) {
    vnk::VNKTimer::cancelTimer(delayTimer_);
    const auto index = static_cast<std::size_t>(step - 1);
    // The index is fixed when the timer starts, so a later change of step cannot unlock the wrong
    // entry.
    delayTimer_ = s_.timer.startTimer(c->delay, [this, index] {
      if (index < info.size()) info[index].isAllowTouch = true;
    });
  }
}

void Tut::createBg() {
  dispose(darkBg);
  engine::Result<std::shared_ptr<engine::Texture>> loaded = s_.framework.textureManager.request(circlePath());
  // Without the picture the circles get a plain soft edge; the tutorial still reads.
  if (!loaded) s_.framework.logger.error("Tut", loaded.error());
  std::shared_ptr<engine::Texture> circle = loaded.valueOr(nullptr);
  // The sheet is centred on the layer's origin: a view 1000 wide at scale 0.5 gives w = 500, so x
  // runs from -250 to 250.
  const double w = s_.profile.getViewWidth() * s_.profile.GLOBAL_SCALE_X();
  const double h = s_.profile.getViewHeight() * s_.profile.GLOBAL_SCALE_Y();
  darkBg = SpotlightMask::create({-w / 2, -h / 2, w / 2, h / 2}, std::move(circle));
  darkBg->setPriority(kSheetPriority);
  // The mask is an engine prop, not a cv sprite, so it goes into the engine layer directly.
  layer->engineLayer()->insertProp(darkBg);
}

std::shared_ptr<TutLight> Tut::createPointLight(double posX, double posY) {
  auto light = std::make_shared<TutLight>();
  light->pos = {posX, posY};
  light->size = tutLightSize(s_.profile);
  pointLights.add(light);
  return light;
}

// Copies the circles into the sheet, so it must run again after any light changes. A light of size
// 200 at scale 0.5 becomes a square of side 100.
void Tut::refreshLights() {
  if (!darkBg) return;
  std::vector<SpotlightMask::Light> lights;
  pointLights.iterate([&lights](int, const std::shared_ptr<TutLight>& l) {
    lights.push_back({l->pos, l->size * l->scale});
  });
  darkBg->setLights(std::move(lights));
}

void Tut::clearPiecePointLight() {
  pointLights.clear();
  refreshLights();
}

void Tut::createArrow(double arrPosX, double arrPosY, double arrRot) {
  arrow = s_.atlas.newSpriteFromSheet(tutorialFrames::kArrow, s_.atlas.getTutAssetsId(), layer);
  arrow->setScale(0.5, 0.5);
  arrow->setPriority(kIconPriority);
  arrow->setPos(arrPosX, arrPosY);
  // The stored angle is turned by a further 90: 45 gives 135.
  arrow->setRot(arrRot + 90);
}

void Tut::createHandContinue(double handPosX, double handPosY) {
  continueHand = s_.atlas.newSpriteFromSheet(tutorialFrames::kClickToContinue, s_.atlas.getTutAssetsId(), layer);
  continueHand->setPriority(kIconPriority);
  continueHand->setPos(handPosX, handPosY);
}

void Tut::createHand(double handPosX, double handPosY, bool isAnimated) {
  hand = s_.atlas.newSpriteFromSheet(tutorialFrames::kFinger, s_.atlas.getTutAssetsId(), layer);
  hand->setPriority(kIconPriority);
  hand->setPos(handPosX, handPosY);
  if (!isAnimated) return;
  // Read before the animation starts, so each pulse returns to the original scale; from 1 it
  // shrinks to about 0.83 and back in 0.4 seconds.
  const engine::Vec2 scl = hand->getScl();
  auto pulse = cv::Animation::create(s_.framework, hand);
  pulse->seekScl(scl.x / 1.2, scl.y / 1.2, 1, kPulseSeconds, engine::EaseType::Linear)
      .seekScl(scl.x, scl.y, 1, kPulseSeconds, engine::EaseType::Linear);
  handAnim_ = cv::Animation::create(s_.framework, hand);
  handAnim_->loop(0, pulse).play();
}

// One round takes 0.9 seconds: wait 0.2, slide 0.5, wait 0.2, then jump back to the start. It
// fills the same hand and handAnim_ as createHand, so a step should use one or the other.
void Tut::createSlideHand(double slideHandX, double slideHandY, double slideHandDesX, double slideHandDesY) {
  hand = s_.atlas.newSpriteFromSheet(tutorialFrames::kFinger, s_.atlas.getTutAssetsId(), layer);
  hand->setPriority(kIconPriority);
  hand->setPos(slideHandX, slideHandY);
  hand->setRot(vnk::calAngleRotation(slideHandX, slideHandY, slideHandDesX, slideHandDesY));
  auto slide = cv::Animation::create(s_.framework, hand);
  slide->wait(kPulseSeconds)
      .seekLoc(slideHandDesX, slideHandDesY, 0, kSlideSeconds, engine::EaseType::Linear)
      .wait(kPulseSeconds)
      .setLoc(slideHandX, slideHandY);
  handAnim_ = cv::Animation::create(s_.framework, hand);
  handAnim_->loop(0, slide).play();
}

// Removes what is on screen but leaves step, info and the touch timer alone, which lets resumeTut
// rebuild the same step.
void Tut::destroy(bool /*isRemoveLayer*/) {
  dispose(darkBg);
  dispose(text);
  dispose(arrow);
  // The animation drives the hand sprite, so it is stopped before the sprite goes.
  if (handAnim_) {
    handAnim_->stop();
    handAnim_->release();
    handAnim_.reset();
  }
  dispose(hand);
  dispose(continueHand);
  // The sheet is already gone, so this only empties the list.
  clearPiecePointLight();
}

// Judges by time, not position: touches pass when no step is current, when the step has no delay,
// or once its timer has fired. The flag is not reset, so a step shown again accepts touches at
// once.
bool Tut::isValidTouch(double /*x*/, double /*y*/) const {
  if (step < 1 || step > static_cast<int>(info.size())) return true;
  const TutStep& c = info[static_cast<std::size_t>(step - 1)];
  return c.delay <= 0 || c.isAllowTouch;
}

bool Tut::isTouchInPiecePointLight(const TutLight& light, double x, double y) const {
  // The same side that refreshLights gives the sheet, so the touch area follows the drawn circle.
  const double side = light.size * light.scale;
  return vnk::isTouchAtObjectEx(side, side, light.pos.x, light.pos.y, x, y);
}

}  // namespace game
