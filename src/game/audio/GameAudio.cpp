/*
 * Translates the game's effects and tracks into requests to the sound facade, filling in the file
 * that the platform expects. Effects go through playEffect with a base name and an optional
 * preloaded id; music operations go through fileOf, so a track is started, paused and stopped
 * under the same file name.
 */
#include "game/audio/GameAudio.h"

namespace game {

GameAudio::GameAudio(vnk::VnKAudio& audio, const vnk::VNK& profile, const std::string& APP_NAMESPACE)
    : audio_(audio), profile_(profile), rawPath_("android.resource://com.varnoke." + APP_NAMESPACE + "/raw/") {}

void GameAudio::loadSoundForAndroids() {
  // The order must match kEffectNames, as entry i receives the id of name i. The play operations
  // below rely on the same order.
  std::optional<int>* fields[] = {&hitButton, &springPull, &shootGift, &hitGift, &levelUp, &gameover, &giftImpact};
  for (std::size_t i = 0; i < kEffectNames.size(); ++i) {
    *fields[i] = audio_.loadEffect(std::string(kEffectNames[i]) + ".ogg");
  }
}

void GameAudio::keepEffectsLoaded() {
  for (const char* name : kEffectNames) audio_.keepEffectLoaded(std::string(name) + profile_.getSfxFormat());
}

void GameAudio::playEffect(const char* baseName, const std::optional<int>& androidId) {
  vnk::EffectRequest effect;
  // Both the file and the id are handed over; the id is empty unless loadSoundForAndroids has
  // stored one.
  effect.file = std::string(baseName) + profile_.getSfxFormat();
  effect.preloadedId = androidId;
  audio_.playEffect(effect);
}

void GameAudio::playButtonSound() { playEffect(kEffectNames[0], hitButton); }
void GameAudio::playSpringPullSound() { playEffect(kEffectNames[1], springPull); }
void GameAudio::playShootGiftSound() { playEffect(kEffectNames[2], shootGift); }
void GameAudio::playHitGiftSound() { playEffect(kEffectNames[3], hitGift); }
void GameAudio::playLevelUpSound() { playEffect(kEffectNames[4], levelUp); }
void GameAudio::playGameoverSound() { playEffect(kEffectNames[5], gameover); }
void GameAudio::playGiftImpactSound() { playEffect(kEffectNames[6], giftImpact); }

std::string GameAudio::fileOf(const MusicTrack& track) const {
  // A raw resource is addressed without its file type, so track.type plays no part here: "track3"
  // becomes the raw path plus "track3", elsewhere "track3.mp3" when the type is ".mp3".
  if (profile_.isAndroid()) return rawPath_ + track.baseName;
  return track.baseName + (track.type.empty() ? profile_.getMusicFormat() : track.type);
}

void GameAudio::playMusic(const MusicTrack& track, vnk::MusicRequest request) {
  // The request is a copy, and a file set by the caller is overwritten.
  request.file = fileOf(track);
  audio_.playMusic(request);
}

void GameAudio::readAheadMusic(const MusicTrack& track) { audio_.readAheadMusic(fileOf(track)); }

void GameAudio::stopMusic(const MusicTrack& track, vnk::MusicStopRequest request) {
  request.file = fileOf(track);
  audio_.stopMusic(request);
}

void GameAudio::pauseMusic(const MusicTrack& track) { audio_.pauseMusic(fileOf(track)); }

void GameAudio::resumeMusic(const MusicTrack& track, vnk::MusicRequest request) {
  request.file = fileOf(track);
  audio_.resumeMusic(request);
}

}  // namespace game
