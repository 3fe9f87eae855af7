#include "game/flow/GameHandler.h"

#include "cv/display/Layer.h"
#include "cv/manager/SceneManager.h"
#include "engine/core/Log.h"
#include "game/flow/FlowEngine.h"
#include "game/flow/GameScenes.h"
#include "game/flow/SocialPoster.h"
#include "game/hud/Hud.h"
#include "engine/core/Assert.h"
#include "vnk/VNK.h"
#include "vnk/timer/EnginePause.h"
#include "vnk/timer/VNKTimer.h"

namespace game {

namespace {
constexpr const char* kTag = "GameHandler";
}  // namespace

GameHandler::GameHandler(Services services) : s_(std::move(services)) {}

GameHandler::~GameHandler() = default;

void GameHandler::init(const std::shared_ptr<cv::Layer>& gameLayer, const std::shared_ptr<cv::Layer>& controlLayer) {
  engine::require(gameLayer != nullptr && controlLayer != nullptr, "GameHandler.init: both layers are required");
  s_.hud.init(controlLayer);
  s_.engine.init(gameLayer, controlLayer);
  placement_ = gameLayerPlacement(s_.profile);
  gameLayer_ = gameLayer;
  // The layer transform scales about the view's centre (the world origin), so no size
  // compensation is needed: the shift is the location itself.
  gameLayer->setScl(placement_.scale, placement_.scale);
  gameLayer->setLoc(placement_.adjustX, placement_.adjustY);
}

void GameHandler::destroy() {
  running_ = false;
  s_.engine.destroy();
}

void GameHandler::pauseGame() {
  if (isEnginePaused_) return;
  if (s_.sceneManager.isTransitioning()) {
    // The scene manager would refuse the dialog; pausing now would freeze the game with no way
    // back.
    s_.log.info(kTag, "pauseGame(): refused while a scene transition runs");
    return;
  }
  s_.enginePause.pauseEngine();
  isEnginePaused_ = true;
  pauseDialogPending_ = true;
  // The scene manager's own loop stands still during the pause: the dialog opens from a new
  // coroutine under the pause's root.
  s_.enginePause.newThreadWhenPauseEngine([this, alive = std::weak_ptr<char>(alive_)] {
    if (!alive.expired()) openPauseDialog();
  });
}

void GameHandler::openPauseDialog() {
  if (!pauseDialogPending_) return;
  pauseDialogPending_ = false;
  if (!isEnginePaused_) return;  // resumed before the dialog could open
  DialogRequest request;
  request.dialogId = DialogId::pauseGame;
  request.title = "Game Paused";
  request.menuFunc = [this] { openMenuScene(); };
  request.retryFunc = [this] { retryFromPause(); };
  auto dialog = s_.dialogs.openDialog(request);
  s_.gameScenes.setDialog(dialog, dialogIdName(request.dialogId));
  if (!dialog) {
    s_.log.warn(kTag, "pauseGame(): the pause dialog could not open; the game goes on");
    resumeGame();
  }
}

void GameHandler::retryFromPause() {
  resumeGame();
  s_.engine.bigFlash(0, 0);
  // The engine owns the delay, so leaving the level for the menu meanwhile calls it off.
  s_.engine.restartLevelAfter(kRetryDelay);
}

void GameHandler::resumeGame() {
  isEnginePaused_ = false;
  pauseDialogPending_ = false;
  if (s_.enginePause.isPaused()) s_.enginePause.resumeEngine();
}

void GameHandler::openMenuScene() {
  resumeGame();
  s_.engine.endGame();
  s_.hud.hide();
  s_.hud.showMenu();
}

void GameHandler::openSelectLevelDialog() {
  DialogRequest request;
  request.dialogId = DialogId::selectLevel;
  request.title = "Select Level";
  auto dialog = s_.dialogs.openDialog(request);
  s_.gameScenes.setDialog(dialog, dialogIdName(request.dialogId));
  if (!dialog) {
    // Nothing to choose from: the title menu comes back rather than leaving an empty screen.
    s_.log.warn(kTag, "openSelectLevelDialog(): the dialog could not open");
    s_.hud.createHUD();
  }
}

void GameHandler::newGame(int level) {
  engine::require(level >= 1 && level <= kLevelCount, "GameHandler.newGame: level out of range");
  s_.engine.startGame(level - 1);
  if (s_.stopMusic) s_.stopMusic();
  s_.engine.levelUp();
}

std::string GameHandler::postText(int score) {
  return "I scored " + std::to_string(score) +
         " points playing @varnokeapps #festive fun #Christmas app. Check it out at ";
}

void GameHandler::postFacebook() {
  const bool android = s_.profile.isAndroid();
  if (!android && !s_.profile.isiOS()) return;
  if (!s_.social.isLoggedIn()) {
    s_.social.login([this] { postFacebook(); });
    return;
  }
  auto post = [this, android] {
    std::string text = postText(s_.engine.score());
    if (android) text += s_.appUrl;
    s_.social.publish(
        text, s_.appUrl, !android, [this] { s_.log.info(kTag, "success"); }, [this] { s_.log.info(kTag, "failure"); });
  };
  if (android || s_.social.hasPublishPermission()) {
    post();
  } else {
    s_.social.requestPublishPermission(post);
  }
}

void GameHandler::postTwitter() {
  if (s_.profile.isiOS()) {
    s_.social.postPhotoTwitter(
        postText(s_.engine.score()), s_.appUrl, [this] { s_.log.info(kTag, "success"); },
        [this] { s_.log.info(kTag, "failure"); }, [this] { s_.log.info(kTag, "not available"); });
    return;
  }
  if (!s_.profile.isAndroid()) return;
  if (s_.social.isTwitterLoggedIn()) {
    s_.social.tweetPhoto(
        postText(s_.engine.score()), s_.appUrl, [this] { s_.log.info(kTag, "success"); },
        [this] { s_.log.info(kTag, "failure"); });
    return;
  }
  s_.social.twitterLogin(
      [this] {
        s_.log.info(kTag, ">>> twitter logged in");
        postTwitter();
      },
      [this] { s_.log.info(kTag, "twitter failed login"); });
}

}  // namespace game
