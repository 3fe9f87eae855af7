/*
 * Answers a dialog request by opening the one configured dialog scene, or warns and answers null
 * when no handler is registered for it.
 */
#include "app/AppDialogOpener.h"

#include "cv/core/Framework.h"
#include "engine/core/Log.h"

namespace app {

std::shared_ptr<cv::Scene> AppDialogOpener::openDialog(const game::DialogRequest& request) {
  if (!framework_.sceneHandlers.has(dialogScene_)) {
    log_.warn("Dialogs", std::string("no dialog scene to show '") + game::dialogIdName(request.dialogId) + "'");
    return nullptr;
  }
  return framework_.sceneManager.openScene(dialogScene_);
}

}  // namespace app
