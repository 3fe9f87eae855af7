#include "game/level/GameLayerPlacement.h"

#include "vnk/Utilities.h"

namespace game {

GameLayerPlacement gameLayerPlacement(const vnk::VNK& profile) {
  if (profile.isGfx_16_10_800() || profile.isGfx_16_10_1600()) return {1.3, -20, -50};
  if (profile.isGfx_16_9_720() || profile.isGfx_16_9_1440()) return {1.3, -30, -90};
  if (profile.isGfx_4_3_768() || profile.isGfx_4_3_1536()) return {1, 0, 0};
  // The wide phone shows the halved field a tenth larger about the view's centre, unshifted, so
  // that its trees keep clear of the wind figure and the title's subtitle, as on the narrow
  // phones, and the cannon keeps room below it for the finger.
  if (profile.isGfx_16_9_640()) return {1.1, 0, 0};
  if (profile.isGfx_3_2_640() || profile.isGfx_3_2_320()) return {1, 0, 0};
  return {1, 0, vnk::iPhoneAdjust(profile, -50)};
}

}  // namespace game
