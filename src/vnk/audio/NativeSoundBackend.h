#pragma once
// The sound back end of Android: the native audio component. Effects are preloaded by path and
// played by id; music plays in one native player per file, on the music or the ambient channel.
// Native fades are timers stepping the player's volume by a tenth.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "vnk/audio/SoundBackend.h"
#include "vnk/audio/SoundMix.h"
#include "vnk/audio/VNKKESHAudioAndroid.h"
#include "vnk/timer/VNKTimer.h"

namespace engine {
class Log;
}

namespace vnk {

class NativeSoundBackend : public SoundBackend {
public:
  // Switches and masters are read from mix.
  NativeSoundBackend(const SoundMix& mix, VNKKESHAudioAndroid& android, VNKTimer& timer, const engine::Log& log);
  NativeSoundBackend(const NativeSoundBackend&) = delete;
  NativeSoundBackend& operator=(const NativeSoundBackend&) = delete;

  // Starts the component with 30 effect streams.
  void start() override;
  // Hands the master to the component's channel (0 music, 1 ambient).
  void masterChanged(int channel, double master) override;
  // Preloads the effect by its path under the sound folder; none when it cannot be loaded.
  std::optional<int> loadEffect(const std::string& soundFile) override;
  // Plays the preloaded id at the effects master times the volume, repeated its loop count;
  // nothing without an id.
  void playEffect(const EffectRequest& request) override;
  // Nothing: effects are preloaded by loadEffect.
  void keepEffectLoaded(const std::string& soundFile) override;
  // Plays the player of the file (reusing it, else loading one at the channel's level); with
  // fadeIn the volume rises in steps of 0.1 every seconds x 0.1 s (seconds 2 when none).
  // Nothing with the music switched off.
  void playMusic(const MusicRequest& request) override;
  // Stops the player: with fadeOut in steps of 0.1 every seconds x 0.1 s, else at once.
  void stopMusic(const MusicStopRequest& request) override;
  // Nothing: a native player reads its own file.
  void readAheadMusic(const std::string& file) override;
  void pauseMusic(const std::string& file) override;
  // Plays the player again without a fade (loading it when it is gone).
  void resumeMusic(const MusicRequest& request) override;

  // Answers the stream id of an effect played as playEffect plays it; none when nothing plays.
  std::optional<int> playEffectStream(const EffectRequest& request);
  // Releases the player of the file.
  void unloadMusic(const std::string& file);
  // Pauses every player; resumes every player when the music is switched on.
  void pauseAllMusic();
  void resumeAllMusic();
  // The player's state.
  bool isMusicPlaying(const std::string& file);
  bool isMusicLooping(const std::string& file);
  // Sets the player's volume to volume times the music master.
  void setMusicVolume(const std::string& file, double volume);
  // One step of a fade-in from val, the next step delay seconds later.
  void fadeInMusic(int channel, const std::string& file, double val, double delay);
  // One step of a fade-out of the music channel from val, the next step delay seconds later.
  void fadeOutMusic(const std::string& file, double val, double delay);

private:
  // The player's volume: the value times the channel's master.
  void setChannelVolume(int channel, const std::string& file, double value);
  // The level a fade rises to and falls from, before the channel's master.
  double fadeLevel(int channel) const;
  void fadeInStep(int channel, const std::string& file, double val, double delay, int generation);
  void fadeOutStep(int channel, const std::string& file, double val, double delay, int generation);
  // A new fade of a file ends any fade of the same file still stepping.
  int newFadeGeneration(const std::string& file);

  const SoundMix& mix_;
  VNKKESHAudioAndroid& android_;
  VNKTimer& timer_;
  const engine::Log& log_;
  std::map<std::string, int> fadeGenerations_;
  // Timers started here hold a weak link to this and do nothing once it is gone.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace vnk
