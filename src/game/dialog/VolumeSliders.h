#pragma once
// The music and effects sliders of the options and pause dialogs: a bar with a knob over it and
// a label. Dragging the knob, or tapping the bar, moves the knob and applies the volume at once;
// the dialog saves the settings when it goes away.
//
// Geometry per slider, with C its centre and W the adjusted travel: the knob's centre stays in
// [L, R] with L = C - 3 - W/2 and R = C + 3 + W/2, and the volume is (x - L) / W, so the left
// end gives 0, L + W gives 1 and the right end a little more than 1. The settings keep that
// value as it is; the sound facade receives it clamped to [0, 1].
#include <functional>
#include <memory>

#include "engine/core/Types.h"

namespace cv {
class Event;
class Group;
class Sprite;
class TextLabel;
}  // namespace cv
namespace vnk {
class GameConfig;
}

namespace game {

class DialogKit;

class VolumeSlider {
public:
  enum class Channel { music, sfx };

  // Where the knob lies: the ends and the travel in world units.
  struct Track {
    double left = 0;
    double right = 0;
    double width = 0;
    // The volume at a knob x; the knob x of a volume, clamped to the ends.
    double volumeAt(double x) const { return (x - left) / width; }
    double clamp(double x) const { return x < left ? left : x > right ? right : x; }
    double xOf(double volume) const { return clamp(left + volume * width); }
  };

  // Applies a volume to the sound facade's master volume of the channel.
  using ApplyVolume = std::function<void(Channel, double)>;

  VolumeSlider(const DialogKit& kit, Channel channel, vnk::GameConfig& config, ApplyVolume apply);

  // Puts the knob at the place of the volume without changing any volume.
  void placeByValue(double volume);
  // Moves the knob to x (clamped) and, unless dontSave, stores and applies the volume of its
  // new place.
  void placeByPos(double x, bool dontSave);

  Channel channel() const { return channel_; }
  const Track& track() const { return track_; }
  bool isTouching() const { return isTouching_; }
  const std::shared_ptr<cv::Sprite>& bar() const { return bar_; }
  const std::shared_ptr<cv::Sprite>& knob() const { return knob_; }
  // The blue fill of the groove, from its start to the knob.
  const std::shared_ptr<cv::Sprite>& fill() const { return fill_; }
  const std::shared_ptr<cv::TextLabel>& label() const { return label_; }

private:
  // Whether a world point lies in the touch box around the knob, edges included.
  bool inTouchBox(double x, double y) const;
  void onKnobTouchDown(cv::Event& e);
  void onKnobTouchMove(cv::Event& e);
  void onKnobTouchUp(cv::Event& e);
  void onVolumeBarTouchDown(cv::Event& e);

  Channel channel_;
  vnk::GameConfig& config_;
  ApplyVolume apply_;
  Track track_;
  engine::Vec2 area_;
  bool isTouching_ = false;
  std::shared_ptr<cv::Sprite> bar_;
  std::shared_ptr<cv::Sprite> knob_;
  std::shared_ptr<cv::Sprite> fill_;
  engine::Vec2 fillScale_;  // the fill's own scale, before it is stretched
  double fillStart_ = 0;    // where the fill begins, inside the groove's rounded blue start
  // Stretches the fill from its start to the knob.
  void updateFill();
  std::shared_ptr<cv::TextLabel> label_;
};

// Builds both sliders with their labels into the dialog's group and puts each knob at the
// saved volume.
struct VolumeSliders {
  VolumeSliders(const DialogKit& kit, const std::shared_ptr<cv::Group>& group, vnk::GameConfig& config,
                VolumeSlider::ApplyVolume apply);
  VolumeSlider music;
  VolumeSlider sfx;
};

}  // namespace game
