#pragma once
// The game's own sound table: one operation per effect, and music operations that name a track
// by its base name. On Android effects are preloaded by the native component and music is a raw
// resource of the app package; elsewhere they are files of the sound folder. The sound facade
// plays them through the back end of the platform, applying the switches and master volumes.
#include <array>
#include <optional>
#include <string>

#include "vnk/VNK.h"
#include "vnk/audio/SoundRequests.h"
#include "vnk/audio/VnKAudio.h"

namespace game {

// A track of the music: its base name ("track3") and its file type off Android (".mp3"; the
// profile's music format when empty).
struct MusicTrack {
  std::string baseName;
  std::string type;
};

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
  // Off Android: loads the seven effects and keeps them loaded, so that no play of one reads
  // its file. Harmless when repeated.
  void keepEffectsLoaded();

  // The effects: a button click, the cannon taken hold of, a launch, a filled target, a cleared
  // level, a lost level, and a gift bumping into something.
  void playButtonSound();
  void playSpringPullSound();
  void playShootGiftSound();
  void playHitGiftSound();
  void playLevelUpSound();
  void playGameoverSound();
  void playGiftImpactSound();

  // Plays the track as the request asks (its file is the track's), fading in when asked.
  void playMusic(const MusicTrack& track, vnk::MusicRequest request);
  // Has the track read ahead, so that playing it soon reads no file.
  void readAheadMusic(const MusicTrack& track);
  // Stops the track, fading out when the request asks.
  void stopMusic(const MusicTrack& track, vnk::MusicStopRequest request);
  // Pauses the track.
  void pauseMusic(const MusicTrack& track);
  // Resumes the track; off Android a track no longer tracked fades in anew.
  void resumeMusic(const MusicTrack& track, vnk::MusicRequest request);

  // The preloaded Android effect ids; none off Android or before loadSoundForAndroids.
  std::optional<int> hitButton, springPull, shootGift, hitGift, levelUp, gameover, giftImpact;

private:
  void playEffect(const char* baseName, const std::optional<int>& androidId);
  // The file of a track: its raw-resource address on Android, else base name plus type.
  std::string fileOf(const MusicTrack& track) const;

  vnk::VnKAudio& audio_;
  const vnk::VNK& profile_;
  std::string rawPath_;
};

}  // namespace game
