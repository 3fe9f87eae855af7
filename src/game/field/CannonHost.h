#pragma once
// What the cannon needs of the game around it: the wind, the number of dots of its preview, the
// colour to load, the launch it makes, and where its gift's contacts end up.
#include <memory>
#include <optional>

#include "engine/core/Types.h"

namespace game {

class GameAudio;
struct GiftRecord;
struct HangItem;
struct HangTarget;

class CannonHost {
public:
  virtual ~CannonHost() = default;

  virtual engine::Vec2 getWindForce() const = 0;
  virtual int getTrajectoryPointNumber() const = 0;
  // The next colour, with its targets marked; none when no target is open.
  virtual std::optional<int> getItemIdFromXTree() = 0;
  // The pusher has sprung: the launch is under way.
  virtual void onGiftFired() = 0;
  // A gift has left the barrel.
  virtual void onLaunchMade() = 0;
  virtual void onGiftCollideWithTarget(const std::shared_ptr<GiftRecord>& gift, HangTarget& hangTarget, double collideX,
                                       double collideY) = 0;
  virtual void onGiftCollideWithItem(const std::shared_ptr<GiftRecord>& gift, HangItem& hangItem, double collideX,
                                     double collideY) = 0;
  // Ends the gift's launch (once), removing the gift after the delay.
  virtual void fireMissTarget(const std::shared_ptr<GiftRecord>& gift, double delay) = 0;
  // The game's sounds; none: silent.
  virtual GameAudio* gameAudio() const = 0;
};

}  // namespace game
