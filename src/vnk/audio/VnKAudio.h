#pragma once
// The sound facade: the one entry point for effects and music. Off Android it drives the
// engine's sound system and tracks the sounds it started as nodes, found again by file name;
// on Android it drives the native audio component. Over both it keeps a master volume and an
// on/off switch per channel. Volume ramps are engine actions and fades are timers, so an engine
// pause freezes them while the sounds themselves play on.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "vnk/VNK.h"
#include "vnk/audio/SoundNode.h"
#include "vnk/audio/SoundParams.h"
#include "vnk/audio/VNKKESHAudioAndroid.h"
#include "vnk/list/VNKList.h"
#include "vnk/timer/VNKTimer.h"

namespace engine {
class ActionTree;
class AudioSystem;
class Log;
class Sound;
}  // namespace engine

namespace vnk {

class VnKAudio {
public:
  // Folder of the sound files, under the resource folder.
  static constexpr const char* SOUND_DIR = "audio";
  // Default fade durations in seconds.
  static constexpr double DEFAULT_FADE_IN_TIME = 5;
  static constexpr double DEFAULT_FADE_OUT_TIME = 5;
  // Channels.
  static constexpr int CHANNEL_SFX = 1;
  static constexpr int CHANNEL_MUSIC = 2;
  static constexpr int CHANNEL_AMBIENT = 3;
  // Kept for the maker's callers; nothing reads it.
  static constexpr int NO_SPARE_CHANNEL = -1;

  // A facade over the engine's sound system and the native Android component. Ramps join the
  // tree's current root; fades and delayed deletions are timers; files are read from
  // resourceRoot/SOUND_DIR (the working folder when resourceRoot is empty).
  VnKAudio(const VNK& profile, std::shared_ptr<engine::AudioSystem> system, engine::ActionTree& tree,
           VNKTimer& timer, VNKKESHAudioAndroid& android, const engine::Log& log,
           std::filesystem::path resourceRoot = {});
  VnKAudio(const VnKAudio&) = delete;
  VnKAudio& operator=(const VnKAudio&) = delete;

  // Starts the back end of the platform: the native component on Android, else the engine's
  // sound system at volume 1; then sets the started flag. On the OS brand "Linux" it does
  // nothing, and sound still plays there because the engine's system starts at the first load.
  void init();
  // Whether init has run.
  bool isStarted() const { return started_; }

  // --- Engine back end -----------------------------------------------------------------------

  // Plays soundFile on its channel (effects when absent) at volume (1 when absent, at most 1,
  // 1 when fadeIn is set) times the channel's master, looping when asked; with checkCache a
  // tracked sound of that file is reused. Answers the sound, or none when the channel is off or
  // the file cannot be loaded. The volume is set before the sound becomes audible.
  std::shared_ptr<engine::Sound> play(const SoundParams& params);
  // Plays soundFile starting silent and ramps it over time seconds (DEFAULT_FADE_IN_TIME) to
  // volume (1 when absent) times the channel's master, the master as it is at each step.
  // Answers the sound, or none.
  std::shared_ptr<engine::Sound> fadeIn(const SoundParams& params);
  // Stops the sound tracked under soundId: at once (deleting its node unless keepSound), or
  // with fadeOut by ramping to 0 over time seconds and deleting the node 1 s after the fade.
  void stopSound(const SoundParams& params);
  // Pauses the sound tracked under soundId; nothing without one.
  void pauseSound(const SoundParams& params);
  // Plays the sound tracked under soundId again; without one, fades soundId in anew.
  void resumeSound(const SoundParams& params);
  // Removes the first node of soundId, stopping its sound; nothing without one.
  void deleteSound(const std::string& soundId);
  // The first node of soundId, or none.
  SoundNodePtr getSoundNode(const std::string& soundId) const;
  // Whether the sound tracked under soundId plays or loops; false without one.
  bool isPlaying(const SoundParams& params) const;
  // Loads a music file without playing it and tracks it as a preloaded music node.
  void preloadMusic(const std::string& soundFile);
  // Removes every node that is not preloaded and whose sound does not play.
  void freeMemory();
  // Ramps the sound tracked under soundId to 0 over time seconds (DEFAULT_FADE_IN_TIME) and
  // answers it; none without one.
  std::shared_ptr<engine::Sound> fadeOut(const SoundParams& params);
  // Sets the base volume of the node of soundId and its sound's volume (times the master).
  void setVolume(const SoundParams& params);
  // Sets the base volume of the node of soundId to newVolume and ramps its sound there (times
  // the master) over time seconds (5 when absent).
  void changeVolume(const SoundParams& params);
  // Does nothing; kept for the maker's callers.
  void status(int loopCount);
  // The tracked nodes, in the order they were added.
  const VNKList<SoundNodePtr>& nodes() const { return nodes_; }

  // --- Switches and master volumes -----------------------------------------------------------

