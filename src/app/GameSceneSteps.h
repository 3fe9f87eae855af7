#pragma once
// The start-up steps of the game scene's side: the game atlas sets, the level file, the game
// engine, the HUD, the game flow and the game scene's handler; the 3 s step that opens the game
// scene; and what the player sees, for the headless report.
#include <string>

#include "app/PlayerState.h"

namespace app {

class Context;

// Makes the game engine (over the level file), the HUD, the game flow and their wiring, and
// registers the game scene's handler. Answers an error naming the level file when it is broken.
std::string makeGameModules(Context& ctx);

// Opens the game scene in place of the current one, without a transition.
void openGameScene(Context& ctx);

// The scene stack, dialog, menu, engine and progress as the player sees them now.
PlayerState playerStateOf(const Context& ctx);

}  // namespace app
