#pragma once
// One sound the facade started or preloaded, found again by the file name it played under.
#include <memory>
#include <string>

#include "vnk/audio/SoundFade.h"

namespace engine {
class Sound;
}

namespace vnk {

struct SoundNode {
  // The file name the sound was played under, for instance an effect name with its type.
  std::string soundId;
  // The engine sound; none once the node was deleted.
  std::shared_ptr<engine::Sound> sound;
  // CHANNEL_SFX, CHANNEL_MUSIC or CHANNEL_AMBIENT.
  int channelType = 1;
  // The volume asked for, before the channel's master volume.
  double baseVolume = 1.0;
  // True for music preloaded with preloadMusic.
  bool isCached = false;
  // For a preloaded node: it has been played.
  bool isPlayed = false;
  // The fade-in of the sound, none when it was never faded in.
  std::shared_ptr<SoundFade> fade;
  // Set when stopSound fades the sound out: it sinks to silence whatever the masters do.
  bool isStopping = false;
};

using SoundNodePtr = std::shared_ptr<SoundNode>;

}  // namespace vnk
