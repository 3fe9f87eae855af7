#pragma once
// One request to the dialog scene: which dialog, how it opens, what it shows and what its
// buttons call. Action buttons close the dialog before they call their function.
#include <functional>
#include <memory>
#include <string>

namespace cv {
class Scene;
}

namespace game {

struct DialogRequest {
  // "credits", "options", "pauseGame", "selectLevel", "levelup", "gameOver", "yesNo"; any
  // other id shows msgTxt as a message.
  std::string dialogId;
  // The opening transition ("popIn"); empty opens at once.
  std::string animation;
  std::string title;
  std::string msgTxt;
  bool isSmallBoard = false;
  bool showCloseButton = true;
  std::function<void()> callback;
  std::function<void()> retryFunc;
  std::function<void()> menuFunc;
  std::function<void()> nextLevelFunc;
  int score = 0;
  int stars = 0;
  bool isEndGame = false;
  std::function<void()> onYesClick;
  std::function<void()> onNoClick;
  bool dontCloseDialog = false;
};

// Opens the dialog scene over the current one. Answers the opened scene, or none when the scene
// manager refused (a transition runs, or a dialog is already open).
class DialogOpener {
public:
  virtual ~DialogOpener() = default;
  virtual std::shared_ptr<cv::Scene> openDialog(const DialogRequest& request) = 0;
};

}  // namespace game
