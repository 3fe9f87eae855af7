#pragma once
// The game's own sound table: one operation per effect, and music operations that name a track
// by its base name and hide the platform difference. On Android effects are preloaded by the
// native component and music is a raw resource of the app package; elsewhere files play through
// the sound facade, which applies the channel switches and master volumes.
#include <array>
#include <optional>
#include <string>

#include "vnk/VNK.h"
#include "vnk/audio/SoundParams.h"
#include "vnk/audio/VnKAudio.h"

namespace game {

class GameAudio {
public:
  // The base names of the seven effects, in the order of their operations.
  static constexpr std::array<const char*, 7> kEffectNames = {"hit-button", "spring-pull", "shoot-gift", "hit-gift",
                                                               "level-up",   "gameover",    "gift-impact"};

  // Builds the Android raw-resource root from the edition's package suffix (APP_NAMESPACE).
  GameAudio(vnk::VnKAudio& audio, const vnk::VNK& profile, const std::string& APP_NAMESPACE);

  // "android.resource://com.varnoke." + APP_NAMESPACE + "/raw/".
  const std::string& ANDROID_RES_RAW_PATH() const { return rawPath_; }

  // Android only: preloads the seven effects (base name + ".ogg") and keeps their ids.
  void loadSoundForAndroids();

  // The effects: a button click, the cannon taken hold of, a launch, a filled target, a cleared
  // level, a lost level, and a gift bumping into something.
  void playButtonSound();
  void playSpringPullSound();
  void playShootGiftSound();
  void playHitGiftSound();
  void playLevelUpSound();
  void playGameoverSound();
  void playGiftImpactSound();

  // Plays a music request (soundFile is the base name, soundExt the type), fading in when asked.
  void playMusic(const vnk::SoundParams& request);
  // Stops a music request's track, fading out when asked.
  void stopMusic(const vnk::SoundParams& request);
  // Pauses the request's track.
  void pauseMusic(const vnk::SoundParams& request);
  // Resumes the request's track; off Android a track no longer tracked fades in anew.
  void resumeMusic(const vnk::SoundParams& request);

  // The preloaded Android effect ids; none off Android or before loadSoundForAndroids.
  std::optional<int> hitButton, springPull, shootGift, hitGift, levelUp, gameover, giftImpact;

private:
  void playEffect(const char* baseName, const std::optional<int>& androidId);
  // The file a request names off Android: base name plus type.
  std::string fileOf(const vnk::SoundParams& request) const;
  // The raw-resource address of a request's track on Android.
  std::string rawOf(const vnk::SoundParams& request) const;
  int channelOf(const vnk::SoundParams& request) const;

  vnk::VnKAudio& audio_;
  const vnk::VNK& profile_;
  std::string rawPath_;
};

}  // namespace game
