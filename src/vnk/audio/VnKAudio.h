#pragma once
// The sound facade: the one entry point for effects and music. It keeps a master volume and an
// on/off switch per channel and serves the game's operations through the back end of its
// platform: the engine's sound system on iOS and the desktop, the native audio component on
// Android. What only one back end can do is reached through that back end.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "vnk/VNK.h"
#include "vnk/audio/EngineSoundBackend.h"
#include "vnk/audio/NativeSoundBackend.h"
#include "vnk/audio/SoundBackend.h"
#include "vnk/audio/SoundMix.h"
#include "vnk/audio/SoundRequests.h"
#include "vnk/audio/VNKKESHAudioAndroid.h"
#include "vnk/timer/VNKTimer.h"

namespace engine {
class ActionTree;
class AudioSystem;
class Log;
}  // namespace engine

namespace vnk {

class VnKAudio {
public:
  // Folder of the sound files, under the resource folder.
  static constexpr const char* SOUND_DIR = EngineSoundBackend::SOUND_DIR;
  // Default fade durations in seconds.
  static constexpr double DEFAULT_FADE_IN_TIME = EngineSoundBackend::DEFAULT_FADE_IN_TIME;
  static constexpr double DEFAULT_FADE_OUT_TIME = EngineSoundBackend::DEFAULT_FADE_OUT_TIME;
  // Channels.
  static constexpr int CHANNEL_SFX = kChannelSfx;
  static constexpr int CHANNEL_MUSIC = kChannelMusic;
  static constexpr int CHANNEL_AMBIENT = kChannelAmbient;
  // Kept for the maker's callers; nothing reads it.
  static constexpr int NO_SPARE_CHANNEL = -1;

  // The engine back end plays through system, its ramps joining the tree's current root and
  // its files read from resourceRoot/SOUND_DIR (the working folder when empty); the native back
  // end drives android. Fades and delayed deletions are timers.
  VnKAudio(const VNK& profile, std::shared_ptr<engine::AudioSystem> system, engine::ActionTree& tree, VNKTimer& timer,
           VNKKESHAudioAndroid& android, const engine::Log& log, std::filesystem::path resourceRoot = {});
  VnKAudio(const VnKAudio&) = delete;
  VnKAudio& operator=(const VnKAudio&) = delete;

  // Starts the back end of the platform, then sets the started flag. On the OS brand "Linux"
  // it does nothing, and sound still plays there because the engine's system starts at the
  // first load.
  void init();
  // Whether init has run.
  bool isStarted() const { return started_; }

  // --- The game's operations, served by the platform's back end ------------------------------

  // Preloads an effect (native back end) and answers its id; none on the engine back end.
  std::optional<int> loadEffect(const std::string& soundFile) { return backend().loadEffect(soundFile); }
  void playEffect(const EffectRequest& request) { backend().playEffect(request); }
  // Keeps an effect loaded from now on where effects play by file (the engine back end).
  void keepEffectLoaded(const std::string& soundFile) { backend().keepEffectLoaded(soundFile); }
  void playMusic(const MusicRequest& request) { backend().playMusic(request); }
  // Has a track that will play soon read ahead on a worker where that helps (the engine back
  // end, with the music on).
  void readAheadMusic(const std::string& file) { backend().readAheadMusic(file); }
  void stopMusic(const MusicStopRequest& request) { backend().stopMusic(request); }
  void pauseMusic(const std::string& file) { backend().pauseMusic(file); }
  void resumeMusic(const MusicRequest& request) { backend().resumeMusic(request); }

  // The back end of the platform, and each back end for what only it can do.
  SoundBackend& backend();
  EngineSoundBackend& engineSounds() { return engine_; }
  const EngineSoundBackend& engineSounds() const { return engine_; }
  NativeSoundBackend& nativeSounds() { return native_; }

  // Plays a preloaded effect through the native component, repeated loopCount times after its
  // first play, at the effects master times volume, and answers its stream id; none off Android
  // or with the effects switched off.
  std::optional<int> playSoundForAndroid(int soundId, int loopCount, double volume = 1.0);

  // Does nothing; kept for the maker's callers.
  void status(int loopCount);

  // --- Switches and master volumes -----------------------------------------------------------

  // Switch a channel on or off; an off channel refuses new plays, sounds already playing go on.
  void enableSFX(bool enable) { mix_.sfxOn = enable; }
  void enableMusic(bool enable) { mix_.musicOn = enable; }
  void enableAmbient(bool enable) { mix_.ambientOn = enable; }
  // The switches.
  bool isSFXConfigured() const { return mix_.sfxOn; }
  bool isMusicConfigured() const { return mix_.musicOn; }
  bool isAmbientConfigured() const { return mix_.ambientOn; }
  // The maximum music volume, a factor of the native music volume.
  void setMaxMusicVolume(double val) { mix_.maxMusicVolume = val; }
  double getMaxMusicVolume() const { return mix_.maxMusicVolume; }
  // The effects master; it applies to later plays only.
  void setMasterSoundVolume(double val) { mix_.sfxMaster = val; }
  double getMasterSoundVolume() const { return mix_.sfxMaster; }
  // Sets the music master and re-levels the playing music through the back end (preloaded
  // sounds never played are skipped; a track still fading in goes on rising to the new level,
  // and one fading out keeps sinking; natively the music channel gets it).
  void setMasterMusicVolume(double val);
  double getMasterMusicVolume() const { return mix_.musicMaster; }
  // The same for the ambient channel.
  void setMasterAmbientVolume(double val);
  double getMasterAmbientVolume() const { return mix_.ambientMaster; }

private:
  const VNK& profile_;
  SoundMix mix_;
  EngineSoundBackend engine_;
  NativeSoundBackend native_;
  bool started_ = false;
};

}  // namespace vnk
