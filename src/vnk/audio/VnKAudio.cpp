/*
 * Routes sound operations to one of two back ends, chosen by platform on every call, while the
 * switches and master volumes sit in one mix handed to both.
 */
#include "vnk/audio/VnKAudio.h"

namespace vnk {

// mix_ is declared before the back ends, so it exists when their constructors take it.
VnKAudio::VnKAudio(const VNK& profile, std::shared_ptr<engine::AudioSystem> system, engine::ActionTree& tree,
                   VNKTimer& timer, VNKKESHAudioAndroid& android, const engine::Log& log,
                   std::filesystem::path resourceRoot)
    : profile_(profile),
      engine_(mix_, std::move(system), tree, timer, log, std::move(resourceRoot)),
      native_(mix_, android, timer, log) {}

SoundBackend& VnKAudio::backend() {
  if (profile_.isAndroid()) return native_;
  return engine_;
}

void VnKAudio::init() {
  if (profile_.isChrome()) return;
  backend().start();
  started_ = true;
}

std::optional<int> VnKAudio::playSoundForAndroid(int soundId, int loopCount, double volume) {
  if (!profile_.isAndroid()) return std::nullopt;
  EffectRequest effect;
  effect.preloadedId = soundId;
  effect.volume = volume;
  effect.loopCount = loopCount;
  return native_.playEffectStream(effect);
}

void VnKAudio::status(int /*loopCount*/) {}

void VnKAudio::setMasterMusicVolume(double val) {
  // The mix is updated before the back end is told, so whatever is read from it during the call is
  // already the new master.
  mix_.musicMaster = val;
  backend().masterChanged(kChannelMusic, val);
}

void VnKAudio::setMasterAmbientVolume(double val) {
  mix_.ambientMaster = val;
  backend().masterChanged(kChannelAmbient, val);
}

}  // namespace vnk
