#pragma once
// The game states and the last level, with the play field's collision categories and drawing
// scales.
#include "game/field/FieldConstants.h"

namespace game {

enum GameState : int {
  GAME_STATE_INIT = 0,         // the title menu shows over the play field; touches are ignored
  GAME_STATE_GIFT_MOVING = 1,  // a launched gift is in flight
  GAME_STATE_GIFT_STOP = 2,    // a launch has ended (left again at once)
  GAME_STATE_GIFT_READY = 3,   // the cannon accepts aiming
  GAME_STATE_LEVEL_UP = 4,     // the level is cleared; its dialog is due or open
  GAME_STATE_PAUSED = 5,       // never entered: a pause stops the action tree, not the state
  GAME_STATE_GAMEOVER = 6      // the launches ran out; the game-over dialog is open
};

// The last level of the game.
inline constexpr int kLastLevel = 50;

}  // namespace game