  // Switch a channel on or off; an off channel refuses new plays, sounds already playing go on.
  void enableSFX(bool enable) { sfxOn_ = enable; }
  void enableMusic(bool enable) { musicOn_ = enable; }
  void enableAmbient(bool enable) { ambientOn_ = enable; }
  // The switches.
  bool isSFXConfigured() const { return sfxOn_; }
  bool isMusicConfigured() const { return musicOn_; }
  bool isAmbientConfigured() const { return ambientOn_; }
  // The maximum music volume, a factor of the Android music volume.
  void setMaxMusicVolume(double val) { maxMusicVolume_ = val; }
  double getMaxMusicVolume() const { return maxMusicVolume_; }
  // The effects master; it applies to later plays only.
  void setMasterSoundVolume(double val) { sfxMaster_ = val; }
  double getMasterSoundVolume() const { return sfxMaster_; }
  // Sets the music master and re-levels the playing music (preloaded sounds never played are
  // skipped; a track still fading in goes on rising to the new level, and one fading out keeps
  // sinking); on Android the native music channel gets it.
  void setMasterMusicVolume(double val);
  double getMasterMusicVolume() const { return musicMaster_; }
  // The same for the ambient channel.
  void setMasterAmbientVolume(double val);
  double getMasterAmbientVolume() const { return ambientMaster_; }

  // --- Android back end ----------------------------------------------------------------------

  // Preloads an effect by its path under the sound folder and answers its id; none off Android.
  std::optional<int> loadSoundForAndroid(const std::string& soundFile);
  // Plays a preloaded effect at the effects master times volume and answers the stream id;
  // none off Android, with the effects off, or without an id.
  std::optional<int> playSoundForAndroid(std::optional<int> soundId, int loopCount, double volume = 1.0);
  // Stops an effect stream.
  void stopSoundForAndroid(int streamId);
  // Plays the music file on the channel (reusing its player, else loading one at the channel's
  // volume); with fadeIn the volume rises in steps of 0.1 every time x 0.1 s (time 2 when absent).
  // Nothing with the music switched off.
  void playMusicForAndroid(int channel, const std::string& soundFile, bool loop, const SoundParams& params);
  // Stops the music file: with fadeOut in steps of 0.1 every time x 0.1 s, else at once.
  void stopMusicForAndroid(int channel, const std::string& soundFile, const SoundParams& params);
  // Pauses, releases, pauses all and resumes all music players.
  void pauseMusicForAndroid(const std::string& soundFile);
  void removeMusicForAndroid(const std::string& soundFile);
  void pauseAllMusicsForAndroid();
  // Resumes every music player when the music is switched on.
  void resumeAllMusicsForAndroid();
  // The native player's state.
  bool isMusicPlayingForAndroid(const std::string& soundFile);
  bool isMusicLoopingForAndroid(const std::string& soundFile);
  // Sets the native volume of the file to volume times the music master.
  void setMusicVolumeForAndroid(const std::string& soundFile, double volume);
  // One step of the Android fade-in from val, the next step delay seconds later.
  void fadeInMusicForAndroid(int channel, const std::string& soundFile, double val, double delay);
  // One step of the Android fade-out from val, the next step delay seconds later.
  void fadeOutMusicForAndroid(const std::string& soundFile, double val, double delay);

private:
  // The master volume of a channel.
  double masterOf(int channel) const;
  // Whether a channel accepts new plays.
  bool isChannelOn(int channel) const;
  // The path of a file in the sound folder.
  std::string pathOf(const std::string& soundFile) const;
  // Plays with the sound's volume set to startVolume (the requested level when none) first.
  std::shared_ptr<engine::Sound> playAt(const SoundParams& params, std::optional<double> startVolume);
  // Drops the nodes of effects that finished, so a long session does not grow the list.
  void pruneFinishedEffects();
  // Removes this node (when still tracked), stops its sound and clears it.
  void deleteNode(const SoundNodePtr& node);
  // Ends the node's fade-in where it is.
  void endFade(const SoundNodePtr& node);
  // Cancels what is ending the node (a fade to silence and the deletion after it).
  void cancelEnding(const SoundNodePtr& node);
  // Sets a tracked sound to its base volume times a new master of its channel.
  void relevel(const SoundNodePtr& node, double master);
  // The native volume of a channel's player: the value times the channel's master.
  void setAndroidChannelVolume(int channel, const std::string& soundFile, double value);
  // The level an Android fade rises to and falls from, before the channel's master.
  double androidFadeLevel(int channel) const;
  void fadeInStep(int channel, const std::string& soundFile, double val, double delay, int generation);
  void fadeOutStep(int channel, const std::string& soundFile, double val, double delay, int generation);
  // A new fade of a file ends any fade of the same file still stepping.
  int newFadeGeneration(const std::string& soundFile);

  const VNK& profile_;
  std::shared_ptr<engine::AudioSystem> system_;
  engine::ActionTree& tree_;
  VNKTimer& timer_;
  VNKKESHAudioAndroid& android_;
  const engine::Log& log_;
  std::filesystem::path resourceRoot_;

  VNKList<SoundNodePtr> nodes_;
  std::map<std::string, int> fadeGenerations_;
  // Timers started by the facade hold a weak link to this and do nothing once it is gone.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  bool sfxOn_ = true;
  bool musicOn_ = true;
  bool ambientOn_ = true;
  double maxMusicVolume_ = 1.0;
  double sfxMaster_ = 1.0;
  double musicMaster_ = 1.0;
  double ambientMaster_ = 1.0;
  bool started_ = false;
};

}  // namespace vnk
