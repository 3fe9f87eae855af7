#pragma once
// The title menu's play head: the round play face drawn under the (invisible) play button. At
// rest it breathes, a slow swell and settle; touched, it squashes, springs up past its size and
// settles, and only then reports that the touch animation has finished.
#include <functional>
#include <memory>

#include "game/atlas/ArtCatalogue.h"

namespace cv {
class Animation;
class Framework;
class Layer;
class Sprite;
}  // namespace cv

namespace game {

class AtlasSets;

class HeadPlay : public std::enable_shared_from_this<HeadPlay> {
public:
  // The frame of the menu atlas the head shows.
  static constexpr const char* kFrame = menuFrames::kAnimIdle;
  // Seconds of one breath at rest and of the whole touch animation.
  static constexpr double kIdleSeconds = 1.6;
  static constexpr double kTouchSeconds = 0.45;

  HeadPlay(cv::Framework& framework, const AtlasSets& atlas) : framework_(framework), atlas_(atlas) {}
  ~HeadPlay();
  HeadPlay(const HeadPlay&) = delete;
  HeadPlay& operator=(const HeadPlay&) = delete;

  // Puts the head on the layer at (x, y) with the draw priority, turned by rotation degrees.
  void init(const std::shared_ptr<cv::Layer>& layer, double x, double y, int priority, double rotation);
  // Starts the breathing at rest (nothing when it runs already or the head is gone).
  void startAnim();
  // Stops the breathing and restores the head's size.
  void stopAnim();
  // Stops the breathing and plays the touch animation; onFinished is called once when it has
  // finished. A second call while it plays is ignored.
  void playTouchAnim(std::function<void()> onFinished);
  // Stops every animation and takes the head off its layer; calling it again does nothing.
  void destroy();

  bool isIdleRunning() const;
  bool isTouchRunning() const;
  const std::shared_ptr<cv::Sprite>& sprite() const { return sprite_; }

private:
  void touchFinished();

  cv::Framework& framework_;
  const AtlasSets& atlas_;
  std::shared_ptr<cv::Sprite> sprite_;
  std::shared_ptr<cv::Animation> idle_;
  std::shared_ptr<cv::Animation> touch_;
  std::function<void()> onTouchFinished_;
  double baseScaleX_ = 1, baseScaleY_ = 1;
};

}  // namespace game
