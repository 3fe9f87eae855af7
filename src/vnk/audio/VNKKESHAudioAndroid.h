#pragma once
// The maker's native Android audio component as the sound facade calls it. Effects are loaded by
// path and played by id; music plays in one native player per file, on channel 0 (music) or 1
// (ambient). The game reaches it only through the sound facade.
#include <string>

namespace vnk {

class VNKKESHAudioAndroid {
public:
  virtual ~VNKKESHAudioAndroid() = default;

  // Starts the component; called once at start with the number of effect streams (30).
  virtual void init(int maxStreams) = 0;
  // Loads an effect from its path under the sound folder and answers the id playSound takes;
  // 0 when it cannot be loaded. The flag is the maker's and is always true.
  virtual int loadSound(const std::string& path, bool flag) = 0;
  // Plays a loaded effect loopCount extra times at the volume and answers a stream id (0: none).
  virtual int playSound(int soundId, int loopCount, double volume) = 0;
  // Stops one stream of an effect.
  virtual void stopSound(int streamId) = 0;

  // Creates a player for the music file on the channel (0 music, 1 ambient) and starts it.
  virtual void loadMusic(int channel, const std::string& file, bool loop, double left, double right) = 0;
  // Whether a player for the file exists.
  virtual bool isMusicPlayerExist(const std::string& file) = 0;
  // Plays the existing player of the file again.
  virtual void playMusic(const std::string& file) = 0;
  // Pauses the player of the file.
  virtual void pauseMusic(const std::string& file) = 0;
  // Stops the player of the file.
  virtual void stopMusic(const std::string& file) = 0;
  // Releases the player of the file.
  virtual void unloadMusic(const std::string& file) = 0;
  // Sets the volume of the player of the file.
  virtual void setMusicVolume(const std::string& file, double left, double right) = 0;
  // Sets the volume of every player of a channel (0 or 1).
  virtual void updateMusicVolume(int channel, double left, double right) = 0;
  // Pauses every music player.
  virtual void pauseAllMusics() = 0;
  // Resumes every music player.
  virtual void resumeAllMusics() = 0;
  // Whether the player of the file is playing.
  virtual bool isMusicPlaying(const std::string& file) = 0;
  // Whether the player of the file loops.
  virtual bool isMusicLooping(const std::string& file) = 0;
};

}  // namespace vnk
