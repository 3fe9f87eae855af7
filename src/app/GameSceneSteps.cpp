#include "app/GameSceneSteps.h"

#include "app/Context.h"
#include "cv/display/Scene.h"
#include "game/scene/GameScene.h"

namespace app {

namespace {

constexpr const char* kTag = "Startup";

// What the title menu's buttons do. The services a desktop lacks only log.
game::HudActions hudActions(Context& ctx) {
  game::HudActions a;
  const auto openDialog = [&ctx](game::DialogId id) {
    game::DialogRequest request;
    request.dialogId = id;
    ctx.gameScenes.setDialog(ctx.dialogOpener->openDialog(request), game::dialogIdName(id));
  };
  const auto unavailable = [&ctx](const char* what) {
    return [&ctx, what] { ctx.engine.log.info("HUD", std::string(what) + ": not available on this machine"); };
  };
  a.play = [&ctx] {
    ctx.hud->hideMenu();
    ctx.GameHandler->openSelectLevelDialog();
  };
  a.options = [openDialog] { openDialog(game::DialogId::options); };
  a.credits = [openDialog] { openDialog(game::DialogId::credits); };
  a.moreGames = unavailable("more games");
  a.leaderboard = unavailable("leaderboard");
  a.twitter = unavailable("micro-blog page");
  a.facebook = unavailable("fan page");
  a.noAds = unavailable("deluxe store page");
  a.pause = [&ctx] { ctx.GameHandler->pauseGame(); };
  return a;
}

}  // namespace

void makeGameModules(Context& ctx) {
  ctx.gameEngineFlow = std::make_unique<game::GameEngineFlow>(*ctx.gameEngine);

  // Step "hud".
  ctx.hud = std::make_unique<game::Hud>(*ctx.framework, *ctx.atlasSets, ctx.vnk.VNK,
                                        ctx.buildSwitches.BUILD_DELUXE_VERSION);

  // Step "game helpers": the game flow over the engine, the HUD and the dialogs.
  ctx.social = std::make_unique<game::LoggingSocialPoster>(ctx.engine.log);
  ctx.dialogOpener = std::make_unique<AppDialogOpener>(*ctx.framework, ctx.DIALOG_SCENE, ctx.engine.log);
  ctx.GameHandler = std::make_unique<game::GameHandler>(game::GameHandler::Services{
      *ctx.gameEngineFlow, *ctx.hud, ctx.vnk.enginePause, ctx.vnk.VNKTimer, ctx.vnk.VNK,
      ctx.framework->sceneManager, *ctx.dialogOpener, ctx.gameScenes, *ctx.social, ctx.engine.log,
      [&ctx] { ctx.musicManager->stop(); }, "https://www.varnoke.com/" + ctx.APP_NAMESPACE});
  ctx.vnk.enginePause.setPausedFlag([&ctx] { return ctx.GameHandler->isEnginePaused(); });
  ctx.hud->setActions(hudActions(ctx));
  game::GameEngineHooks& rest =
      ctx.extrasHooks ? static_cast<game::GameEngineHooks&>(*ctx.extrasHooks) : ctx.otherEngineHooks;
  ctx.engineHooks = std::make_unique<game::GameSceneHooks>(*ctx.hud, *ctx.GameHandler, *ctx.dialogOpener,
                                                           ctx.gameScenes, rest);
  ctx.gameEngine->setHooks(ctx.engineHooks.get());

  // The game scene's handler module.
  ctx.framework->sceneHandlers.add(ctx.GAME_SCENE, [&ctx] {
    return std::make_shared<game::GameScene>(game::GameScene::Services{
        *ctx.framework, *ctx.atlasSets, *ctx.GameHandler, *ctx.gameEngineFlow, ctx.vnk.VNKTimer, ctx.gameScenes});
  });
}

void openGameScene(Context& ctx) {
  auto scene = ctx.framework->sceneManager.openNextScene(ctx.GAME_SCENE);
  if (!scene) ctx.engine.log.error(kTag, "the game scene could not open");
}

PlayerState playerStateOf(const Context& ctx) {
  PlayerState s;
  for (const auto& scene : ctx.framework->sceneManager.getScenes()) s.scenes.push_back(scene->getName());
  const std::string dialog = ctx.gameScenes.openDialogId();
  if (!dialog.empty()) s.dialog = dialog;
  if (ctx.hud) s.menuShowing = ctx.hud->isShowingMenu();
  if (const game::GameEngine* e = ctx.gameEngine.get()) {
    s.gameState = static_cast<int>(e->state);
    s.level = e->level;
    s.score = e->score;
    s.launchesLeft = e->shootTimes;
    s.targetsFilled = e->getFilledHangTargets();
    s.targetsTotal = e->getTotalHangTargets();
    s.windX = e->windVelocityX;
    s.windY = e->windVelocityY;
    for (std::size_t n = 1; n <= e->designLevels.size(); ++n)
      s.progress.push_back(static_cast<int>(e->audit.stars(static_cast<int>(n))));
  }
  return s;
}

}  // namespace app
