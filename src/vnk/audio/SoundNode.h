#pragma once
// One sound the facade started or preloaded, found again by the file name it played under.
#include <memory>
#include <string>

#include "vnk/audio/SoundFade.h"
#include "vnk/timer/VNKTimer.h"

namespace engine {
class Action;
class Sound;
}  // namespace engine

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
  // What is ending the sound: the ramp to silence of stopSound or fadeOut, and the timer that
  // deletes the node after stopSound's fade. A play that reuses the node cancels both.
  std::weak_ptr<engine::Action> endingRamp;
  TimerHandle pendingDelete;
};

using SoundNodePtr = std::shared_ptr<SoundNode>;

}  // namespace vnk
