#include "game/dialog/DialogSceneOpener.h"

#include "cv/core/Framework.h"
#include "cv/manager/SceneManager.h"
#include "cv/manager/SceneRequest.h"
#include "game/dialog/DialogScene.h"

namespace game {

std::shared_ptr<cv::Scene> DialogSceneOpener::openDialog(const DialogRequest& request) {
  cv::SceneManager& manager = services_.framework.sceneManager;
  // Refused requests must build nothing, so the handler is made only when the open can go on.
  if (manager.isTransitioning() || manager.findSceneByName(sceneName_)) return nullptr;
  cv::SceneRequest open;
  open.transition = request.animation;
  open.handler = std::make_shared<DialogScene>(services_, request);
  auto scene = manager.openScene(sceneName_, std::move(open));
  if (scene) dialog_ = scene;
  return scene;
}

}  // namespace game
