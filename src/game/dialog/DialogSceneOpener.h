#pragma once
// Opens the dialog scene over the current scene for a request, driven by a fresh dialog-scene
// handler, and remembers the scene it opened.
#include <memory>
#include <string>

#include "game/dialog/DialogRequest.h"
#include "game/dialog/DialogServices.h"

namespace cv {
class Scene;
}

namespace game {

class DialogSceneOpener {
public:
  static constexpr const char* kSceneName = "scripts/dialog";

  explicit DialogSceneOpener(DialogServices& services, std::string sceneName = kSceneName)
      : services_(services), sceneName_(std::move(sceneName)) {}

  // The opened scene, or none when the scene manager refused (a transition plays, or the dialog
  // scene is open already); a refused request builds nothing.
  std::shared_ptr<cv::Scene> openDialog(const DialogRequest& request);

  // The dialog scene last opened while it lives.
  std::shared_ptr<cv::Scene> dialog() const { return dialog_.lock(); }

private:
  DialogServices& services_;
  std::string sceneName_;
  std::weak_ptr<cv::Scene> dialog_;
};

}  // namespace game
