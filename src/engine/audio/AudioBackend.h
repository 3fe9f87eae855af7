#pragma once
// What the sound system needs of a mixer: loaded chunks played on numbered channels. Two back
// ends exist: the SDL_mixer one and a fake with simulated play state for tests.
#include <string>

#include "engine/core/Result.h"

namespace engine {

class AudioBackend {
public:
  virtual ~AudioBackend() = default;

  // Opens the output, or answers why it cannot.
  virtual Result<> open() = 0;
  // Closes the output and frees every chunk.
  virtual void close() = 0;

  // Loads a WAV, OGG or MP3 file as a chunk (decoded now, or as it plays); answers its id (above
  // 0), or the reason it cannot be played. A file read ahead is taken as it was read, when that
  // read succeeded; otherwise it is loaded as any other.
  virtual Result<int> loadChunk(const std::string& path) = 0;
  // Starts reading a file on a worker, so that a later loadChunk of it finds its bytes read. One
  // file is held so at a time: a new one takes the place of the last. A back end that reads
  // nothing ahead ignores it.
  virtual void readAhead(const std::string& /*path*/) {}
  // True when loadChunk(path) would take bytes read ahead that are there already, reading and
  // waiting for nothing.
  virtual bool isReadAhead(const std::string& /*path*/) const { return false; }
  // Frees a chunk; channels playing it stop.
  virtual void freeChunk(int chunk) = 0;

  // The number of mixing channels.
  virtual int channelCount() const = 0;
  // Sets the number of mixing channels (grows or shrinks).
  virtual void setChannelCount(int count) = 0;

  // Starts a chunk on a channel from its beginning, looping without end when asked.
  virtual bool play(int channel, int chunk, bool loop) = 0;
  // Pauses a channel.
  virtual void pause(int channel) = 0;
  // Resumes a paused channel.
  virtual void resume(int channel) = 0;
  // Stops a channel.
  virtual void halt(int channel) = 0;
  // True while a channel plays or is paused.
  virtual bool isBusy(int channel) const = 0;
  // True while a channel is paused.
  virtual bool isPaused(int channel) const = 0;
  // Sets a channel's volume, 0 to 1.
  virtual void setVolume(int channel, double volume) = 0;

  // Moves simulated time on (real back ends play in real time and ignore it).
  virtual void advance(double /*seconds*/) {}
};

}  // namespace engine
