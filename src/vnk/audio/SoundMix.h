#pragma once
// The facade's switches and master volumes, which both back ends read.
#include "vnk/audio/SoundRequests.h"

namespace vnk {

struct SoundMix {
  bool sfxOn = true;
  bool musicOn = true;
  bool ambientOn = true;
  // A factor of the native music volume.
  double maxMusicVolume = 1.0;
  double sfxMaster = 1.0;
  double musicMaster = 1.0;
  double ambientMaster = 1.0;

  // The master volume of a channel (effects for any other number).
  double masterOf(int channel) const {
    if (channel == kChannelMusic) return musicMaster;
    if (channel == kChannelAmbient) return ambientMaster;
    return sfxMaster;
  }
  // Whether a channel accepts new plays.
  bool isOn(int channel) const {
    if (channel == kChannelMusic) return musicOn;
    if (channel == kChannelAmbient) return ambientOn;
    return sfxOn;
  }
};

}  // namespace vnk
