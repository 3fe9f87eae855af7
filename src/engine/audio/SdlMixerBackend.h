#pragma once
// The SDL_mixer back end: every sound plays on a channel of its own. WAV and OGG files are
// decoded whole into a chunk when loaded; an MP3 (music) is kept compressed and decoded as it
// plays, on the mixer's thread, by a stream of its own on its channel: loading a track costs a
// file read, and two tracks still overlap during a fade. A track can be read ahead on a worker
// (its bytes read and checked to decode), so that its load costs no read at all; the worker
// touches nothing of the back end and hands over its bytes through a future, and close()
// waits for it.
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Result.h"

struct Mix_Chunk;

namespace engine {

class Mp3Data;
class Mp3Stream;

class SdlMixerBackend : public AudioBackend {
public:
  SdlMixerBackend();
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  Result<> open() override;
  void close() override;
  // Reads an MP3 ahead (other files load as they always do); a read under way for another file
  // is waited for and its bytes dropped.
  void readAhead(const std::string& path) override;
  bool isReadAhead(const std::string& path) const override;
  Result<int> loadChunk(const std::string& path) override;
  void freeChunk(int chunk) override;
  int channelCount() const override;
  void setChannelCount(int count) override;
  bool play(int channel, int chunk, bool loop) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void halt(int channel) override;
  bool isBusy(int channel) const override;
  bool isPaused(int channel) const override;
  void setVolume(int channel, double volume) override;
  // Stops the channels whose stream played to its end, freeing their decoders.
  void advance(double seconds) override;

  // The names of the chunk decoders the mixer has (such as "WAVE", "OGG", "MP3"); open only.
  std::vector<std::string> decoders() const;
  // The mixer's own volume of a channel, 0 to 128 (for checks).
  int mixerVolume(int channel) const;
  // True when the channel plays a stream; the output bytes that stream has played (for checks).
  bool streams(int channel) const;
  long long streamedBytes(int channel) const;

private:
  bool valid(int channel) const { return open_ && channel >= 0 && channel < channels_; }

  // Starts a stream of the data on the channel.
  bool playStream(int channel, const std::shared_ptr<const Mp3Data>& data, bool loop);
  // Forgets the channel's stream, once the mixer no longer runs it.
  void dropStream(int channel);
  // Waits for a read ahead under way and drops what it read.
  void dropReadAhead();

  std::unordered_map<int, Mix_Chunk*> chunks_;
  std::unordered_map<int, std::shared_ptr<const Mp3Data>> streamed_;  // MP3 files, by chunk id
  std::unordered_map<int, std::unique_ptr<Mp3Stream>> streams_;       // by channel
  // The file read ahead and the worker's answer: its bytes, or why they cannot play.
  std::string aheadPath_;
  std::shared_future<Result<std::shared_ptr<const Mp3Data>>> ahead_;
  Mix_Chunk* carrier_ = nullptr;  // looped silence that keeps a streaming channel playing
  int nextChunk_ = 1;
  int channels_ = 0;
  bool open_ = false;
};

}  // namespace engine
