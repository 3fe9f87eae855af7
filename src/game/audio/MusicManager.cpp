#include "game/audio/MusicManager.h"

namespace game {

void MusicManager::init() { trackNumber = static_cast<int>(random_.integer(0, kTrackCount)); }

MusicTrack MusicManager::track() const { return {trackName(trackNumber), profile_.getMusicFormat()}; }

void MusicManager::start() {
  ++trackNumber;
  if (trackNumber > kTrackCount) trackNumber = 1;
  vnk::MusicRequest play;
  play.loop = true;
  play.fadeIn = true;
  play.seconds = kFadeInTime;
  gameAudio_.playMusic(track(), play);
}

void MusicManager::stop() {
  vnk::MusicStopRequest stop;
  stop.fadeOut = true;
  stop.seconds = kFadeOutTime;
  gameAudio_.stopMusic(track(), stop);
}

void MusicManager::pause() { gameAudio_.pauseMusic(track()); }

void MusicManager::resume() {
  vnk::MusicRequest again;
  again.loop = true;
  gameAudio_.resumeMusic(track(), again);
}

}  // namespace game
