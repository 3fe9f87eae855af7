#pragma once
// The collision categories and the drawing scales of the play field, shared by every gameplay
// class.
#include <cstdint>

namespace game {

// Collision categories, one bit each; two shapes touch only when the category of each is in the
// mask of the other.
inline constexpr std::uint16_t GIFT_COLLISION_FILTER = 1;
inline constexpr std::uint16_t GROUND_COLLISION_FILTER = 2;
inline constexpr std::uint16_t ITEM_COLLSION_FILTER = 4;
inline constexpr std::uint16_t OBSTACLE_COLLSION_FILTER = 8;

// The drawing scale of trees, tree stars and every gift, and a factor of the flying gift's radius.
inline constexpr double GAME_ELEMENT_GLOBAL_SCALE = 0.6;

// The cannon's own scale, on top of GAME_ELEMENT_GLOBAL_SCALE and applied to its offsets.
inline constexpr double SCALE_LAUNCHERS = 1.5;

}  // namespace game
