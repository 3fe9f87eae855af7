#include "game/audio/MusicManager.h"

namespace game {

void MusicManager::init() { trackNumber = static_cast<int>(random_.integer(0, kTrackCount)); }

vnk::SoundParams MusicManager::request() const {
  vnk::SoundParams p;
  p.soundFile = trackName(trackNumber);
  p.soundExt = profile_.getMusicFormat();
  p.channelType = vnk::VnKAudio::CHANNEL_MUSIC;
  return p;
}

void MusicManager::start() {
  ++trackNumber;
  if (trackNumber > kTrackCount) trackNumber = 1;
  vnk::SoundParams p = request();
  p.loop = true;
  p.fadeIn = true;
  p.time = kFadeInTime;
  gameAudio_.playMusic(p);
}

void MusicManager::stop() {
  vnk::SoundParams p = request();
  p.fadeOut = true;
  p.time = kFadeOutTime;
  gameAudio_.stopMusic(p);
}

void MusicManager::pause() { gameAudio_.pauseMusic(request()); }

void MusicManager::resume() {
  vnk::SoundParams p = request();
  p.loop = true;
  gameAudio_.resumeMusic(p);
}

}  // namespace game
