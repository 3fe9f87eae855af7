#pragma once
// One sound: a file loaded as a chunk and played on a channel of its own. Its volume is an
// attribute that tweens can drive, and a timed volume ramp is an action of the action tree, so a
// pause (a root swap) freezes it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/action/Attribute.h"
#include "engine/action/Ease.h"
#include "engine/core/Result.h"

namespace engine {

class ActionTree;
class AudioSystem;
class Tween;

class Sound : public AttributeTarget, public std::enable_shared_from_this<Sound> {
public:
  // A sound of the given system with nothing loaded.
  static std::shared_ptr<Sound> create(const std::shared_ptr<AudioSystem>& system);
  ~Sound() override;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Loads a WAV, OGG or MP3 file (stopping what played before); when the file cannot be loaded,
  // answers the reason, logs it and keeps it.
  Result<> load(const std::string& path);
  // True when a file is loaded.
  bool isLoaded() const { return chunk_ != nullptr; }
  // The path last loaded.
  const std::string& path() const { return path_; }
  // Why the last load failed, empty when it did not.
  const std::string& error() const { return error_; }

  // Plays from the start, or resumes when paused; nothing while already playing.
  void play();
  // Pauses; play() resumes from the same place.
  void pause();
  // Stops; the next play() starts from the beginning.
  void stop();
  // True while the sound plays (not paused, not finished).
  bool isPlaying() const;
  // True while the sound is paused.
  bool isPaused() const;
  // Sets whether the sound starts again when it ends. Turned on in the frame the sound started
  // (as callers do right after play) it applies to that run at once; turned on later while the
  // sound plays, the sound starts again when the run ends. Turned off, the run under way keeps
  // its setting and the next play has none.
  void setLooping(bool looping);
  // True when the sound loops.
  bool isLooping() const { return looping_; }

  // Sets the sound's own volume, kept within 0 and 1; the mixer gets it times the master.
  void setVolume(double volume);
  // The sound's own volume.
  double volume() const { return volume_; }
  // Ramps the volume to a target over seconds with an action under the tree's current root,
  // replacing a ramp that still runs; answers a weak handle to it.
  std::weak_ptr<Tween> seekVolume(ActionTree& tree, double target, double seconds, EaseType ease = EaseType::Linear);

  // AttributeTarget: AttrVolume is the sound's volume.
  double getAttr(int attr) const override;
  void setAttr(int attr, double value) override;

private:
  friend class AudioSystem;
  explicit Sound(std::weak_ptr<AudioSystem> system) : system_(std::move(system)) {}
  void applyVolume();
  // Starts the chunk on a fresh channel from its beginning.
  void start(AudioSystem& system);

  std::weak_ptr<AudioSystem> system_;
  std::shared_ptr<void> chunk_;
  int chunkId_ = 0;
  std::string path_;
  std::string error_;
  int channel_ = -1;
  std::uint64_t startFrame_ = 0;  // the system's frame in which the sound last started
  double volume_ = 1.0;
  bool looping_ = false;
  std::weak_ptr<Tween> ramp_;
};

}  // namespace engine
