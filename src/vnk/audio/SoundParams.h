#pragma once
// The record every sound request is made of. The game's music requests and the facade's own
// operations share it: each operation reads the fields it needs and leaves the others alone.
#include <optional>
#include <string>

namespace vnk {

struct SoundParams {
  // The file to play, under the sound folder, with its type ("hit-button.wav"); the music
  // requests of the game put the base name here ("track3") and the type in soundExt.
  std::optional<std::string> soundFile;
  // The type of soundFile when the request names a base name (".mp3", ".ogg").
  std::optional<std::string> soundExt;
  // The file name a playing sound is tracked under.
  std::optional<std::string> soundId;
  // The volume asked for, before the channel's master volume.
  std::optional<double> volume;
  // The target of changeVolume.
  std::optional<double> newVolume;
  // CHANNEL_SFX, CHANNEL_MUSIC or CHANNEL_AMBIENT.
  std::optional<int> channelType;
  // Whether the sound repeats.
  std::optional<bool> loop;
  // Whether play reuses a tracked sound of the same file.
  std::optional<bool> checkCache;
  // Whether the sound starts silent and rises.
  std::optional<bool> fadeIn;
  // Whether the sound sinks to silence before it stops.
  std::optional<bool> fadeOut;
  // Whether stopSound keeps the node of a sound it stops at once.
  std::optional<bool> keepSound;
  // The duration of a fade or volume change in seconds.
  std::optional<double> time;
};

}  // namespace vnk
