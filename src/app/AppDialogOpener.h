#pragma once
// The game's dialog opener: the dialog scene over the current scene, wired to the run's saved
// records, sound volumes and game flow.
#include <memory>

#include "game/dialog/DialogSceneOpener.h"
#include "game/dialog/DialogServices.h"
#include "game/flow/DialogOpener.h"

namespace app {

class AppDialogOpener : public game::DialogOpener {
public:
  explicit AppDialogOpener(game::DialogServices services)
      : services_(std::make_unique<game::DialogServices>(std::move(services))), opener_(*services_) {}

  std::shared_ptr<cv::Scene> openDialog(const game::DialogRequest& request) override {
    return opener_.openDialog(request);
  }

private:
  std::unique_ptr<game::DialogServices> services_;
  game::DialogSceneOpener opener_;
};

}  // namespace app
