#pragma once
// Short in-game banners shown one at a time: each slides in from the top or bottom edge of the
// visible world, rests for a set time (or until touched) and slides back out; the next request
// in the first-in, first-out queue follows. The slides and waits are engine actions, so they
// stand still during an engine pause, and resume() keeps them running under the restored root.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cv/display/Group.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "engine/action/Action.h"
#include "engine/core/Types.h"
#include "vnk/VNK.h"
#include "vnk/list/LinkedList.h"
#include "vnk/timer/VNKTimer.h"

namespace cv {
class Animation;
class Framework;
class Layer;
}  // namespace cv

namespace game {

class TexturePacker;

// A frame of an atlas, with an optional scale (icons only).
struct BannerFrame {
  std::string texture;
  std::string tpId;
  std::optional<double> scaleX;
  std::optional<double> scaleY;
};

// One banner to show. The queue fills in the display objects it makes.
struct BannerRequest : vnk::LinkedListHook<BannerRequest> {
  std::shared_ptr<cv::Layer> layer;
  BannerFrame bg;
  std::optional<BannerFrame> icon;
  std::string msg;
  std::string textFont;
  double textSize = 24;
  // Text colour components (r, g, b and optionally a); white when empty.
  std::vector<double> color;
  // VNKNotification::POSITION_TOP for the top edge; anything else the bottom edge.
  int position = 0;
  std::optional<BannerFrame> iconTick;
  std::optional<BannerFrame> closeBtn;
  // Slide speed in world units per second, and the seconds the banner rests.
  double speed = 500;
  double delay = 2;

  // Made when the banner shows.
  std::shared_ptr<cv::Group> group;
  std::shared_ptr<cv::Sprite> bgSprite;
  std::shared_ptr<cv::Sprite> iconSprite;
  std::shared_ptr<cv::TextLabel> text;
  std::shared_ptr<cv::Sprite> tickSprite;
  std::shared_ptr<cv::Sprite> closeSprite;
};

class VNKNotification {
public:
  static constexpr int POSITION_TOP = 0;
  static constexpr int POSITION_BOTTOM = 1;
  static constexpr int CUSTOM_LEFT = 2;
  static constexpr int CUSTOM_RIGHT = 3;
  static constexpr int CUSTOM_TOP = 4;
  static constexpr int CUSTOM_BOTTOM = 5;
  static constexpr int CUSTOM_FADE_IN = 6;
  static constexpr int CUSTOM_FADE_OUT = 7;
  static constexpr int kPriority = 2000;

  // The geometry comes from the device profile as it is now.
  VNKNotification(cv::Framework& framework, const TexturePacker& packer, const vnk::VNK& vnk, vnk::VNKTimer& timers);
  ~VNKNotification();
  VNKNotification(const VNKNotification&) = delete;
  VNKNotification& operator=(const VNKNotification&) = delete;

  // Queues the request and shows it when no banner is showing.
  void show(std::shared_ptr<BannerRequest> request);
  // Shows the first queued request unless a banner is showing.
  void showNext();
  // After an engine pause: moves the current slide and wait under the restored root.
  void resume(const std::shared_ptr<engine::Action>& rootAction);

  bool isShowing() const { return showing_; }
  const std::shared_ptr<BannerRequest>& current() const { return current_; }
  int queued() const { return queue_.length(); }
  bool isDisplayingNotification = false;

  // The geometry in world units.
  engine::Vec2 bannerSize() const { return size_; }
  engine::Vec2 topStart() const { return topStart_; }
  engine::Vec2 topRest() const { return topRest_; }
  engine::Vec2 bottomStart() const { return bottomStart_; }
  engine::Vec2 bottomRest() const { return bottomRest_; }

private:
  void display(const std::shared_ptr<BannerRequest>& request);
  // Starts the slide out after `delay` seconds, in place of whatever was pending; once the
  // slide out has begun, later calls for the same banner do nothing.
  void close(std::uint64_t generation, double delay);
  void slideOut(std::uint64_t generation);
  void remove(std::uint64_t generation);
  std::shared_ptr<cv::Sprite> sprite(const BannerFrame& frame, const std::shared_ptr<cv::Layer>& layer);
  void slide(std::uint64_t generation, engine::Vec2 to, double speed, void (VNKNotification::*then)(std::uint64_t));

  cv::Framework& framework_;
  const TexturePacker& packer_;
  const vnk::VNK& vnk_;
  vnk::VNKTimer& timers_;
  engine::Vec2 size_, topStart_, topRest_, bottomStart_, bottomRest_;

  vnk::LinkedList<BannerRequest> queue_;
  bool showing_ = false;
  std::shared_ptr<BannerRequest> current_;
  // Counts banners shown; pending steps carry the number of theirs and do nothing once
  // another banner (or none) is current.
  std::uint64_t generation_ = 0;
  bool closing_ = false;
  std::shared_ptr<cv::Animation> animation_;
  vnk::TimerHandle timer_;
};

}  // namespace game
