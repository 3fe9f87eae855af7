#pragma once
// A framework with atlas sets, HUD, engine pause and timers over one action tree, a recording
// engine and dialog opener, and a game handler over them: enough to drive the game flow and the
// game scene frame by frame without the gameplay.
#include <memory>
#include <string>
#include <vector>

#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "game/atlas/AtlasWorld.h"
#include "game/flow/DialogOpener.h"
#include "game/flow/FlowEngine.h"
#include "game/flow/GameHandler.h"
#include "game/flow/GameScenes.h"
#include "game/flow/SocialPoster.h"
#include "game/hud/Hud.h"
#include "vnk/timer/EnginePause.h"
#include "vnk/timer/VNKTimer.h"

namespace flowtest {

// Records what the flow asked of the engine, in order.
struct RecordingEngine : game::FlowEngine {
  void init(const std::shared_ptr<cv::Layer>&, const std::shared_ptr<cv::Layer>&) override { calls.push_back("init"); }
  void destroy() override { calls.push_back("destroy"); }
  void startGame(int levelIndex) override { calls.push_back("startGame " + std::to_string(levelIndex)); }
  void levelUp() override { calls.push_back("levelUp"); }
  void restartLevel() override { calls.push_back("restartLevel"); }
  void restartLevelAfter(double seconds) override {
    calls.push_back("restartLevelAfter " + std::to_string(int(seconds)));
  }
  void endGame() override { calls.push_back("endGame"); }
  void releaseHold() override { calls.push_back("releaseHold"); }
  void bigFlash(double x, double y) override {
    calls.push_back("bigFlash " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  }
  int score() const override { return currentScore; }
  void onProcessTouchDown(double x, double y, int tapCount) override {
    touches.push_back({"down", x, y});
    taps.push_back(tapCount);
  }
  void onProcessTouchMove(double x, double y) override { touches.push_back({"move", x, y}); }
  void onProcessTouchUp(double x, double y) override { touches.push_back({"up", x, y}); }

  struct Touch {
    std::string phase;
    double x, y;
  };
  std::vector<std::string> calls;
  std::vector<Touch> touches;
  std::vector<int> taps;
  int currentScore = 0;
};

// Opens a plain scene for each request, or refuses when told to.
struct RecordingDialogs : game::DialogOpener {
  explicit RecordingDialogs(cv::Framework& fw) : fw(fw) {}
  std::shared_ptr<cv::Scene> openDialog(const game::DialogRequest& request) override {
    requests.push_back(request);
    if (refuse) return nullptr;
    opened.push_back(cv::Scene::create(fw));
    return opened.back();
  }
  cv::Framework& fw;
  std::vector<game::DialogRequest> requests;
  std::vector<std::shared_ptr<cv::Scene>> opened;
  bool refuse = false;
};

// Records posts; logged in with permission unless told otherwise.
struct RecordingSocial : game::SocialPoster {
  bool isLoggedIn() const override { return loggedIn; }
  void login(Done onLoggedIn) override {
    loggedIn = true;
    if (onLoggedIn) onLoggedIn();
  }
  bool hasPublishPermission() const override { return permission; }
  void requestPublishPermission(Done onGranted) override {
    permission = true;
    if (onGranted) onGranted();
  }
  void publish(const std::string& text, const std::string& link, bool silent, Done, Done) override {
    posts.push_back("publish " + std::string(silent ? "silent " : "") + text + "|" + link);
  }
  void postPhotoTwitter(const std::string& text, const std::string& link, Done, Done, Done) override {
    posts.push_back("share " + text + "|" + link);
  }
  bool isTwitterLoggedIn() const override { return loggedIn; }
  void twitterLogin(Done onSuccess, Done) override {
    loggedIn = true;
    if (onSuccess) onSuccess();
  }
  void tweetPhoto(const std::string& text, const std::string& link, Done, Done) override {
    posts.push_back("tweet " + text + "|" + link);
  }
  bool loggedIn = true;
  bool permission = true;
  std::vector<std::string> posts;
};

struct FlowWorld : atlastest::AtlasWorld {
  explicit FlowWorld(int width = 1024, int height = 768, const char* os = "iOS")
      : AtlasWorld(width, height), pause(actions, log), timer(actions), dialogs(*fw), hud(*fw, *sets, vnk, false) {
    vnk = testenv::deviceProfile(os, width, height);
    EXPECT_TRUE(sets->loadGameAssets());
    handler = std::make_unique<game::GameHandler>(
        game::GameHandler::Services{engine, hud, pause, timer, vnk, fw->sceneManager, dialogs, scenes, social, log,
                                    [this] { engine.calls.push_back("stopMusic"); }, "https://example.test/game"});
    pause.setPausedFlag([this] { return handler->isEnginePaused(); });
  }

  // Game and control layers as the game scene makes them, with the handler's init run.
  void initLayers() {
    gameLayer = cv::Layer::create(*fw);
    controlLayer = cv::Layer::create(*fw);
    handler->init(gameLayer, controlLayer);
    hud.createHUD();  // the engine's part of init
  }

  vnk::EnginePause pause;
  vnk::VNKTimer timer;
  RecordingEngine engine;
  RecordingDialogs dialogs;
  RecordingSocial social;
  game::GameScenes scenes;
  game::Hud hud;
  std::unique_ptr<game::GameHandler> handler;
  std::shared_ptr<cv::Layer> gameLayer, controlLayer;
};

}  // namespace flowtest
