/*
 * Checks that one device profile yields the expected play-field offsets and layer placement for a
 * range of view sizes, including one that matches no class.
 */
#include "game/level/PlayFieldOffsets.h"

#include <gtest/gtest.h>

#include "game/level/GameLayerPlacement.h"
#include "support/DeviceProfile.h"

namespace game {
namespace {

TEST(PlayFieldOffsetsTest, EveryViewClassHasItsOffsetsAndPlacement) {
  struct Case {
    int w, h;
    PlayFieldOffsets offsets;
    GameLayerPlacement placement;
  };
  // The two results group the views differently. 960x640 and 1136x640 share their offsets but not
  // the first placement value, 1 against 1.1, while 1280x720 and 1280x800 differ only in the last
  // two placement values.
  const Case cases[] = {
      {1024, 768, {0, 45, -10}, {1, 0, 0}},
      {2048, 1536, {0, 45, -10}, {1, 0, 0}},
      {480, 320, {-60, -37, -37}, {1, 0, 0}},
      {960, 640, {-60, -37, -37}, {1, 0, 0}},
      {1136, 640, {-60, -37, -37}, {1.1, 0, 0}},
      {1280, 720, {-60, 0, -120}, {1.3, -30, -90}},
      {2560, 1440, {-60, 0, -120}, {1.3, -30, -90}},
      {1280, 800, {-60, 0, -120}, {1.3, -20, -50}},
      {2560, 1600, {-60, 0, -120}, {1.3, -20, -50}},
      // A view that matches no class: no offsets, and the layer's default shift.
      {1600, 900, {0, 0, 0}, {1, 0, -50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const vnk::VNK profile = testenv::deviceProfile("Linux", c.w, c.h);
    EXPECT_EQ(playFieldOffsets(profile), c.offsets);
    EXPECT_EQ(gameLayerPlacement(profile), c.placement);
  }
}

}  // namespace
}  // namespace game
