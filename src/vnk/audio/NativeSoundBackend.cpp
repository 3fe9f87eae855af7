/*
 * Turns sound requests into calls on the Android audio component, scaling volumes by the masters
 * of the shared mix. A fade sets its first level at once, then starts a timer for each further
 * step; the steps read the mix anew, so a master changed in mid-fade counts from the next one. A
 * counter per file ties timers to their fade: a new fade, a stop or an unload raises it, and a
 * step carrying an older number ends without touching the player.
 */
#include "vnk/audio/NativeSoundBackend.h"

#include "engine/core/Log.h"
#include "vnk/audio/EngineSoundBackend.h"

namespace vnk {
namespace {

// Native fades step by 0.1; sums of 0.1 are compared with this tolerance.
constexpr double kFadeEpsilon = 1e-9;
constexpr const char* kTag = "VnKAudio";
// The fade time of a native fade request that gives none, in seconds.
constexpr double kDefaultNativeFade = 2.0;

}  // namespace

// Keeps references to all four arguments, so they must outlive this object.
NativeSoundBackend::NativeSoundBackend(const SoundMix& mix, VNKKESHAudioAndroid& android, VNKTimer& timer,
                                       const engine::Log& log)
    : mix_(mix), android_(android), timer_(timer), log_(log) {}

void NativeSoundBackend::start() { android_.init(30); }

void NativeSoundBackend::masterChanged(int channel, double master) {
  android_.updateMusicVolume(channel == kChannelAmbient ? 1 : 0, master, master);
}

std::optional<int> NativeSoundBackend::loadEffect(const std::string& soundFile) {
  const int id = android_.loadSound(std::string(EngineSoundBackend::SOUND_DIR) + "/" + soundFile, true);
  // The component answers 0 for a failed load; callers get none instead, which playEffectStream
  // then refuses to play.
  if (id == 0) {
    log_.error(kTag, "cannot load " + soundFile);
    return std::nullopt;
  }
  return id;
}

void NativeSoundBackend::playEffect(const EffectRequest& request) { playEffectStream(request); }

void NativeSoundBackend::keepEffectLoaded(const std::string&) {}

void NativeSoundBackend::readAheadMusic(const std::string&) {}

std::optional<int> NativeSoundBackend::playEffectStream(const EffectRequest& request) {
  if (!mix_.sfxOn || !request.preloadedId) return std::nullopt;
  // The volume is fixed at the start of the stream: master 0.5 and volume 0.8 play at 0.4.
  const int stream = android_.playSound(*request.preloadedId, request.loopCount, mix_.sfxMaster * request.volume);
  if (stream == 0) return std::nullopt;
  return stream;
}

void NativeSoundBackend::playMusic(const MusicRequest& request) {
  if (!mix_.musicOn) return;
  const std::string& file = request.file;
  if (android_.isMusicPlayerExist(file)) {
    // A fade starts from silence, set before the player is heard again.
    if (request.fadeIn) android_.setMusicVolume(file, 0.0, 0.0);
    android_.playMusic(file);
  } else {
    const bool ambient = request.channel == kChannelAmbient;
    // A new player starts silent when a fade follows, else at full channel level: maxMusicVolume
    // 0.8 and musicMaster 0.5 give 0.4. No playMusic follows loadMusic, so loading has to start
    // the player too.
    const double v = request.fadeIn ? 0.0 : ambient ? mix_.ambientMaster : mix_.maxMusicVolume * mix_.musicMaster;
    android_.loadMusic(ambient ? 1 : 0, file, request.loop, v, v);
  }
  if (request.fadeIn) {
    // Two seconds give a delay of 0.2. The first step runs at once, so a rise to level 1.0 takes
    // ten steps but nine waits, 1.8 s; a lower maxMusicVolume is reached sooner.
    fadeInStep(request.channel, file, 0.0, request.seconds.value_or(kDefaultNativeFade) * 0.1, newFadeGeneration(file));
  }
}

void NativeSoundBackend::resumeMusic(const MusicRequest& request) {
  // Channel and loop stay in the copy, as playMusic needs them when it has to load the player
  // again.
  MusicRequest again = request;
  again.fadeIn = false;
  playMusic(again);
}

void NativeSoundBackend::stopMusic(const MusicStopRequest& request) {
  // Raised before either branch, so that a fade-in under way cannot lift the volume after the
  // stop.
  const int generation = newFadeGeneration(request.file);
  if (request.fadeOut) {
    fadeOutStep(request.channel, request.file, fadeLevel(request.channel),
                request.seconds.value_or(kDefaultNativeFade) * 0.1, generation);
  } else {
    android_.stopMusic(request.file);
  }
}

void NativeSoundBackend::pauseMusic(const std::string& file) { android_.pauseMusic(file); }

void NativeSoundBackend::unloadMusic(const std::string& file) {
  // Ends a running fade first, so its next timer makes no call for a released player.
  newFadeGeneration(file);
  android_.unloadMusic(file);
}

void NativeSoundBackend::pauseAllMusic() { android_.pauseAllMusics(); }

void NativeSoundBackend::resumeAllMusic() {
  if (mix_.musicOn) android_.resumeAllMusics();
}

bool NativeSoundBackend::isMusicPlaying(const std::string& file) { return android_.isMusicPlaying(file); }

bool NativeSoundBackend::isMusicLooping(const std::string& file) { return android_.isMusicLooping(file); }

void NativeSoundBackend::setMusicVolume(const std::string& file, double volume) {
  android_.setMusicVolume(file, volume * mix_.musicMaster, volume * mix_.musicMaster);
}

void NativeSoundBackend::fadeInMusic(int channel, const std::string& file, double val, double delay) {
  fadeInStep(channel, file, val, delay, newFadeGeneration(file));
}

void NativeSoundBackend::fadeOutMusic(const std::string& file, double val, double delay) {
  fadeOutStep(kChannelMusic, file, val, delay, newFadeGeneration(file));
}

void NativeSoundBackend::setChannelVolume(int channel, const std::string& file, double value) {
  const double v = value * (channel == kChannelAmbient ? mix_.ambientMaster : mix_.musicMaster);
  android_.setMusicVolume(file, v, v);
}

// The fade runs over the level before the master, and each step applies the master once, so a
// fade ends exactly where a player loaded without a fade plays.
double NativeSoundBackend::fadeLevel(int channel) const {
  return channel == kChannelAmbient ? 1.0 : mix_.maxMusicVolume;
}

// A file's first fade gets 1, as a new map entry starts at 0. Counting per file lets fades of
// different files run side by side.
int NativeSoundBackend::newFadeGeneration(const std::string& file) { return ++fadeGenerations_[file]; }

void NativeSoundBackend::fadeInStep(int channel, const std::string& file, double val, double delay, int generation) {
  // A fade-in started as 1 and followed by a stop, which makes the count 2, ends here when its
  // timer fires.
  if (fadeGenerations_[file] != generation) return;
  const double target = fadeLevel(channel);
  if (val >= target - kFadeEpsilon) return;
  // Steps of 0.1 never overshoot the target, whatever the rounding of their sum.
  val = val + 0.1 >= target - kFadeEpsilon ? target : val + 0.1;
  setChannelVolume(channel, file, val);
  // No timer follows the last step. With a target of 0.25 the levels are 0.1, 0.2 and 0.25.
  if (val >= target) return;
  std::weak_ptr<int> alive = life_;
  // The values are captured by copy, since the caller's file string may be gone when the timer
  // fires; this is used only after the life check.
  timer_.startTimer(delay, [this, alive, channel, file, val, delay, generation]() {
    if (!alive.expired()) fadeInStep(channel, file, val, delay, generation);
  });
}

void NativeSoundBackend::fadeOutStep(int channel, const std::string& file, double val, double delay, int generation) {
  if (fadeGenerations_[file] != generation) return;
  val -= 0.1;
  // Ten subtractions of 0.1 from 1.0 leave a tiny positive remainder; the tolerance takes it as
  // silence instead of adding one more step. A fade from 0.1 or less stops the player at once.
  if (val <= kFadeEpsilon) {
    android_.stopMusic(file);
    return;
  }
  setChannelVolume(channel, file, val);
  std::weak_ptr<int> alive = life_;
  timer_.startTimer(delay, [this, alive, channel, file, val, delay, generation]() {
    if (!alive.expired()) fadeOutStep(channel, file, val, delay, generation);
  });
}

}  // namespace vnk
