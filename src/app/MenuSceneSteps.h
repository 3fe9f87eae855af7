#pragma once
// The title-menu scene's side of start-up: its handler over the run's services, and the step
// that opens it in place of the current scene (the harness's way to show it; the game itself
// goes from the splash straight to the game scene).
namespace app {

class Context;

// Registers the title-menu scene's handler under MENU_SCENE.
void makeMenuSceneModule(Context& ctx);

// Opens the title-menu scene in place of the current one, without a transition, and records it
// as the menu in gameScenes (so the back key is left to the platform while it shows).
void openMenuScene(Context& ctx);

}  // namespace app
