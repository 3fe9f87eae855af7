#pragma once
// The scenery behind the play field on the game layer: the back and front backgrounds, a band of
// two large clouds that scrolls endlessly, two to five small clouds that drift across the sky and
// wrap round, and the level's decorations. The clouds move with the level's horizontal wind,
// one step per 1/60 s timer tick.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "game/level/LevelRecord.h"
#include "vnk/timer/VNKTimer.h"

namespace cv {
class Framework;
class Layer;
class Sprite;
}  // namespace cv

namespace engine {
class Random;
}

namespace vnk {
class VNK;
}

namespace game {

class AtlasSets;

inline constexpr int BG_FRONT_PRIORITY = 10;
inline constexpr int BG_BACK_PRIORITY = 1;

class BackgroundManager {
public:
  struct Services {
    const AtlasSets& atlas;
    const vnk::VNK& profile;
    vnk::VNKTimer& timer;
    engine::Random& random;
    // The wind in force now (the engine's).
    std::function<engine::Vec2()> windForce;
  };

  explicit BackgroundManager(Services services);
  ~BackgroundManager();
  BackgroundManager(const BackgroundManager&) = delete;
  BackgroundManager& operator=(const BackgroundManager&) = delete;

  // Stores the game layer and empties both lists.
  void init(std::shared_ptr<cv::Layer> layer);
  // The backgrounds and the cloud band; once, for the first play field.
  void prepareBackground();
  // Small clouds moving with the current wind and the level's decorations, in place of the
  // previous ones; the tick runs afterwards.
  void constructLevel(const LevelRecord& levelData);
  // Band speed / 8 and small clouds speed / 4 per tick (design units).
  void setCloudSpeed(double speed);
  // One tick; it re-arms itself. Any tick already due is cancelled first, so exactly one chain
  // runs however often the level is rebuilt.
  void loop();
  void stopLoop();

  void loadBackground();
  void createBigCloud();
  void createCloud(double speed);
  void createBgItems(const std::vector<LevelBgItem>& items);
  void destroyLevel();
  void destroyBigCloud();

  const std::shared_ptr<cv::Sprite>& bgBack() const { return bgBack_; }
  const std::shared_ptr<cv::Sprite>& bgFront() const { return bgFront_; }
  const std::shared_ptr<cv::Sprite>& bigCloud1() const { return bigCloud1_; }
  const std::shared_ptr<cv::Sprite>& bigCloud2() const { return bigCloud2_; }
  const std::vector<std::shared_ptr<cv::Sprite>>& clouds() const { return clouds_; }
  const std::vector<std::shared_ptr<cv::Sprite>>& items() const { return items_; }
  double bigCloudSpeed() const { return bigCloudSpeed_; }
  double smallCloudSpeed() const { return smallCloudSpeed_; }
  // The width of one band copy and the y of the band, in game-layer units.
  double bandWidth() const;
  double cloudLocY() const { return cloudLocY_; }
  // The part of the game layer the view shows (the layer is scaled and shifted per view class).
  engine::Rect visibleArea() const;
  bool isLooping() const { return loopTimer_ && loopTimer_->isPending(); }

private:
  std::shared_ptr<cv::Sprite> sprite(const std::string& frame, double x, double y, int priority) const;
  double adjust(double v) const;
  // A y in the upper part of the view for a small cloud.
  double randomCloudY() const;

  Services s_;
  std::shared_ptr<cv::Layer> layer_;
  std::shared_ptr<cv::Sprite> bgBack_, bgFront_, bigCloud1_, bigCloud2_;
  double bigCloudScale_ = 1;
  double cloudLocY_ = 0;
  bool loopFlag_ = false;
  std::vector<std::shared_ptr<cv::Sprite>> clouds_;
  std::vector<std::shared_ptr<cv::Sprite>> items_;
  double bigCloudSpeed_ = 0;
  double smallCloudSpeed_ = 0;
  double cloudLeftStartPoint_ = 0;
  double cloudRightStartPoint_ = 0;
  vnk::TimerHandle loopTimer_;
};

}  // namespace game
