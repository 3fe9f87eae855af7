/*
 * Runs banners one after another through a chain of timed steps: display builds the objects and
 * slides them in, close waits out the rest, slideOut sends them back, and remove destroys them and
 * starts the next request. One timer slot holds whichever step is pending, so a touch can replace
 * it with an immediate close. The steps carry the generation of their banner and give up when it
 * no longer matches.
 */
#include "game/banner/VNKNotification.h"

#include <cmath>

#include "cv/display/Animation.h"
#include "cv/display/Layer.h"
#include "cv/event/Event.h"
#include "game/atlas/SpriteFromSheet.h"
#include "vnk/Utilities.h"
#include "vnk/ui/MoveTo.h"
#include "vnk/ui/SafeDestroy.h"

namespace game {

VNKNotification::VNKNotification(cv::Framework& framework, const TexturePacker& packer, const vnk::VNK& vnk,
                                 vnk::VNKTimer& timers)
    : framework_(framework), packer_(packer), vnk_(vnk), timers_(timers) {
  const double a60 = vnk::iPhoneAdjust(vnk, 60);
  const double h = vnk.getViewHeight() * vnk.GLOBAL_SCALE_Y();
  size_ = {vnk::iPhoneAdjust(vnk, 680), vnk::iPhoneAdjust(vnk, 90)};
  // World y grows downwards, so the top edge is at -h / 2. If h is 960 and iPhoneAdjust leaves its
  // values unchanged, the top banner moves from -630 to -420 and the bottom one from 540 to 420.
  topStart_ = {0, -h / 2 - size_.y - a60};
  topRest_ = {0, -h / 2 + a60};
  bottomStart_ = {0, h / 2 + a60};
  bottomRest_ = {0, h / 2 - a60};
}

VNKNotification::~VNKNotification() {
  ++generation_;
  // The pending step's closure holds this object, so it must not outlive it.
  vnk::VNKTimer::cancelTimer(timer_);
  if (animation_) animation_->stop();
}

void VNKNotification::show(std::shared_ptr<BannerRequest> request) {
  // A request carries its own list hook and can wait in one place at a time, so one that is still
  // queued is ignored.
  if (!request || request->isLinked()) return;
  queue_.push(request);
  showNext();
}

void VNKNotification::showNext() {
  if (showing_ || queue_.length() == 0) return;
  display(queue_.popFirst());
}

std::shared_ptr<cv::Sprite> VNKNotification::sprite(const BannerFrame& frame, const std::shared_ptr<cv::Layer>& layer) {
  return newSpriteFromSheet(framework_, packer_, frame.texture, frame.tpId, layer);
}

void VNKNotification::display(const std::shared_ptr<BannerRequest>& r) {
  const std::uint64_t generation = ++generation_;
  closing_ = false;
  showing_ = true;
  current_ = r;

  r->group = cv::Group::create(framework_);
  r->group->setSize(size_.x, size_.y);
  if (r->layer) r->group->setLayer(r->layer);

  r->bgSprite = sprite(r->bg, r->layer);
  r->group->addChild(r->bgSprite);

  double iconWidth = 0;
  if (r->icon) {
    r->iconSprite = sprite(*r->icon, r->layer);
    // The icon is placed by its width before the request's scale is applied. With a banner 680
    // wide and an icon 80 wide, x is about -319.
    const double w = r->iconSprite->getWidth() * std::abs(r->iconSprite->getScl().x);
    r->iconSprite->setLoc(-(size_.x / 2.2) - w / 8, 0);
    if (r->icon->scaleX && r->icon->scaleY) r->iconSprite->setScale(*r->icon->scaleX, *r->icon->scaleY);
    // Measured again after scaling, because the text must make room for the icon as shown.
    iconWidth = r->iconSprite->getWidth() * std::abs(r->iconSprite->getScl().x);
    r->group->addChild(r->iconSprite);
  }

  r->text = cv::TextLabel::create(framework_, r->msg);
  if (r->layer) r->text->setLayer(r->layer);
  // For a banner 680 wide, 612 is shared out: a 60 wide icon leaves 552 for the text.
  const double textWidth = size_.x * 0.9 - (r->icon ? iconWidth : vnk::iPhoneAdjust(vnk_, 10));
  if (!r->textFont.empty()) r->text->setFont(r->textFont);
  r->text->setTextSize(r->textSize);
  r->text->setSize(textWidth, size_.y);
  r->text->setAlign(engine::TextBox::Align::Left, engine::TextBox::VAlign::Center);
  // With fewer than three components the label keeps its own colour; a missing fourth means
  // opaque.
  if (r->color.size() >= 3) {
    r->text->setColor(static_cast<float>(r->color[0]), static_cast<float>(r->color[1]), static_cast<float>(r->color[2]),
                      static_cast<float>(r->color.size() > 3 ? r->color[3] : 1.0));
  }
  r->text->fixScale();
  r->text->setLoc(0, 0);

  const bool top = r->position == POSITION_TOP;
  const engine::Vec2 start = top ? topStart_ : bottomStart_;
  const engine::Vec2 rest = top ? topRest_ : bottomRest_;

  if (r->iconTick) {
    r->tickSprite = sprite(*r->iconTick, r->layer);
    r->tickSprite->setLoc(size_.x / 2 + r->tickSprite->getWidth() * std::abs(r->tickSprite->getScl().x) / 8, 0);
    r->group->addChild(r->tickSprite);
  }

  r->group->setLoc(start.x, start.y);
  // At this point the group holds the background, icon and tick. The text and the close picture
  // are added afterwards and so have no part in this sizing.
  r->group->resizeForChildren();
  r->group->addChild(r->text);

  if (r->closeBtn) {
    // A picture only: a touch anywhere on the banner closes it.
    r->closeSprite = sprite(*r->closeBtn, r->layer);
    r->closeSprite->setLoc(vnk::iPhoneAdjust(vnk_, 340), 0);
    r->group->addChild(r->closeSprite);
  }
  r->group->setPriority(kPriority);

  slide(generation, rest, r->speed, nullptr);
  r->group->addEventListener(cv::Event::TOUCH_DOWN, [this, generation](cv::Event&) { close(generation, 0); });
}

void VNKNotification::slide(std::uint64_t generation, engine::Vec2 to, double speed,
                            void (VNKNotification::*then)(std::uint64_t)) {
  if (!current_ || !current_->group) return;
  const auto moved = vnk::moveTo(current_->group, to.x, to.y, speed);
  animation_ = moved ? moved->animation : nullptr;
  // Without a move the time is 0, and the next step still comes through the timer, so the chain
  // does not stall.
  const double time = moved ? moved->time : 0;
  vnk::VNKTimer::cancelTimer(timer_);
  if (then) {
    timer_ = timers_.startTimer(time, [this, generation, then] { (this->*then)(generation); });
  } else {
    // The slide-in ends in the rest, whose end starts the closing.
    timer_ = timers_.startTimer(time, [this, generation] {
      if (generation_ == generation && current_) close(generation, current_->delay);
    });
  }
}

void VNKNotification::close(std::uint64_t generation, double delay) {
  // Only the slide out is final: a touch during the slide-in or the rest cuts either short.
  if (generation != generation_ || !showing_ || closing_) return;
  // Whatever was pending for this banner (the slide-in's end, the rest) is superseded.
  vnk::VNKTimer::cancelTimer(timer_);
  timer_ = nullptr;
  if (delay <= 0) {
    slideOut(generation);
    return;
  }
  timer_ = timers_.startTimer(delay, [this, generation] { slideOut(generation); });
}

void VNKNotification::slideOut(std::uint64_t generation) {
  if (generation != generation_ || !current_ || closing_) return;
  closing_ = true;
  // A touch may arrive in mid slide-in; that move has to stop before the opposite one starts on
  // the same group.
  if (animation_) animation_->stop();
  const bool top = current_->position == POSITION_TOP;
  // The banner leaves by the way it came, so the start position is also the exit.
  slide(generation, top ? topStart_ : bottomStart_, current_->speed, &VNKNotification::remove);
}

void VNKNotification::remove(std::uint64_t generation) {
  if (generation != generation_ || !current_) return;
  // Keeps the request alive while its parts are destroyed and current_ is cleared.
  const std::shared_ptr<BannerRequest> r = current_;
  showing_ = false;
  for (const auto& part :
       {std::static_pointer_cast<engine::Prop>(r->bgSprite), std::static_pointer_cast<engine::Prop>(r->iconSprite),
        std::static_pointer_cast<engine::Prop>(r->text), std::static_pointer_cast<engine::Prop>(r->tickSprite),
        std::static_pointer_cast<engine::Prop>(r->closeSprite), std::static_pointer_cast<engine::Prop>(r->group)}) {
    vnk::safeDestroy(part);
  }
  // The state is cleared before showNext, which may display the next banner at once and set these
  // same fields; clearing them later would wipe that banner's state. The new generation also turns
  // away steps left over from this one.
  current_ = nullptr;
  animation_ = nullptr;
  timer_ = nullptr;
  ++generation_;
  showNext();
}

void VNKNotification::resume(const std::shared_ptr<engine::Action>& rootAction) {
  if (!rootAction) return;
  if (animation_) animation_->swapRootAction(rootAction);
  if (timer_) {
    // The handle refers to its timer weakly, so a timer that is already gone is skipped.
    if (const auto t = timer_->timer.lock()) t->attach(rootAction);
  }
}

}  // namespace game
