#include "vnk/audio/VnKAudio.h"

#include <algorithm>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/ActionTree.h"
#include "engine/action/Tween.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"

namespace vnk {
namespace {

// Android fades step by 0.1; sums of 0.1 are compared with this tolerance.
constexpr double kFadeEpsilon = 1e-9;
constexpr const char* kTag = "VnKAudio";

}  // namespace

VnKAudio::VnKAudio(const VNK& profile, std::shared_ptr<engine::AudioSystem> system, engine::ActionTree& tree,
                   VNKTimer& timer, VNKKESHAudioAndroid& android, const engine::Log& log,
                   std::filesystem::path resourceRoot)
    : profile_(profile),
      system_(std::move(system)),
      tree_(tree),
      timer_(timer),
      android_(android),
      log_(log),
      resourceRoot_(std::move(resourceRoot)) {}

void VnKAudio::init() {
  if (profile_.isChrome()) return;
  if (profile_.isAndroid()) {
    android_.init(30);
  } else if (system_) {
    system_->start();
    system_->setVolume(1.0);
  }
  started_ = true;
}

double VnKAudio::masterOf(int channel) const {
  if (channel == CHANNEL_MUSIC) return musicMaster_;
  if (channel == CHANNEL_AMBIENT) return ambientMaster_;
  return sfxMaster_;
}

bool VnKAudio::isChannelOn(int channel) const {
  if (channel == CHANNEL_MUSIC) return musicOn_;
  if (channel == CHANNEL_AMBIENT) return ambientOn_;
  return sfxOn_;
}

std::string VnKAudio::pathOf(const std::string& soundFile) const {
  return (resourceRoot_ / SOUND_DIR / soundFile).string();
}

// --- Engine back end -------------------------------------------------------------------------

std::shared_ptr<engine::Sound> VnKAudio::play(const SoundParams& params) { return playAt(params, std::nullopt); }

std::shared_ptr<engine::Sound> VnKAudio::playAt(const SoundParams& params, std::optional<double> startVolume) {
  const int channel = params.channelType.value_or(CHANNEL_SFX);
  if (!isChannelOn(channel)) return nullptr;
  if (!params.soundFile || params.soundFile->empty()) {
    log_.warn(kTag, "play() without a sound file");
    return nullptr;
  }
  if (!system_) return nullptr;
  const std::string& file = *params.soundFile;
  double volume = std::min(params.volume.value_or(1.0), 1.0);
  if (params.fadeIn.value_or(false)) volume = 1.0;

  SoundNodePtr node = params.checkCache.value_or(false) ? getSoundNode(file) : nullptr;
  std::shared_ptr<engine::Sound> sound;
  if (node && node->sound) {
    sound = node->sound;
    node->baseVolume = volume;
    endFade(node);
    cancelEnding(node);
    if (node->isCached) node->isPlayed = true;
  } else {
    node = nullptr;
    sound = system_->loadSound(pathOf(file));
    if (!sound || !sound->isLoaded()) {
      log_.error(kTag, "cannot play " + file + (sound ? ": " + sound->error() : std::string()));
      return nullptr;
    }
  }
  // The level and the looping are set before the sound starts, so its first samples already
  // have them.
  sound->setVolume(startVolume.value_or(volume * masterOf(channel)));
  if (params.loop.value_or(false)) sound->setLooping(true);
  sound->play();
  if (!node) {
    pruneFinishedEffects();
    auto added = std::make_shared<SoundNode>();
    added->soundId = file;
    added->sound = sound;
    added->channelType = channel;
    added->baseVolume = volume;
    nodes_.add(added);
  }
  return sound;
}

std::shared_ptr<engine::Sound> VnKAudio::fadeIn(const SoundParams& params) {
  const double target = params.volume.value_or(1.0);
  SoundParams silent = params;
  silent.volume = 0.0;
  auto sound = playAt(silent, 0.0);
  if (!sound) return nullptr;
  const int channel = params.channelType.value_or(CHANNEL_SFX);
  sound->setVolume(0.0);
  auto fade = SoundFade::create(sound, target * masterOf(channel));
  // The node keeps the level the fade rises to, so a later master change re-levels the sound
  // to it rather than to the silent start, and a change during the fade moves where it ends.
  nodes_.iterate([&](int, SoundNodePtr& n) {
    if (n->sound != sound) return true;
    n->baseVolume = target;
    endFade(n);
    n->fade = fade;
    n->isStopping = false;
    return false;
  });
  fade->start(tree_, params.time.value_or(DEFAULT_FADE_IN_TIME));
  return sound;
}

void VnKAudio::stopSound(const SoundParams& params) {
  if (!params.soundId) return;
  SoundNodePtr node = getSoundNode(*params.soundId);
  if (!node || !node->sound) return;
  node->sound->setLooping(false);
  if (!params.fadeOut.value_or(false)) {
    node->sound->stop();
    if (!params.keepSound.value_or(false)) deleteNode(node);
    return;
  }
  const double time = params.time.value_or(DEFAULT_FADE_OUT_TIME);
  endFade(node);
  cancelEnding(node);
  node->isStopping = true;
  node->endingRamp = node->sound->seekVolume(tree_, 0.0, time);
  // The timer deletes this very node: another sound of the same file started meanwhile stays.
  std::weak_ptr<SoundNode> weak = node;
  std::weak_ptr<int> alive = life_;
  node->pendingDelete = timer_.startTimer(time + 1.0, [this, weak, alive]() {
    if (alive.expired()) return;
    if (auto n = weak.lock()) deleteNode(n);
  });
}

void VnKAudio::pauseSound(const SoundParams& params) {
  if (!params.soundId) return;
  if (SoundNodePtr node = getSoundNode(*params.soundId); node && node->sound) node->sound->pause();
}

void VnKAudio::resumeSound(const SoundParams& params) {
  if (!params.soundId) return;
  if (SoundNodePtr node = getSoundNode(*params.soundId); node && node->sound) {
    node->sound->play();
    return;
  }
  SoundParams again = params;
  again.soundFile = params.soundId;
  fadeIn(again);
}

void VnKAudio::deleteSound(const std::string& soundId) {
  if (SoundNodePtr node = getSoundNode(soundId)) deleteNode(node);
}

void VnKAudio::endFade(const SoundNodePtr& node) {
  if (node->fade) node->fade->stop();
}

void VnKAudio::cancelEnding(const SoundNodePtr& node) {
  engine::stopAction(node->endingRamp);
  node->endingRamp.reset();
  VNKTimer::cancelTimer(node->pendingDelete);
  node->pendingDelete.reset();
  node->isStopping = false;
}

void VnKAudio::deleteNode(const SoundNodePtr& node) {
  nodes_.remove(node);
  endFade(node);
  if (node->sound) node->sound->stop();
  node->sound.reset();
  node->soundId.clear();
}

SoundNodePtr VnKAudio::getSoundNode(const std::string& soundId) const {
  SoundNodePtr found;
  nodes_.iterate([&](int, SoundNodePtr& n) {
    if (n->soundId != soundId) return true;
    found = n;
    return false;
  });
  return found;
}

bool VnKAudio::isPlaying(const SoundParams& params) const {
  if (!params.soundId) return false;
  SoundNodePtr node = getSoundNode(*params.soundId);
  return node && node->sound && (node->sound->isPlaying() || node->sound->isLooping());
}

void VnKAudio::preloadMusic(const std::string& soundFile) {
  if (!system_) return;
  auto sound = system_->loadSound(pathOf(soundFile));
  if (!sound || !sound->isLoaded()) {
    log_.error(kTag, "cannot preload " + soundFile + (sound ? ": " + sound->error() : std::string()));
    return;
  }
  auto node = std::make_shared<SoundNode>();
  node->soundId = soundFile;
  node->sound = sound;
  node->channelType = CHANNEL_MUSIC;
  node->isCached = true;
  node->isPlayed = false;
  nodes_.add(node);
}

void VnKAudio::freeMemory() {
  std::vector<SoundNodePtr> keep;
  nodes_.iterate([&](int, SoundNodePtr& n) {
    if (n->isCached || (n->sound && n->sound->isPlaying())) keep.push_back(n);
  });
  nodes_.clear();
  nodes_.loadFromTable(keep);
}

void VnKAudio::pruneFinishedEffects() {
  std::vector<SoundNodePtr> keep;
  bool dropped = false;
  nodes_.iterate([&](int, SoundNodePtr& n) {
    const bool finished = n->channelType != CHANNEL_MUSIC && n->channelType != CHANNEL_AMBIENT && !n->isCached &&
                          (!n->sound || (!n->sound->isPlaying() && !n->sound->isPaused()));
    if (finished) dropped = true;
    else keep.push_back(n);
  });
  if (!dropped) return;
  nodes_.clear();
  nodes_.loadFromTable(keep);
}

std::shared_ptr<engine::Sound> VnKAudio::fadeOut(const SoundParams& params) {
  if (!params.soundId) return nullptr;
  SoundNodePtr node = getSoundNode(*params.soundId);
  if (!node || !node->sound) return nullptr;
  endFade(node);
  engine::stopAction(node->endingRamp);
  node->endingRamp = node->sound->seekVolume(tree_, 0.0, params.time.value_or(DEFAULT_FADE_IN_TIME));
  return node->sound;
}

void VnKAudio::setVolume(const SoundParams& params) {
  if (!params.soundId || !params.volume) return;
  SoundNodePtr node = getSoundNode(*params.soundId);
  if (!node) return;
  node->baseVolume = *params.volume;
  endFade(node);
  if (node->sound) node->sound->setVolume(*params.volume * masterOf(node->channelType));
}

void VnKAudio::changeVolume(const SoundParams& params) {
  if (!params.soundId || !params.newVolume) return;
  SoundNodePtr node = getSoundNode(*params.soundId);
  if (!node) return;
  node->baseVolume = *params.newVolume;
  endFade(node);
  if (node->sound) node->sound->seekVolume(tree_, *params.newVolume * masterOf(node->channelType), params.time.value_or(5.0));
}

void VnKAudio::status(int /*loopCount*/) {}

// --- Master volumes --------------------------------------------------------------------------

void VnKAudio::setMasterMusicVolume(double val) {
  musicMaster_ = val;
  if (profile_.isAndroid()) {
    android_.updateMusicVolume(0, val, val);
    return;
  }
  nodes_.iterate([&](int, SoundNodePtr& n) {
    if (n->channelType == CHANNEL_MUSIC) relevel(n, val);
  });
}

void VnKAudio::setMasterAmbientVolume(double val) {
  ambientMaster_ = val;
  if (profile_.isAndroid()) {
    android_.updateMusicVolume(1, val, val);
    return;
  }
  nodes_.iterate([&](int, SoundNodePtr& n) {
    if (n->channelType == CHANNEL_AMBIENT) relevel(n, val);
  });
}

void VnKAudio::relevel(const SoundNodePtr& node, double master) {
  if (!node->sound || (node->isCached && !node->isPlayed)) return;
  // A sound on its way out keeps sinking; one still fading in rises to the new level from its
  // share of it.
  if (node->isStopping) return;
  if (node->fade && node->fade->isRunning()) {
    node->fade->setLevel(node->baseVolume * master);
    return;
  }
  node->sound->setVolume(node->baseVolume * master);
}

// --- Android back end ------------------------------------------------------------------------

std::optional<int> VnKAudio::loadSoundForAndroid(const std::string& soundFile) {
  if (!profile_.isAndroid()) return std::nullopt;
  const int id = android_.loadSound(std::string(SOUND_DIR) + "/" + soundFile, true);
  if (id == 0) {
    log_.error(kTag, "cannot load " + soundFile);
    return std::nullopt;
  }
  return id;
}

std::optional<int> VnKAudio::playSoundForAndroid(std::optional<int> soundId, int loopCount, double volume) {
  if (!profile_.isAndroid() || !sfxOn_ || !soundId) return std::nullopt;
  const int stream = android_.playSound(*soundId, loopCount, sfxMaster_ * volume);
  if (stream == 0) return std::nullopt;
  return stream;
}

void VnKAudio::stopSoundForAndroid(int streamId) { android_.stopSound(streamId); }

void VnKAudio::playMusicForAndroid(int channel, const std::string& soundFile, bool loop, const SoundParams& params) {
  if (!musicOn_) return;
  const bool fading = params.fadeIn.value_or(false);
  if (android_.isMusicPlayerExist(soundFile)) {
    // A fade starts from silence, set before the player is heard again.
    if (fading) android_.setMusicVolume(soundFile, 0.0, 0.0);
    android_.playMusic(soundFile);
  } else {
    const bool ambient = channel == CHANNEL_AMBIENT;
    const double v = fading ? 0.0 : ambient ? ambientMaster_ : maxMusicVolume_ * musicMaster_;
    android_.loadMusic(ambient ? 1 : 0, soundFile, loop, v, v);
  }
  if (fading) fadeInStep(channel, soundFile, 0.0, params.time.value_or(2.0) * 0.1, newFadeGeneration(soundFile));
}

void VnKAudio::stopMusicForAndroid(int channel, const std::string& soundFile, const SoundParams& params) {
  const int generation = newFadeGeneration(soundFile);
  if (params.fadeOut.value_or(false)) {
    fadeOutStep(channel, soundFile, androidFadeLevel(channel), params.time.value_or(2.0) * 0.1, generation);
  } else {
    android_.stopMusic(soundFile);
  }
}

void VnKAudio::pauseMusicForAndroid(const std::string& soundFile) { android_.pauseMusic(soundFile); }

void VnKAudio::removeMusicForAndroid(const std::string& soundFile) {
  newFadeGeneration(soundFile);
  android_.unloadMusic(soundFile);
}

void VnKAudio::pauseAllMusicsForAndroid() { android_.pauseAllMusics(); }

void VnKAudio::resumeAllMusicsForAndroid() {
  if (musicOn_) android_.resumeAllMusics();
}

bool VnKAudio::isMusicPlayingForAndroid(const std::string& soundFile) { return android_.isMusicPlaying(soundFile); }

bool VnKAudio::isMusicLoopingForAndroid(const std::string& soundFile) { return android_.isMusicLooping(soundFile); }

void VnKAudio::setMusicVolumeForAndroid(const std::string& soundFile, double volume) {
  android_.setMusicVolume(soundFile, volume * musicMaster_, volume * musicMaster_);
}

void VnKAudio::fadeInMusicForAndroid(int channel, const std::string& soundFile, double val, double delay) {
  fadeInStep(channel, soundFile, val, delay, newFadeGeneration(soundFile));
}

void VnKAudio::fadeOutMusicForAndroid(const std::string& soundFile, double val, double delay) {
  fadeOutStep(CHANNEL_MUSIC, soundFile, val, delay, newFadeGeneration(soundFile));
}

void VnKAudio::setAndroidChannelVolume(int channel, const std::string& soundFile, double value) {
  const double v = value * (channel == CHANNEL_AMBIENT ? ambientMaster_ : musicMaster_);
  android_.setMusicVolume(soundFile, v, v);
}

// The fade runs over the level before the master, and each step applies the master once, so a
// fade ends exactly where a player loaded without a fade plays.
double VnKAudio::androidFadeLevel(int channel) const { return channel == CHANNEL_AMBIENT ? 1.0 : maxMusicVolume_; }

int VnKAudio::newFadeGeneration(const std::string& soundFile) { return ++fadeGenerations_[soundFile]; }

void VnKAudio::fadeInStep(int channel, const std::string& soundFile, double val, double delay, int generation) {
  if (fadeGenerations_[soundFile] != generation) return;
  const double target = androidFadeLevel(channel);
  if (val >= target - kFadeEpsilon) return;
  // Steps of 0.1 never overshoot the target, whatever the rounding of their sum.
  val = val + 0.1 >= target - kFadeEpsilon ? target : val + 0.1;
  setAndroidChannelVolume(channel, soundFile, val);
  if (val >= target) return;
  std::weak_ptr<int> alive = life_;
  timer_.startTimer(delay, [this, alive, channel, soundFile, val, delay, generation]() {
    if (!alive.expired()) fadeInStep(channel, soundFile, val, delay, generation);
  });
}

void VnKAudio::fadeOutStep(int channel, const std::string& soundFile, double val, double delay, int generation) {
  if (fadeGenerations_[soundFile] != generation) return;
  val -= 0.1;
  if (val <= kFadeEpsilon) {
    android_.stopMusic(soundFile);
    return;
  }
  setAndroidChannelVolume(channel, soundFile, val);
  std::weak_ptr<int> alive = life_;
  timer_.startTimer(delay, [this, alive, channel, soundFile, val, delay, generation]() {
    if (!alive.expired()) fadeOutStep(channel, soundFile, val, delay, generation);
  });
}

}  // namespace vnk
