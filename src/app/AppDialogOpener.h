#pragma once
// The game flow's dialog opener: the run's dialog scene opener.
#include "game/dialog/DialogSceneOpener.h"
#include "game/flow/DialogOpener.h"

namespace app {

class AppDialogOpener : public game::DialogOpener {
public:
  explicit AppDialogOpener(game::DialogSceneOpener& opener) : opener_(opener) {}

  std::shared_ptr<cv::Scene> openDialog(const game::DialogRequest& request) override {
    return opener_.openDialog(request);
  }

private:
  game::DialogSceneOpener& opener_;
};

}  // namespace app
