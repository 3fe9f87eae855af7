#pragma once
// The SDL_mixer back end: every sound is a decoded chunk on a channel of its own.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
  SdlMixerBackend() = default;
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  Result<> open() override;
  void close() override;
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

  // The names of the chunk decoders the mixer has (such as "WAVE", "OGG", "MP3"); open only.
  std::vector<std::string> decoders() const;
  // The mixer's own volume of a channel, 0 to 128 (for checks).
  int mixerVolume(int channel) const;

private:
  bool valid(int channel) const { return open_ && channel >= 0 && channel < channels_; }

  std::unordered_map<int, Mix_Chunk*> chunks_;
  int nextChunk_ = 1;
  int channels_ = 0;
  bool open_ = false;
};

}  // namespace engine
