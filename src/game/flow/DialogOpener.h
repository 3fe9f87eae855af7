#pragma once
// Opens the dialog scene over the current one with a request.
#include <memory>

#include "game/dialog/DialogRequest.h"

namespace cv {
class Scene;
}

namespace game {

class DialogOpener {
public:
  virtual ~DialogOpener() = default;
  // Answers the opened scene, or none when the scene manager refused (a transition runs, or a
  // dialog is already open).
  virtual std::shared_ptr<cv::Scene> openDialog(const DialogRequest& request) = 0;
};

}  // namespace game
