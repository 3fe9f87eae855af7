#pragma once
// A mixer that plays nothing and keeps a simulated play state: chunks have a length in seconds
// and advance() moves every playing channel on, ending those that reach their end.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class FakeAudioBackend : public AudioBackend {
public:
  // Sets the length given to chunks loaded afterwards from a path (others get the default).
  void setLength(const std::string& path, double seconds) { lengths_[path] = seconds; }
  // Sets the length of chunks without a length of their own (1 s at first).
  void setDefaultLength(double seconds) { defaultLength_ = seconds; }
  // Makes loads of a path fail, as a missing or broken file would.
  void failLoad(const std::string& path) { failing_.insert(path); }
  // Makes open() fail, as a machine without an audio device would.
  void failOpen(bool fail) { failOpen_ = fail; }

  Result<> open() override;
  void close() override;
  // A read ahead is recorded and counts as finished at once (a failing path's as failed).
  void readAhead(const std::string& path) override;
  bool isReadAhead(const std::string& path) const override;
  Result<int> loadChunk(const std::string& path) override;
  void freeChunk(int chunk) override;
  int channelCount() const override { return static_cast<int>(channels_.size()); }
  void setChannelCount(int count) override;
  bool play(int channel, int chunk, bool loop) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void halt(int channel) override;
  bool isBusy(int channel) const override;
  bool isPaused(int channel) const override;
  void setVolume(int channel, double volume) override;
  void advance(double seconds) override;

  // True while the output is open.
  bool isOpen() const { return open_; }
  // The volume last set on a channel.
  double volume(int channel) const;
  // The path of the chunk on a channel, empty when it is idle.
  std::string pathOn(int channel) const;
  // Seconds played on a channel since its chunk started.
  double positionOf(int channel) const;
  // True when the channel loops.
  bool loops(int channel) const;
  // Every path loaded, in order.
  const std::vector<std::string>& loads() const { return loads_; }
  // Every path read ahead, in order.
  const std::vector<std::string>& readsAhead() const { return readsAhead_; }
  // The number of chunks loaded and not freed.
  int liveChunks() const { return static_cast<int>(chunks_.size()); }
  // The number of channels that play or are paused.
  int busyChannels() const;

private:
  struct Chunk {
    std::string path;
    double length = 1.0;
  };
  struct Channel {
    int chunk = 0;
    bool busy = false;
    bool paused = false;
    bool loop = false;
    double position = 0.0;
    double volume = 1.0;
  };
  bool valid(int channel) const { return open_ && channel >= 0 && channel < channelCount(); }

  std::unordered_map<std::string, double> lengths_;
  std::unordered_set<std::string> failing_;
  std::unordered_map<int, Chunk> chunks_;
  std::vector<Channel> channels_;
  std::vector<std::string> loads_;
  std::vector<std::string> readsAhead_;
  std::string ahead_;  // the path read ahead and not loaded since
  double defaultLength_ = 1.0;
  int nextChunk_ = 1;
  bool open_ = false;
  bool failOpen_ = false;
};

}  // namespace engine
