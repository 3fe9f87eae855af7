/*
 * Plays a sound at its level times a share of 0 to 1 that a linear tween raises through setAttr.
 * Sound and tween are held weakly, so the fade keeps neither alive.
 */
#include "vnk/audio/SoundFade.h"

#include "engine/action/ActionTree.h"
#include "engine/action/Tween.h"
#include "engine/audio/Sound.h"

namespace vnk {

std::shared_ptr<SoundFade> SoundFade::create(std::weak_ptr<engine::Sound> sound, double level) {
  return std::shared_ptr<SoundFade>(new SoundFade(std::move(sound), level));
}

void SoundFade::start(engine::ActionTree& tree, double seconds) {
  // Two ramps would write the same share, so the old one ends first.
  stop();
  auto tween = engine::Tween::seek(weak_from_this(), {{engine::AttrVolume, 1.0}}, seconds, engine::EaseType::Linear);
  tree.start(tween);
  ramp_ = tween;
}

void SoundFade::stop() { engine::stopAction(ramp_); }

bool SoundFade::isRunning() const {
  auto ramp = ramp_.lock();
  return ramp && !ramp->isDone();
}

void SoundFade::setLevel(double level) {
  level_ = level;
  apply();
}

void SoundFade::apply() {
  // Level 0.8 at share 0.5 gives 0.4.
  if (auto sound = sound_.lock()) sound->setVolume(level_ * share_);
}

double SoundFade::getAttr(int attr) const { return attr == engine::AttrVolume ? share_ : 0.0; }

void SoundFade::setAttr(int attr, double value) {
  if (attr != engine::AttrVolume) return;
  share_ = value;
  apply();
}

}  // namespace vnk
