#pragma once
// The sound system: a mixer back end, a master volume and the channels that sounds play on.
// Every sound, music included, is a chunk on a channel of its own, so two music tracks
// overlap during a fade; the channel count grows when every channel is busy. The system starts
// by itself on the first load, whether or not anything started it before.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Result.h"

namespace engine {

class Log;
class WorkNotes;
class Sound;

class AudioSystem : public std::enable_shared_from_this<AudioSystem> {
public:
  // A system over the given back end; problems are written to the log when one is given, and the
  // sound files read on the main thread are noted in the notes when some are given (both must
  // outlive the system).
  static std::shared_ptr<AudioSystem> create(std::unique_ptr<AudioBackend> backend, const Log* log = nullptr,
                                             WorkNotes* notes = nullptr);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the output; answers whether sound can play. Harmless when repeated. Without a device
  // the system stays silent: sounds load nothing and play nothing.
  bool start();
  // True once the output is open.
  bool isStarted() const { return started_; }
  // Sets the master volume (0 to 1) that multiplies every sound's own volume.
  void setVolume(double volume);
  // The master volume.
  double volume() const { return volume_; }

  // A new sound with the file loaded (check isLoaded for failures).
  std::shared_ptr<Sound> loadSound(const std::string& path);
  // Has the back end read a file that a sound will load soon on a worker, so that the load
  // finds its bytes ready; nothing when the file is loaded already or the system is silent. A
  // read that has not finished when the file is loaded is waited for, and one that failed is
  // done again by the load, which reports what is wrong.
  void readAhead(const std::string& path);

  // Called once per frame with the frame's time: moves a simulated back end on and restarts
  // looping sounds whose channel ran out.
  void update(double dt);

  // The back end (tests inspect the fake one through it).
  AudioBackend& backend() { return *backend_; }
  // The number of mixing channels now.
  int channelCount() const { return backend_->channelCount(); }
  // The number of sounds that play or are paused now.
  int activeCount() const;

private:
  friend class Sound;
  struct ChunkRef;
  // A file's shared chunk and the back end's id of it.
  struct LoadedChunk {
    std::shared_ptr<ChunkRef> ref;
    int id = 0;
  };
  struct ChannelUse {
    const Sound* sound = nullptr;
    std::weak_ptr<Sound> handle;
  };

  AudioSystem(std::unique_ptr<AudioBackend> backend, const Log* log, WorkNotes* notes);
  // The shared chunk of a file, loaded on first use, or the reason it cannot be.
  Result<LoadedChunk> chunkFor(const std::string& path);
  // A channel nobody plays on, growing the channel count when all are busy; -1 when none.
  int claimChannel(const std::shared_ptr<Sound>& sound);
  // True while the channel was last claimed by the sound.
  bool owns(const Sound* sound, int channel) const;
  // Forgets the sound's claim on a channel.
  void release(const Sound* sound, int channel);
  // The volume the mixer gets for a sound volume: times the master, kept within 0 to 1.
  double mixed(double soundVolume) const;
  void warn(const std::string& message) const;

  std::unique_ptr<AudioBackend> backend_;
  const Log* log_;
  WorkNotes* notes_;
  std::unordered_map<std::string, std::weak_ptr<ChunkRef>> chunks_;
  std::vector<ChannelUse> channels_;
  double volume_ = 1.0;
  std::uint64_t frame_ = 1;  // counts update() calls
  bool started_ = false;
  bool triedStart_ = false;
};

}  // namespace engine
