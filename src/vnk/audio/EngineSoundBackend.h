#pragma once
// The sound back end of iOS and the desktop: the engine's sound system. Every play loads the
// named file of the sound folder into an engine sound, tracked as a node so that it can be found
// again by file name to pause, resume, stop or re-level. Volume ramps are engine actions and the
// deletion after a fade-out is a timer, so an engine pause freezes them while sounds play on.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vnk/audio/SoundBackend.h"
#include "vnk/audio/SoundMix.h"
#include "vnk/audio/SoundNode.h"
#include "vnk/list/VNKList.h"
#include "vnk/timer/VNKTimer.h"

namespace engine {
class ActionTree;
class AudioSystem;
class Log;
class Sound;
}  // namespace engine

namespace vnk {

class EngineSoundBackend : public SoundBackend {
public:
  // Folder of the sound files, under the resource folder.
  static constexpr const char* SOUND_DIR = "audio";
  // Fade durations when a request gives none, in seconds.
  static constexpr double DEFAULT_FADE_IN_TIME = 5;
  static constexpr double DEFAULT_FADE_OUT_TIME = 5;

  // Ramps join the tree's current root; files are read from resourceRoot/SOUND_DIR (the working
  // folder when resourceRoot is empty); switches and masters are read from mix.
  EngineSoundBackend(const SoundMix& mix, std::shared_ptr<engine::AudioSystem> system, engine::ActionTree& tree,
                     VNKTimer& timer, const engine::Log& log, std::filesystem::path resourceRoot);
  EngineSoundBackend(const EngineSoundBackend&) = delete;
  EngineSoundBackend& operator=(const EngineSoundBackend&) = delete;

  // SoundBackend.
  void start() override;
  void masterChanged(int channel, double master) override;
  std::optional<int> loadEffect(const std::string& soundFile) override;
  void playEffect(const EffectRequest& request) override;
  // Loads the effect now and holds it, so that the engine's system keeps its chunk; what cannot
  // be loaded is logged and left to its plays, and without a device nothing is loaded.
  void keepEffectLoaded(const std::string& soundFile) override;
  void playMusic(const MusicRequest& request) override;
  // The engine's system reads the file on a worker.
  void readAheadMusic(const std::string& file) override;
  void stopMusic(const MusicStopRequest& request) override;
  void pauseMusic(const std::string& file) override;
  void resumeMusic(const MusicRequest& request) override;

  // Plays the file on its channel at its volume (at most 1) times the channel's master, looping
  // when asked; with checkCache a tracked sound of that file is reused, and what was ending it
  // is cancelled. Answers the sound, or none when the channel is off or the file cannot be
  // loaded. The volume is set before the sound becomes audible.
  std::shared_ptr<engine::Sound> play(const PlayRequest& request);
  // Plays the file starting silent and ramps it over its seconds (DEFAULT_FADE_IN_TIME) to its
  // volume times the channel's master, the master as it is at each step. Answers the sound.
  std::shared_ptr<engine::Sound> fadeIn(const FadeInRequest& request);
  // Stops the tracked sound: at once (deleting its node unless keepSound), or by ramping to 0
  // over its seconds (DEFAULT_FADE_OUT_TIME) and deleting the node 1 s after the fade.
  void stopSound(const StopRequest& request);
  // Pauses the tracked sound; nothing without one.
  void pauseSound(const std::string& soundId);
  // Plays the sound tracked under soundFile again; without one, fades soundFile in anew.
  void resumeSound(const FadeInRequest& request);
  // Removes the first node of soundId, stopping its sound; nothing without one.
  void deleteSound(const std::string& soundId);
  // The first node of soundId, or none.
  SoundNodePtr getSoundNode(const std::string& soundId) const;
  // Whether the tracked sound plays or loops; false without one.
  bool isPlaying(const std::string& soundId) const;
  // Loads a music file without playing it and tracks it as a preloaded music node.
  void preloadMusic(const std::string& soundFile);
  // Removes every node that is not preloaded and whose sound does not play.
  void freeMemory();
  // When a sound of soundId is tracked: plays soundFile (its volume, its channel) as play does and
  // ramps that new sound to 0 over the seconds (DEFAULT_FADE_IN_TIME when none); answers it.
  // None without a tracked soundId, or when the play answers none.
  std::shared_ptr<engine::Sound> fadeOut(const FadeOutRequest& request);
  // Sets the node's base volume and its sound's volume (times the master).
  void setVolume(const VolumeRequest& request);
  // Sets the node's base volume and ramps its sound there (times the master) over its seconds
  // (5 when none).
  void changeVolume(const VolumeChangeRequest& request);
  // The tracked nodes, in the order they were added.
  const VNKList<SoundNodePtr>& nodes() const { return nodes_; }

private:
  std::string pathOf(const std::string& soundFile) const;
  // Plays with the sound's volume set to startVolume (the requested level when none) first.
  std::shared_ptr<engine::Sound> playAt(const PlayRequest& request, std::optional<double> startVolume);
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

  const SoundMix& mix_;
  std::shared_ptr<engine::AudioSystem> system_;
  engine::ActionTree& tree_;
  VNKTimer& timer_;
  const engine::Log& log_;
  std::filesystem::path resourceRoot_;
  VNKList<SoundNodePtr> nodes_;
  // The effects kept loaded: sounds never played, holding their chunks.
  std::vector<std::shared_ptr<engine::Sound>> keptEffects_;
  // Timers started here hold a weak link to this and do nothing once it is gone.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace vnk
