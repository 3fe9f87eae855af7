#pragma once
// The parachute bonus gifts: now and then a gift on a parachute floats down over the play field,
// drifting with the wind's sign. A launched gift that touches one earns two or three extra
// launches, once; the ground takes it away and gives nothing. Each one is a sensor body of the
// physics world with a sprite that follows it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/field/PhysicsRecord.h"
#include "vnk/timer/VNKTimer.h"

namespace cv {
class Layer;
class Sprite;
}  // namespace cv

namespace engine {
class PhysicsWorld;
}

namespace game {

struct FieldServices;

// One parachute gift.
struct PowerUpArrow : PhysicsRecord {
  PowerUpArrow() : PhysicsRecord(RecordTag::Arrow) {}
  std::shared_ptr<cv::Sprite> sprite;
  // Set at the first contact that removes it.
  bool isCollided = false;
  // Set once it has left the field; a contact reported later in the same step changes nothing.
  bool isRemoved = false;
};

class PowerUpGenerate {
public:
  static constexpr double kMass = 5;
  static constexpr double kSpriteScale = 0.6;

  struct Services {
    const FieldServices& field;
    // The wind in force now.
    std::function<engine::Vec2()> windForce;
    // Adds launches, shown at a game-layer point (the engine's bonus).
    std::function<void(int count, double x, double y)> addBonusShootTime;
  };

  explicit PowerUpGenerate(Services services);
  ~PowerUpGenerate();
  PowerUpGenerate(const PowerUpGenerate&) = delete;
  PowerUpGenerate& operator=(const PowerUpGenerate&) = delete;

  // Stores the game layer and the world and starts an empty list.
  void init(std::shared_ptr<cv::Layer> layer, std::shared_ptr<engine::PhysicsWorld> physicsWorld);
  // Makes count parachutes near the centre (a random offset puts each at or above the top of
  // the play field), falling at first.
  void createPowerUpArrows(int count, double x, double y, int priority);
  // One drift step: every live parachute drifts left or right by the wind's sign and falls; it
  // re-arms itself every 1/60 s. A step already due is cancelled first.
  void loop();
  void stopLoop();
  // Takes one off the list, destroys its body (the world defers that past a running step) and
  // disposes of its sprite.
  void destroyPowerUp(PowerUpArrow& arrow);
  void destroyPowerUpList(std::vector<std::shared_ptr<PowerUpArrow>>& list);

  // The contact handler of a parachute's fixture.
  void onPowerUpCollide(engine::ContactPhase phase, PowerUpArrow& arrow, engine::Fixture other);

  const std::vector<std::shared_ptr<PowerUpArrow>>& powerUpArrowList() const { return list_; }
  bool isLooping() const { return loopTimer_ && loopTimer_->isPending(); }

private:
  std::shared_ptr<PowerUpArrow> makeOne(engine::Vec2 at, int priority);

  Services s_;
  std::shared_ptr<cv::Layer> layer_;
  std::shared_ptr<engine::PhysicsWorld> physicsWorld_;
  std::vector<std::shared_ptr<PowerUpArrow>> list_;
  vnk::TimerHandle loopTimer_;
};

}  // namespace game
