#pragma once
// The per-view-class vertical offsets of the play field and the two backgrounds. They are
// design units added after iPhoneAdjust and are never halved themselves.
#include "vnk/VNK.h"

namespace game {

struct PlayFieldOffsets {
  double GAME_OFFSET_Y = 0;      // added to the y of the ground box, the cannon, trees, targets, snowmen
  double BG_FRONT_OFFSET_Y = 0;  // places the front background
  double BG_OFFSET_Y = 0;        // places the back background; half of it moves every decoration
  bool operator==(const PlayFieldOffsets&) const = default;
};

// The offsets of the profile's view class; a view that matches no class gets no offsets.
PlayFieldOffsets playFieldOffsets(const vnk::VNK& profile);

}  // namespace game
