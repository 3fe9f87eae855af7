#pragma once
// The start-up steps of the game scene's side: the HUD, the game flow, the engine's roles they
// serve and the game scene's handler; the 3 s step that opens the game scene; and what the
// player sees, for the headless report.
#include "app/PlayerState.h"

namespace app {

class Context;

// Makes the HUD, the game flow and their wiring over the game engine, and registers the game
// scene's handler.
void makeGameModules(Context& ctx);

// Opens the game scene in place of the current one, without a transition.
void openGameScene(Context& ctx);

// The scene stack, dialog, menu, engine and progress as the player sees them now.
PlayerState playerStateOf(const Context& ctx);

}  // namespace app
