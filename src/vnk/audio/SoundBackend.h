#pragma once
// What the sound facade asks of the back end of its platform: the engine's sound system on
// iOS and the desktop, the native audio component on Android.
#include <optional>
#include <string>

#include "vnk/audio/SoundRequests.h"

namespace vnk {

class SoundBackend {
public:
  virtual ~SoundBackend() = default;

  // Starts the back end's device.
  virtual void start() = 0;
  // The master volume of the music or ambient channel became `master`: re-level what plays.
  virtual void masterChanged(int channel, double master) = 0;

  // Preloads an effect by its name in the sound folder and answers its id (none where effects
  // play by file, or when it cannot be loaded).
  virtual std::optional<int> loadEffect(const std::string& soundFile) = 0;
  // Plays an effect at its volume times the effects master; nothing with the effects off.
  virtual void playEffect(const EffectRequest& request) = 0;
  // Keeps an effect of the sound folder loaded from now on, so that its plays read no file;
  // nothing where effects are preloaded otherwise.
  virtual void keepEffectLoaded(const std::string& soundFile) = 0;

  // Plays a track, fading in when asked; nothing with its channel off.
  virtual void playMusic(const MusicRequest& request) = 0;
  // Has a track that will play soon read ahead, so that its play reads no file; nothing with the
  // music off or where players read their own files.
  virtual void readAheadMusic(const std::string& file) = 0;
  // Stops a track, fading out when asked.
  virtual void stopMusic(const MusicStopRequest& request) = 0;
  // Pauses a track.
  virtual void pauseMusic(const std::string& file) = 0;
  // Plays a paused or stopped track again.
  virtual void resumeMusic(const MusicRequest& request) = 0;
};

}  // namespace vnk
