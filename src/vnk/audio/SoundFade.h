#pragma once
// The rise of a tracked sound during a fade-in. The ramp moves the fade's share of the level from
// 0 to 1, and the sound plays at the level times that share, so a master volume change during the
// fade takes effect at once and the fade ends at the new level instead of the old one.
#include <memory>

#include "engine/action/Attribute.h"

namespace engine {
class ActionTree;
class Sound;
class Tween;
}  // namespace engine

namespace vnk {

class SoundFade : public engine::AttributeTarget, public std::enable_shared_from_this<SoundFade> {
public:
  // A fade of the sound that rises to `level` (base volume times the channel's master).
  static std::shared_ptr<SoundFade> create(std::weak_ptr<engine::Sound> sound, double level);

  // Ramps the share from where it is to 1 over seconds, an action under the tree's current root
  // (so an engine pause freezes it, and a pause's root drops it).
  void start(engine::ActionTree& tree, double seconds);
  // Ends the ramp where it is; the sound keeps its volume.
  void stop();
  // Whether the ramp still runs (frozen by a pause counts; dropped or finished does not).
  bool isRunning() const;
  // Moves the level the fade rises to and sets the sound to its share of it now.
  void setLevel(double level);
  // The level the fade rises to.
  double level() const { return level_; }
  // The share of the level reached so far, 0 to 1.
  double share() const { return share_; }

  // AttributeTarget: AttrVolume is the share.
  double getAttr(int attr) const override;
  void setAttr(int attr, double value) override;

private:
  SoundFade(std::weak_ptr<engine::Sound> sound, double level) : sound_(std::move(sound)), level_(level) {}
  void apply();

  std::weak_ptr<engine::Sound> sound_;
  std::weak_ptr<engine::Tween> ramp_;
  double level_;
  double share_ = 0.0;
};

}  // namespace vnk
