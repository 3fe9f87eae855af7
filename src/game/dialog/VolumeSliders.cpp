/*
 * Turns touches on a bar or its knob into a stored setting and an applied volume. The touch
 * handlers hand a world x to placeByPos, which clamps it, moves the knob, redraws the fill and
 * then stores and applies the volume. Placing by value takes the same path with the storing
 * switched off. A drag lives in isTouching_: pressing the knob sets it, moves need it, and
 * release, cancel or leaving the touch box clears it.
 */
#include "game/dialog/VolumeSliders.h"

#include <algorithm>
#include <cmath>

#include "cv/display/Group.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/dialog/DialogConstants.h"
#include "game/dialogkit/DialogKit.h"
#include "vnk/data/GameConfig.h"

namespace game {

using namespace game::dialog;

namespace {
// The unadjusted margin between the travel and each end.
constexpr double kEndMargin = 3;
constexpr double kBarScaleX = 0.7;
constexpr double kBarScaleY = 0.8;
// The fill starts this far left of the slider's centre (design units), inside the rounded blue
// start of the bar's groove.
constexpr double kFillStartFromCentre = 66;
}  // namespace

// The listeners set below capture this object's address, so a slider must stay where it was built.
// A copy would share the sprites, but their touches would still reach the first object.
VolumeSlider::VolumeSlider(const DialogKit& kit, Channel channel, vnk::GameConfig& config, ApplyVolume apply)
    : channel_(channel), config_(config), apply_(std::move(apply)), area_(kit.a(DIALOG_SLIDER_SLIDE_AREA)) {
  const bool music = channel == Channel::music;
  const engine::Vec2 centre = kit.a(music ? DIALOG_MUSIC_SLIDER_POS : DIALOG_SOUND_SLIDER_POS);
  track_.width = kit.a(DIALOG_SLIDER_SLIDE_WIDTH);
  // With a centre of 100 and a travel of 200 the ends are -3 and 203. The right end then reads as
  // 206 / 200 = 1.03, which is why the volume is clamped before it is applied.
  track_.left = centre.x - kEndMargin - track_.width / 2;
  track_.right = centre.x + kEndMargin + track_.width / 2;

  DialogKit::Text t;
  t.text = music ? MUSIC_OPTION_TEXT : SOUND_OPTION_TEXT;
  t.size = DIALOG_TEXT_FONT_SIZE;
  t.color = DIALOG_TEXT_COLOR;
  t.box = {kit.a(DIALOG_CHECKBOX_TEXT_SIZE_W), 2 * kit.a(DIALOG_TEXT_FONT_SIZE)};
  t.alignH = engine::TextBox::Align::Left;
  t.font = DIALOG_TEXT_FONT;
  label_ = kit.label(t, kit.a(music ? DIALOG_MUSIC_TEXT_POS : DIALOG_SOUND_TEXT_POS));

  bar_ =
      kit.sprite(dialogFrames::kMusicBar, kit.dialogAtlas(), music ? DIALOG_MUSIC_SLIDER_POS : DIALOG_SOUND_SLIDER_POS);
  bar_->setScale(kBarScaleX, kBarScaleY);
  fill_ = kit.sprite(dialogFrames::kMusicBarFill, kit.dialogAtlas(),
                     music ? DIALOG_MUSIC_SLIDER_POS : DIALOG_SOUND_SLIDER_POS);
  // Read before the first updateFill, which overwrites the sprite's scale; later stretches all
  // start from this value, so they do not build on one another.
  fillScale_ = fill_->getScl();
  fillStart_ = centre.x - kit.a(kFillStartFromCentre);
  knob_ = kit.sprite(dialogFrames::kMusicSlider, kit.dialogAtlas(),
                     music ? DIALOG_MUSIC_SLIDER_POS : DIALOG_SOUND_SLIDER_POS);
  knob_->setScale(kBarScaleX, kBarScaleY);
  knob_->setName(music ? "musicVolumeKnob" : "soundVolumeKnob");

  // The sprites outlive no slider: the listeners reach this object only while its dialog lives,
  // and the dialog disposes the sprites with its group.
  bar_->addEventListener(cv::Event::TOUCH_DOWN, [this](cv::Event& e) { onVolumeBarTouchDown(e); });
  // The fill lies over the bar and is part of it: a tap on it is a tap on the bar.
  fill_->addEventListener(cv::Event::TOUCH_DOWN, [this](cv::Event& e) { onVolumeBarTouchDown(e); });
  knob_->addEventListener(cv::Event::TOUCH_DOWN, [this](cv::Event& e) { onKnobTouchDown(e); });
  knob_->addEventListener(cv::Event::TOUCH_MOVE, [this](cv::Event& e) { onKnobTouchMove(e); });
  knob_->addEventListener(cv::Event::TOUCH_UP, [this](cv::Event& e) { onKnobTouchUp(e); });
  knob_->addEventListener(cv::Event::TOUCH_CANCEL, [this](cv::Event& e) { onKnobTouchUp(e); });
}

// With a left end of -3 and a travel of 200, a volume of 0.5 puts the knob at 97. Passing true
// keeps the opening of a dialog from writing the settings.
void VolumeSlider::placeByValue(double volume) { placeByPos(track_.left + volume * track_.width, true); }

void VolumeSlider::placeByPos(double x, bool dontSave) {
  const double placed = track_.clamp(x);
  knob_->setPos(placed, knob_->getPos().y);
  updateFill();
  if (dontSave) return;
  // Taken from the clamped place, so a drag past the left end gives exactly 0.
  const double volume = track_.volumeAt(placed);
  if (channel_ == Channel::music) {
    config_.setMusicVolume(volume);
  } else {
    config_.setSfxVolume(volume);
  }
  if (apply_) apply_(channel_, volume < 0 ? 0 : volume > 1 ? 1 : volume);
}

// The fill is placed by its centre, so it is stretched to the wanted width and then set half that
// width right of its start. With a start of 34, a knob at 97 and a natural width of 120, the width
// is 63, the scale factor 0.525 and the centre 65.5. A knob left of the start gives width 0.
void VolumeSlider::updateFill() {
  const engine::Vec2 k = knob_->getPos();
  const double natural = fill_->getWidth() * std::abs(fillScale_.x);
  const double width = std::max(0.0, k.x - fillStart_);
  // A fill without width is left alone, which also keeps the division below from dividing by zero.
  if (natural <= 0) return;
  fill_->setScl(fillScale_.x * width / natural, fillScale_.y * kBarScaleY);
  fill_->setPos(fillStart_ + width / 2, k.y);
}

// The area values act as half extents: an x of 40 accepts points up to 40 on either side of the
// knob.
bool VolumeSlider::inTouchBox(double x, double y) const {
  const engine::Vec2 k = knob_->getPos();
  return std::abs(x - k.x) <= area_.x && std::abs(y - k.y) <= area_.y;
}

void VolumeSlider::onKnobTouchDown(cv::Event& e) {
  isTouching_ = true;
  e.stop();
}

// The box is measured around the knob's place before this move, so it follows the finger along the
// track. A jump out of it ends the drag, and coming back does not resume it without a new press on
// the knob.
void VolumeSlider::onKnobTouchMove(cv::Event& e) {
  if (!isTouching_) return;
  if (!inTouchBox(e.x, e.y)) {
    isTouching_ = false;
    return;
  }
  placeByPos(e.x, false);
}

void VolumeSlider::onKnobTouchUp(cv::Event&) { isTouching_ = false; }

// A tap moves the knob if it falls within the touch box around the knob's present place; one
// farther along the bar changes nothing. It does not start a drag, as isTouching_ stays as it was.
void VolumeSlider::onVolumeBarTouchDown(cv::Event& e) {
  if (inTouchBox(e.x, e.y)) placeByPos(e.x, false);
  e.stop();
}

VolumeSliders::VolumeSliders(const DialogKit& kit, const std::shared_ptr<cv::Group>& group, vnk::GameConfig& config,
                             VolumeSlider::ApplyVolume apply)
    : music(kit, VolumeSlider::Channel::music, config, apply), sfx(kit, VolumeSlider::Channel::sfx, config, apply) {
  for (VolumeSlider* s : {&music, &sfx}) {
    group->addChild(s->label());
    group->addChild(s->bar());
    group->addChild(s->fill());
    group->addChild(s->knob());
  }
  music.placeByValue(config.musicVolume());
  sfx.placeByValue(config.sfxVolume());
}

}  // namespace game
