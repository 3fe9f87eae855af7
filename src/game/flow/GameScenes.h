#pragma once
// The registry of the game's open scenes: the game scene while it exists and the last dialog
// scene opened. Held weakly, so a closed scene is simply gone.
#include <memory>

namespace cv {
class Scene;
}

namespace game {

struct GameScenes {
  std::weak_ptr<cv::Scene> game;
  std::weak_ptr<cv::Scene> dialog;
};

}  // namespace game
