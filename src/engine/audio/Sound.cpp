/*
 * Turns play, pause, stop and volume requests into calls on the audio back end for one channel at
 * a time. The sound holds its system weakly and asks owns before acting on the number in channel_,
 * so a channel it no longer holds is left alone; once the system is gone, load fails and playback
 * calls do nothing. load obtains the chunk, start claims a channel and plays it, and stop gives
 * the channel back.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionTree.h"
#include "engine/action/Tween.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

std::shared_ptr<Sound> Sound::create(const std::shared_ptr<AudioSystem>& system) {
  return std::shared_ptr<Sound>(new Sound(system));
}

Sound::~Sound() {
  if (auto system = system_.lock()) {
    if (system->owns(this, channel_)) {
      system->backend_->halt(channel_);
      system->release(this, channel_);
    }
  }
}

Result<> Sound::load(const std::string& path) {
  // The channel is halted before chunk_ lets go of the chunk it plays.
  stop();
  chunk_.reset();
  chunkId_ = 0;
  path_ = path;
  error_.clear();
  auto system = system_.lock();
  if (!system) {
    error_ = "cannot load " + path + ": the sound system is gone";
    return fail(error_);
  }
  auto loaded = system->chunkFor(path);
  if (!loaded) {
    error_ = "cannot load " + path + ": " + loaded.error();
    system->warn(error_);
    return fail(error_);
  }
  chunkId_ = loaded->id;
  chunk_ = std::move(loaded->ref);
  return {};
}

void Sound::play() {
  auto system = system_.lock();
  if (!system || !chunk_) return;
  AudioBackend& backend = *system->backend_;
  // A paused channel still counts as busy, so this branch both resumes a paused sound and leaves a
  // playing one alone; a finished one starts anew.
  if (system->owns(this, channel_) && backend.isBusy(channel_)) {
    if (backend.isPaused(channel_)) backend.resume(channel_);
    return;
  }
  start(*system);
}

void Sound::start(AudioSystem& system) {
  system.release(this, channel_);
  channel_ = system.claimChannel(shared_from_this());
  if (channel_ < 0) return;
  // The volume is set after the claim, since applyVolume checks ownership, and before play, so the
  // first samples already have it.
  applyVolume();
  startFrame_ = system.frame_;
  if (!system.backend_->play(channel_, chunkId_, looping_)) {
    system.release(this, channel_);
    channel_ = -1;
  }
}

void Sound::pause() {
  auto system = system_.lock();
  if (system && system->owns(this, channel_)) system->backend_->pause(channel_);
}

void Sound::stop() {
  auto system = system_.lock();
  if (system && system->owns(this, channel_)) {
    system->backend_->halt(channel_);
    system->release(this, channel_);
  }
  channel_ = -1;
}

bool Sound::isPlaying() const {
  auto system = system_.lock();
  return system && system->owns(this, channel_) && system->backend_->isBusy(channel_) &&
         !system->backend_->isPaused(channel_);
}

bool Sound::isPaused() const {
  auto system = system_.lock();
  return system && system->owns(this, channel_) && system->backend_->isPaused(channel_);
}

void Sound::setLooping(bool looping) {
  if (looping == looping_) return;
  looping_ = looping;
  // Mixers fix looping when a run starts; a run started in this very frame has barely begun,
  // so it starts over looping rather than leaving a gap at its first loop.
  auto system = system_.lock();
  if (looping && system && startFrame_ == system->frame_ && isPlaying()) {
    if (system->backend_->play(channel_, chunkId_, looping_)) applyVolume();
  }
}

void Sound::setVolume(double volume) {
  // NaN would pass through clamp unchanged, so non-finite values become 0: infinity gives silence,
  // while 1.5 gives 1.
  volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, 1.0);
  applyVolume();
}

void Sound::applyVolume() {
  auto system = system_.lock();
  if (system && system->owns(this, channel_)) system->backend_->setVolume(channel_, system->mixed(volume_));
}

std::weak_ptr<Tween> Sound::seekVolume(ActionTree& tree, double target, double seconds, EaseType ease) {
  // The old ramp is stopped first, or two tweens would write the same volume.
  stopAction(ramp_);
  auto tween = Tween::seek(weak_from_this(), {{AttrVolume, target}}, seconds, ease);
  tree.start(tween);
  ramp_ = tween;
  return tween;
}

// Attributes other than AttrVolume read as 0.
double Sound::getAttr(int attr) const { return attr == AttrVolume ? volume_ : 0.0; }

void Sound::setAttr(int attr, double value) {
  if (attr == AttrVolume) setVolume(value);
}

}  // namespace engine
