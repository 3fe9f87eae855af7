/*
 * Builds the playing side of the game over an engine made earlier, then opens its scene and reads
 * its state back. The callbacks wired here hold the Context by reference and look up its members
 * when they run, so modules that call each other can be made one after another, but the Context
 * must outlive them. Button presses and dialog choices go through GameHandler, while the engine
 * reaches the screens through the roles it is given. makeGameModules has to run before
 * openGameScene, which opens the scene by the name registered there.
 */
#include "app/GameSceneSteps.h"

#include "app/AppDialogOpener.h"
#include "app/Context.h"
#include "cv/display/Scene.h"
#include "game/scene/GameScene.h"

namespace app {

namespace {

constexpr const char* kTag = "Startup";

// What the title menu's buttons do, through the run's services.
game::HudActions hudActions(Context& ctx) {
  game::HudActions a;
  // The button lambdas copy this one, because it is a local that ends when hudActions returns; the
  // Context reference inside the copy stays valid.
  const auto openDialog = [&ctx](game::DialogId id) {
    game::DialogRequest request;
    request.dialogId = id;
    // The opened scene is recorded together with its id's name, so gameScenes can tell which
    // dialog is open.
    ctx.gameScenes.setDialog(ctx.dialogOpener->openDialog(request), game::dialogIdName(id));
  };
  a.play = [&ctx] {
    ctx.hud->hideMenu();
    ctx.GameHandler->openSelectLevelDialog();
  };
  a.options = [openDialog] { openDialog(game::DialogId::options); };
  a.credits = [openDialog] { openDialog(game::DialogId::credits); };
  a.moreGames = [&ctx] { ctx.adsManager->showMoreGamesAds(); };
  a.leaderboard = [&ctx] { ctx.sgs->showLeaderboard(ctx.sgs->LEADERBOARD_ID); };
  a.twitter = [&ctx] { (void)ctx.appDelegate->openUrl(ctx.appDelegate->twitterUrl()); };
  a.facebook = [&ctx] { (void)ctx.facebook->openFanPage(); };
  a.noAds = [&ctx] { ctx.appDelegate->openPaidAppUrl(); };
  a.pause = [&ctx] { ctx.GameHandler->pauseGame(); };
  a.newGame = [&ctx](int level) { ctx.GameHandler->newGame(level); };
  return a;
}

}  // namespace

void makeGameModules(Context& ctx) {
  // The extras may be null here, as the test further down allows, but the engine is dereferenced
  // and must exist.
  ctx.gameEngineFlow = std::make_unique<game::GameEngineFlow>(*ctx.gameEngine, ctx.extras.get());

  // Step "hud".
  ctx.hud =
      std::make_unique<game::Hud>(*ctx.framework, *ctx.atlasSets, ctx.vnk.VNK, ctx.buildSwitches.BUILD_DELUXE_VERSION);

  // Step "game helpers": the game flow over the engine, the HUD and the dialogs.
  ctx.social = std::make_unique<ServiceSocialPoster>(ctx);
  ctx.dialogOpener = std::make_unique<AppDialogOpener>(*ctx.dialogs);
  // The flow, HUD, dialog opener and poster are dereferenced here, so they must be made first. The
  // app's link is read once, now, while the music manager is looked up at each stop.
  ctx.GameHandler = std::make_unique<game::GameHandler>(
      game::GameHandler::Services{*ctx.gameEngineFlow, *ctx.hud, ctx.vnk.enginePause, ctx.vnk.VNKTimer, ctx.vnk.VNK,
                                  ctx.framework->sceneManager, *ctx.dialogOpener, ctx.gameScenes, *ctx.social,
                                  ctx.engine.log, [&ctx] { ctx.musicManager->stop(); }, ctx.appDelegate->appUrl()});
  // Set only once GameHandler exists, since the callback dereferences it without a test.
  ctx.vnk.enginePause.setPausedFlag([&ctx] { return ctx.GameHandler->isEnginePaused(); });
  ctx.hud->setActions(hudActions(ctx));
  // The dialogs call back into the game flow and the HUD.
  game::DialogServices& d = *ctx.dialogServices;
  // These slots were left empty when the dialog services were made in an earlier step; they are
  // filled in place.
  d.resumeGame = [&ctx] { ctx.GameHandler->resumeGame(); };
  d.newGame = [&ctx](int level) { ctx.GameHandler->newGame(level); };
  d.postFacebook = [&ctx] { ctx.GameHandler->postFacebook(); };
  d.postTwitter = [&ctx] { ctx.GameHandler->postTwitter(); };
  d.createHUD = [&ctx] { ctx.hud->createHUD(); };
  d.onDialogSceneDestroyed = [&ctx] { ctx.gameScenes.dialog.reset(); };
  // The engine's roles: the screens serve the bar, the pause and the level dialogs; the extras
  // the tutorial, the effects, the parachutes and the scenery; the platform services the scores.
  ctx.sceneRoles =
      std::make_unique<game::GameSceneRoles>(*ctx.hud, *ctx.GameHandler, *ctx.dialogOpener, ctx.gameScenes);
  game::GameEngineRoles roles;
  roles.bar = ctx.sceneRoles.get();
  roles.pause = ctx.sceneRoles.get();
  roles.dialogs = ctx.sceneRoles.get();
  roles.scores = &ctx.platformScores;
  // Without extras these four roles keep the defaults of GameEngineRoles.
  if (game::ExtrasRoles* extras = ctx.extras.get()) {
    roles.tutorial = extras;
    roles.effects = extras;
    roles.parachutes = extras;
    roles.scenery = extras;
  }
  ctx.gameEngine->setRoles(roles);

  // The game scene's handler module.
  ctx.framework->sceneHandlers.add(ctx.GAME_SCENE, [&ctx] {
    return std::make_shared<game::GameScene>(game::GameScene::Services{*ctx.framework, ctx.vnk.VNK, *ctx.atlasSets,
                                                                       *ctx.GameHandler, *ctx.gameEngineFlow,
                                                                       ctx.vnk.VNKTimer, ctx.gameScenes});
  });
}

void openGameScene(Context& ctx) {
  // A failed open is only logged; the caller gets no result to test.
  auto scene = ctx.framework->sceneManager.openNextScene(ctx.GAME_SCENE);
  if (!scene) ctx.engine.log.error(kTag, "the game scene could not open");
}

PlayerState playerStateOf(const Context& ctx) {
  PlayerState s;
  for (const auto& scene : ctx.framework->sceneManager.getScenes()) s.scenes.push_back(scene->getName());
  // An empty id means no dialog, and leaves the optional unset.
  const std::string dialog = ctx.gameScenes.openDialogId();
  if (!dialog.empty()) s.dialog = dialog;
  if (ctx.hud) s.menuShowing = ctx.hud->isShowingMenu();
  // Without an engine the numbers stay at 0 and progress stays empty.
  if (const game::GameEngine* e = ctx.gameEngine.get()) {
    s.gameState = static_cast<int>(e->getState());
    s.level = e->getLevel();
    s.score = e->getScore();
    s.launchesLeft = e->getShootTimes();
    s.targetsFilled = e->getFilledHangTargets();
    // The total is derived: 3 filled and 2 remaining give 5.
    s.targetsTotal = e->getFilledHangTargets() + e->getRemainHangTargets();
    s.windX = e->getWindVelocityX();
    s.windY = e->getWindVelocityY();
    // Levels count from 1 but progress from 0, so level 1's stars land in progress[0].
    for (std::size_t n = 1; n <= e->getDesignLevels().size(); ++n)
      s.progress.push_back(static_cast<int>(e->getAudit().stars(static_cast<int>(n))));
  }
  return s;
}

}  // namespace app
