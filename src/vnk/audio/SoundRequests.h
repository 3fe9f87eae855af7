#pragma once
// What a sound operation is asked to do: one request type per operation, each holding only the
// fields that operation reads. Durations left empty take the operation's default.
#include <optional>
#include <string>

namespace vnk {

// The facade's channels.
inline constexpr int kChannelSfx = 1;
inline constexpr int kChannelMusic = 2;
inline constexpr int kChannelAmbient = 3;

// Plays a file of the sound folder through the engine's sound system.
struct PlayRequest {
  std::string soundFile{};
  // Before the channel's master volume; at most 1.
  double volume = 1.0;
  int channel = kChannelSfx;
  bool loop = false;
  // Reuse the tracked sound of the same file instead of loading it again.
  bool checkCache = false;
};

// Plays a file starting silent and ramps it to its volume. Also what resuming a sound that is no
// longer tracked does, with soundFile naming it.
struct FadeInRequest {
  std::string soundFile{};
  double volume = 1.0;
  int channel = kChannelSfx;
  bool loop = false;
  bool checkCache = false;
  std::optional<double> seconds{};
};

// Stops a tracked sound, at once or fading out.
struct StopRequest {
  std::string soundId{};
  bool fadeOut = false;
  // Keep the node of a sound stopped at once.
  bool keepSound = false;
  std::optional<double> seconds{};
};

// Ramps a tracked sound to silence without stopping it.
struct FadeOutRequest {
  // The tracked sound that must exist, and the file played and faded out, with its volume
  // (before the master) and channel.
  std::string soundId{};
  std::optional<double> seconds{};
  std::string soundFile{};
  double volume = 1.0;
  int channel = kChannelSfx;
};

// Sets a tracked sound's volume (before the master), at once or over a time.
struct VolumeRequest {
  std::string soundId{};
  double volume = 1.0;
};
struct VolumeChangeRequest {
  std::string soundId{};
  double volume = 1.0;
  std::optional<double> seconds{};
};

// The operations both back ends serve. A track names the engine's file, or the native player's
// address; an effect is played by file on the engine and by the id its preload gave natively.
struct MusicRequest {
  std::string file{};
  int channel = kChannelMusic;
  bool loop = false;
  bool fadeIn = false;
  std::optional<double> seconds{};
};
struct MusicStopRequest {
  std::string file{};
  int channel = kChannelMusic;
  bool fadeOut = false;
  std::optional<double> seconds{};
};
struct EffectRequest {
  std::string file{};
  std::optional<int> preloadedId{};
  double volume = 1.0;
  // How many times the native component repeats the effect after its first play (0: once).
  int loopCount = 0;
};

}  // namespace vnk
