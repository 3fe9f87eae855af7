#pragma once
// Opens the dialog scene through the scene manager with the request.
#include <string>

#include "game/flow/DialogOpener.h"

namespace engine {
class Log;
}

namespace cv {
class Framework;
}

namespace app {

class AppDialogOpener : public game::DialogOpener {
public:
  AppDialogOpener(cv::Framework& framework, std::string dialogScene, const engine::Log& log)
      : framework_(framework), dialogScene_(std::move(dialogScene)), log_(log) {}

  std::shared_ptr<cv::Scene> openDialog(const game::DialogRequest& request) override;

private:
  cv::Framework& framework_;
  std::string dialogScene_;
  const engine::Log& log_;
};

}  // namespace app
