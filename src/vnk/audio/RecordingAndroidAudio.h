#pragma once
// A native Android audio component that plays nothing: it records every call the facade makes
// and keeps a simulated player state, so tests can check what the facade asked for.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "vnk/audio/VNKKESHAudioAndroid.h"

namespace vnk {

class RecordingAndroidAudio : public VNKKESHAudioAndroid {
public:
  // One call as the facade made it; fields the operation does not take stay at their defaults.
  struct Call {
    std::string op;    // the operation's name, for instance "setMusicVolume"
    std::string file;  // music file or effect path
    int number = 0;    // channel, effect id, stream id or stream count
    bool flag = false;
    double left = 0;  // volume
    double right = 0;
    int loopCount = 0;  // playSound only
  };
  // A simulated music player.
  struct Player {
    int channel = 0;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    double volume = 0;
  };

  // Makes loadSound of a path answer 0, as a missing file would.
  void failLoad(const std::string& path) { failing_.insert(path); }
  // Every call so far, in order.
  const std::vector<Call>& calls() const { return calls_; }
  // The calls of one operation.
  std::vector<Call> callsOf(const std::string& op) const;
  // Forgets the recorded calls (the simulated state stays).
  void clearCalls() { calls_.clear(); }
  // The player of a file; none when it does not exist.
  const Player* player(const std::string& file) const;

  void init(int maxStreams) override;
  int loadSound(const std::string& path, bool flag) override;
  int playSound(int soundId, int loopCount, double volume) override;
  void stopSound(int streamId) override;
  void loadMusic(int channel, const std::string& file, bool loop, double left, double right) override;
  bool isMusicPlayerExist(const std::string& file) override;
  void playMusic(const std::string& file) override;
  void pauseMusic(const std::string& file) override;
  void stopMusic(const std::string& file) override;
  void unloadMusic(const std::string& file) override;
  void setMusicVolume(const std::string& file, double left, double right) override;
  void updateMusicVolume(int channel, double left, double right) override;
  void pauseAllMusics() override;
  void resumeAllMusics() override;
  bool isMusicPlaying(const std::string& file) override;
  bool isMusicLooping(const std::string& file) override;

private:
  void record(const std::string& op, const std::string& file = {}, int number = 0, bool flag = false, double left = 0,
              double right = 0, int loopCount = 0);

  std::vector<Call> calls_;
  std::set<std::string> failing_;
  std::map<std::string, int> soundIds_;
  std::map<std::string, Player> players_;
  int nextSoundId_ = 1;
  int nextStream_ = 1;
};

}  // namespace vnk
