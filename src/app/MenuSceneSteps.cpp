/*
 * Registers a factory for the title-menu scene and opens that scene by the same name, so
 * registration has to come first.
 */
#include "app/MenuSceneSteps.h"

#include "app/Context.h"
#include "game/menu/MenuScene.h"

namespace app {

void makeMenuSceneModule(Context& ctx) {
  // The services are dereferenced when the factory runs, not at registration.
  ctx.framework->sceneHandlers.add(ctx.MENU_SCENE, [&ctx] {
    return std::make_shared<game::MenuScene>(game::MenuScene::Services{
        *ctx.framework, ctx.vnk.VNK, *ctx.atlasSets, ctx.buildSwitches.BUILD_DELUXE_VERSION, ctx.GAME_SCENE,
        ctx.gameScenes, *ctx.dialogOpener, *ctx.appDelegate, *ctx.facebook, *ctx.adsManager, *ctx.sgs});
  });
}

void openMenuScene(Context& ctx) {
  auto scene = ctx.framework->sceneManager.openNextScene(ctx.MENU_SCENE);
  if (!scene) {
    ctx.engine.log.error("Startup", "the menu scene could not open");
    return;
  }
  // This record does not keep the scene alive: readers must lock it.
  ctx.gameScenes.menu = scene;
}

}  // namespace app
