#pragma once
// How the game layer is drawn on the view class: a game-layer point p shows at the control-layer
// point scale * p + (adjustX, adjustY). The control layer spans the visible world, centred on
// the origin.
#include "vnk/VNK.h"

namespace game {

struct GameLayerPlacement {
  double scale = 1;    // the game layer's scale on both axes
  double adjustX = 0;  // horizontal shift in world units
  double adjustY = 0;  // vertical shift in world units
  bool operator==(const GameLayerPlacement&) const = default;
};

// The placement of the profile's view class; shifts are design values through iPhoneAdjust
// (the 1136x640 class is not shifted), and a view that matches no
// class is shifted up by iPhoneAdjust(50).
GameLayerPlacement gameLayerPlacement(const vnk::VNK& profile);

}  // namespace game
