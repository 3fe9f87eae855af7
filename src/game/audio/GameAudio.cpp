#include "game/audio/GameAudio.h"

namespace game {

GameAudio::GameAudio(vnk::VnKAudio& audio, const vnk::VNK& profile, const std::string& APP_NAMESPACE)
    : audio_(audio), profile_(profile), rawPath_("android.resource://com.varnoke." + APP_NAMESPACE + "/raw/") {}

void GameAudio::loadSoundForAndroids() {
  std::optional<int>* fields[] = {&hitButton, &springPull, &shootGift, &hitGift, &levelUp, &gameover, &giftImpact};
  for (std::size_t i = 0; i < kEffectNames.size(); ++i) {
    *fields[i] = audio_.loadSoundForAndroid(std::string(kEffectNames[i]) + ".ogg");
  }
}

void GameAudio::playEffect(const char* baseName, const std::optional<int>& androidId) {
  if (profile_.isAndroid()) {
    audio_.playSoundForAndroid(androidId, 0);
    return;
  }
  vnk::SoundParams p;
  p.soundFile = std::string(baseName) + profile_.getSfxFormat();
  audio_.play(p);
}

void GameAudio::playButtonSound() { playEffect(kEffectNames[0], hitButton); }
void GameAudio::playSpringPullSound() { playEffect(kEffectNames[1], springPull); }
void GameAudio::playShootGiftSound() { playEffect(kEffectNames[2], shootGift); }
void GameAudio::playHitGiftSound() { playEffect(kEffectNames[3], hitGift); }
void GameAudio::playLevelUpSound() { playEffect(kEffectNames[4], levelUp); }
void GameAudio::playGameoverSound() { playEffect(kEffectNames[5], gameover); }
void GameAudio::playGiftImpactSound() { playEffect(kEffectNames[6], giftImpact); }

std::string GameAudio::fileOf(const vnk::SoundParams& request) const {
  return request.soundFile.value_or("") + request.soundExt.value_or(profile_.getMusicFormat());
}

std::string GameAudio::rawOf(const vnk::SoundParams& request) const { return rawPath_ + request.soundFile.value_or(""); }

int GameAudio::channelOf(const vnk::SoundParams& request) const {
  return request.channelType.value_or(vnk::VnKAudio::CHANNEL_MUSIC);
}

void GameAudio::playMusic(const vnk::SoundParams& request) {
  if (profile_.isAndroid()) {
    audio_.playMusicForAndroid(channelOf(request), rawOf(request), request.loop.value_or(false), request);
    return;
  }
  vnk::SoundParams p = request;
  p.soundFile = fileOf(request);
  if (request.fadeIn.value_or(false)) audio_.fadeIn(p);
  else audio_.play(p);
}

void GameAudio::stopMusic(const vnk::SoundParams& request) {
  if (profile_.isAndroid()) {
    audio_.stopMusicForAndroid(channelOf(request), rawOf(request), request);
    return;
  }
  vnk::SoundParams p = request;
  p.soundId = fileOf(request);
  audio_.stopSound(p);
}

void GameAudio::pauseMusic(const vnk::SoundParams& request) {
  if (profile_.isAndroid()) {
    audio_.pauseMusicForAndroid(rawOf(request));
    return;
  }
  vnk::SoundParams p = request;
  p.soundId = fileOf(request);
  audio_.pauseSound(p);
}

void GameAudio::resumeMusic(const vnk::SoundParams& request) {
  if (profile_.isAndroid()) {
    audio_.playMusicForAndroid(channelOf(request), rawOf(request), request.loop.value_or(false), {});
    return;
  }
  vnk::SoundParams p = request;
  p.soundId = fileOf(request);
  audio_.resumeSound(p);
}

}  // namespace game
