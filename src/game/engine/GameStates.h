#pragma once
// The game states, the collision categories, the tags of the physics records and the drawing
// scale of the play field, shared by every gameplay class.
#include <cstdint>

namespace game {

enum GameState : int {
  GAME_STATE_INIT = 0,        // the title menu shows over the play field; touches are ignored
  GAME_STATE_GIFT_MOVING = 1, // a launched gift is in flight
  GAME_STATE_GIFT_STOP = 2,   // a launch has ended (left again at once)
  GAME_STATE_GIFT_READY = 3,  // the cannon accepts aiming
  GAME_STATE_LEVEL_UP = 4,    // the level is cleared; its dialog is due or open
  GAME_STATE_PAUSED = 5,      // never entered: a pause stops the action tree, not the state
  GAME_STATE_GAMEOVER = 6     // the launches ran out; the game-over dialog is open
};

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

// The last level of the game.
inline constexpr int kLastLevel = 50;

}  // namespace game
