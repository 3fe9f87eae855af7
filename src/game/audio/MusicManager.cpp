/*
 * Rotates the level music around one number, the current track, from which the calls to the game
 * audio are built. init() comes first, then start() moves the number on.
 */
#include "game/audio/MusicManager.h"

namespace game {

void MusicManager::init() {
  // A draw of 0 or 5 makes track 1 the first to play; 1 to 4 lead to tracks 2 to 5.
  trackNumber = static_cast<int>(random_.integer(0, kTrackCount));
  gameAudio_.readAheadMusic(track(nextNumber()));
}

MusicTrack MusicManager::track(int n) const { return {trackName(n), profile_.getMusicFormat()}; }

void MusicManager::start() {
  trackNumber = nextNumber();
  vnk::MusicRequest play;
  play.loop = true;
  play.fadeIn = true;
  play.seconds = kFadeInTime;
  gameAudio_.playMusic(track(trackNumber), play);
  gameAudio_.readAheadMusic(track(nextNumber()));
}

void MusicManager::stop() {
  vnk::MusicStopRequest stop;
  stop.fadeOut = true;
  stop.seconds = kFadeOutTime;
  gameAudio_.stopMusic(track(trackNumber), stop);
}

void MusicManager::pause() { gameAudio_.pauseMusic(track(trackNumber)); }

void MusicManager::resume() {
  vnk::MusicRequest again;
  again.loop = true;
  gameAudio_.resumeMusic(track(trackNumber), again);
}

}  // namespace game
