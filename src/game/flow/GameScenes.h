#pragma once
// The registry of the game's open scenes: the title-menu scene and the game scene while they
// exist, and the last dialog scene opened. Held weakly, so a closed scene is simply gone.
#include <memory>
#include <string>

namespace cv {
class Scene;
}

namespace game {

struct GameScenes {
  std::weak_ptr<cv::Scene> game;
  std::weak_ptr<cv::Scene> dialog;
  // The request id of that dialog.
  std::string dialogId;
  // The title-menu scene, recorded by whoever opens it.
  std::weak_ptr<cv::Scene> menu;

  // Records a dialog opened for the request id (none: the opening was refused).
  void setDialog(const std::shared_ptr<cv::Scene>& scene, const std::string& id) {
    dialog = scene;
    dialogId = scene ? id : std::string();
  }
  // The open dialog's id, or empty when no dialog is open.
  std::string openDialogId() const { return dialog.expired() ? std::string() : dialogId; }
};

}  // namespace game
