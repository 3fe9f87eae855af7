#pragma once
// The game flow: builds the engine on the game scene's layers and places the game layer for the
// view class, pauses and resumes around the pause dialog, returns to the title menu, opens the
// level choice, starts a game at a chosen level and posts the score.
#include <functional>
#include <memory>
#include <string>

#include "game/flow/DialogOpener.h"
#include "game/level/GameLayerPlacement.h"

namespace cv {
class Layer;
class SceneManager;
}  // namespace cv

namespace engine {
class Log;
}

namespace vnk {
class EnginePause;
class VNK;
class VNKTimer;
}  // namespace vnk

namespace game {

class FlowEngine;
class Hud;
class SocialPoster;
struct GameScenes;

class GameHandler {
public:
  static constexpr int kLevelCount = 50;
  // The seconds between Retry in the pause dialog and the level built afresh.
  static constexpr double kRetryDelay = 1.0;

  // What the flow drives. Everything must outlive the handler.
  struct Services {
    FlowEngine& engine;
    Hud& hud;
    vnk::EnginePause& enginePause;
    vnk::VNKTimer& timer;
    const vnk::VNK& profile;
    cv::SceneManager& sceneManager;
    DialogOpener& dialogs;
    GameScenes& gameScenes;
    SocialPoster& social;
    const engine::Log& log;
    // Stops the music rotation (a new level starts a new track).
    std::function<void()> stopMusic;
    // The game's web address, linked from posts.
    std::string appUrl;
  };

  explicit GameHandler(Services services);
  ~GameHandler();
  GameHandler(const GameHandler&) = delete;
  GameHandler& operator=(const GameHandler&) = delete;

  // Gives the HUD the control layer, builds the engine on the two layers, then scales and shifts the game layer for the
  // view class: a game-layer point p shows at the control-layer point scale * p + (adjustX, adjustY).
  void init(const std::shared_ptr<cv::Layer>& gameLayer, const std::shared_ptr<cv::Layer>& controlLayer);
  void start() { running_ = true; }
  void destroy();
  bool isRunning() const { return running_; }

  // Freezes the game and opens the pause dialog. A second pause while paused does nothing; a
  // pause while a scene transition runs is refused, and one whose dialog cannot open is undone,
  // so the game never stands paused without a dialog.
  void pauseGame();
  void resumeGame();
  // Back to the title menu over the level-1 play field.
  void openMenuScene();
  void openSelectLevelDialog();
  // Starts a game at level (1 to kLevelCount).
  void newGame(int level);

  void postFacebook();
  void postTwitter();
  // The text of a score post.
  static std::string postText(int score);

  bool isEnginePaused() const { return isEnginePaused_; }
  // The placement init applied (the touch conversion undoes it).
  const GameLayerPlacement& placement() const { return placement_; }
  const std::shared_ptr<cv::Layer>& gameLayer() const { return gameLayer_; }

private:
  void openPauseDialog();
  void retryFromPause();

  Services s_;
  GameLayerPlacement placement_;
  std::shared_ptr<cv::Layer> gameLayer_;
  bool isEnginePaused_ = false;
  bool running_ = false;
  // The pause dialog waits for its coroutine; a second pause meanwhile is already ignored.
  bool pauseDialogPending_ = false;
  // Work deferred to a coroutine or timer checks this is still alive before it runs.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace game
