/*
 * Plays two scale animations on one sprite, an idle breath and a touch bounce, which must not run
 * together. init comes first, since it creates the sprite and records the scale that both
 * animations return to. playTouchAnim stops the breath before it begins and leaves its callback
 * for touchFinished to call; the breath does not resume until startAnim is called again.
 */
#include "game/menu/HeadPlay.h"

#include "cv/display/Animation.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "game/atlas/AtlasSets.h"
#include "vnk/ui/SafeDestroy.h"

namespace game {

HeadPlay::~HeadPlay() { destroy(); }

void HeadPlay::init(const std::shared_ptr<cv::Layer>& layer, double x, double y, int priority, double rotation) {
  sprite_ = atlas_.newSpriteFromSheet(kFrame, atlas_.getMenuAssetsId(), layer);
  sprite_->setPos(x, y);
  sprite_->setRot(rotation);
  sprite_->setPriority(priority);
  // The atlas sprite carries the global asset scale and its frame's flip: every tween below
  // scales from these.
  baseScaleX_ = sprite_->getScl().x;
  baseScaleY_ = sprite_->getScl().y;
}

void HeadPlay::startAnim() {
  if (!sprite_ || isIdleRunning() || isTouchRunning()) return;
  // Half of 1.6 s gives 0.8 s for the swell to 1.06 times the base scale and 0.8 s for the way
  // back.
  const double half = kIdleSeconds / 2;
  auto breath = cv::Animation::create(framework_, sprite_, half, engine::EaseType::Smooth);
  breath->seekScl(baseScaleX_ * 1.06, baseScaleY_ * 1.06).seekScl(baseScaleX_, baseScaleY_);
  idle_ = cv::Animation::create(framework_, sprite_);
  idle_->loop(0, breath);
  idle_->play();
}

void HeadPlay::stopAnim() {
  if (idle_) {
    idle_->stop();
    idle_.reset();
  }
  // While the touch animation runs it drives the scale, so a reset here would make the head jump.
  if (sprite_ && !isTouchRunning()) sprite_->setScl(baseScaleX_, baseScaleY_);
}

void HeadPlay::playTouchAnim(std::function<void()> onFinished) {
  if (!sprite_ || isTouchRunning()) return;
  stopAnim();
  onTouchFinished_ = std::move(onFinished);
  const double bx = baseScaleX_, by = baseScaleY_;
  touch_ = cv::Animation::create(framework_, sprite_, kTouchSeconds / 3, engine::EaseType::EaseOut);
  touch_->seekScl(bx * 0.82, by * 0.82).seekScl(bx * 1.14, by * 1.14).seekScl(bx, by);
  const std::weak_ptr<HeadPlay> weak = weak_from_this();
  touch_->play([weak](cv::Animation&, cv::PlayContext&) {
    // The locked handle keeps the head alive until touchFinished returns, even if the callback
    // drops its last owner.
    if (auto self = weak.lock()) self->touchFinished();
  });
}

void HeadPlay::touchFinished() {
  touch_.reset();
  // Moved out first: the callback may destroy this head (and the scene that owns it).
  std::function<void()> done = std::move(onTouchFinished_);
  onTouchFinished_ = nullptr;
  if (done) done();
}

void HeadPlay::destroy() {
  for (std::shared_ptr<cv::Animation>* a : {&idle_, &touch_}) {
    if (*a) (*a)->stop();
    a->reset();
  }
  // A head taken down in mid-animation drops its callback without calling it.
  onTouchFinished_ = nullptr;
  vnk::safeDestroy(sprite_);
  sprite_.reset();
}

bool HeadPlay::isIdleRunning() const { return idle_ && idle_->isRunning(); }
bool HeadPlay::isTouchRunning() const { return touch_ && touch_->isRunning(); }

}  // namespace game
