/*
 * Maps view classes to fixed offsets through early returns; paired classes, such as isGfx_16_9_720
 * and isGfx_16_9_1440, share one set of values.
 */
#include "game/level/PlayFieldOffsets.h"

namespace game {

PlayFieldOffsets playFieldOffsets(const vnk::VNK& profile) {
  if (profile.isGfx_4_3_768() || profile.isGfx_4_3_1536()) return {0, 45, -10};
  if (profile.isGfx_3_2_320() || profile.isGfxiPhoneRetina()) return {-60, -37, -37};
  if (profile.isGfx_16_9_720() || profile.isGfx_16_9_1440()) return {-60, 0, -120};
  if (profile.isGfx_16_10_800() || profile.isGfx_16_10_1600()) return {-60, 0, -120};
  return {};
}

}  // namespace game
