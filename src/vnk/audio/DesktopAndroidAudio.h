#pragma once
// The native Android audio component as the desktop has it: played through the engine's sound
// system, so that the simulated Android platform sounds here. Effects are loaded by path and played by id,
// each play a stream of its own; music plays in one player per file. A raw-resource address of
// the app package ("android.resource://<package>/raw/<name>") resolves to the packaged OGG file
// "audio/<name>.ogg" of the resource folder.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "vnk/audio/VNKKESHAudioAndroid.h"

namespace engine {
class AudioSystem;
class Log;
class Sound;
}  // namespace engine

namespace vnk {

class DesktopAndroidAudio : public VNKKESHAudioAndroid {
public:
  // Reads files under resourceRoot (the working folder when empty).
  DesktopAndroidAudio(std::shared_ptr<engine::AudioSystem> system, std::filesystem::path resourceRoot,
                      const engine::Log& log);

  // The file a path or raw-resource address stands for.
  std::string resolve(const std::string& file) const;

  void init(int maxStreams) override;
  int loadSound(const std::string& path, bool flag) override;
  // Plays once for a loop count of 0; a negative count loops until stopped, and a positive one
  // (which the game never asks for) plays once.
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

  // The number of effect streams that still play.
  int liveStreams() const;

private:
  struct Player {
    int channel = 0;
    std::shared_ptr<engine::Sound> sound;
  };
  Player* find(const std::string& file);
  // Forgets streams that ended, and stops the oldest ones beyond the stream count.
  void trimStreams();

  std::shared_ptr<engine::AudioSystem> system_;
  std::filesystem::path resourceRoot_;
  const engine::Log& log_;
  int maxStreams_ = 30;
  struct Effect {
    std::string path;
    // Held so the decoded chunk stays while the id lives; never played itself.
    std::shared_ptr<engine::Sound> loaded;
  };
  std::map<int, Effect> effects_;
  std::map<int, std::shared_ptr<engine::Sound>> streams_;
  std::map<std::string, Player> players_;
  int nextId_ = 1;
  int nextStream_ = 1;
};

}  // namespace vnk
