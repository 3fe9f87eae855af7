#pragma once
// A timed emitter: at intervals drawn between two bounds it releases a number of particles,
// drawn between two bounds, into a particle system, each at a random point of its rectangle with
// a speed and direction drawn between bounds. It has a location of its own and is not a child
// of the system.
#include <memory>

#include "engine/action/ActionTree.h"
#include "engine/core/Types.h"

namespace engine {

class ParticleSystem;

class ParticleEmitter : public std::enable_shared_from_this<ParticleEmitter> {
public:
  // An emitter feeding the system (held weakly); it releases 1 particle every second at its
  // location until told otherwise.
  static std::shared_ptr<ParticleEmitter> create(std::weak_ptr<ParticleSystem> system);

  // Sets the system fed.
  void setSystem(std::weak_ptr<ParticleSystem> system) { system_ = std::move(system); }
  // Sets the location in the system's coordinates; the rectangle is relative to it.
  void setLoc(Vec2 loc) { loc_ = loc; }
  Vec2 loc() const { return loc_; }
  // Sets the area particles are released from, relative to the location (a point when empty).
  void setRect(Rect rect) { rect_ = rect; }
  Rect rect() const { return rect_; }
  // Sets the bounds of the interval between releases, in seconds (either order).
  void setFrequency(double a, double b) {
    freqA_ = a;
    freqB_ = b;
  }
  // Sets the bounds of the number of particles per release (either order).
  void setEmission(int a, int b) {
    emitA_ = a;
    emitB_ = b;
  }
  // Sets the bounds of the initial speed in units per second (either order).
  void setMagnitude(double a, double b) {
    magA_ = a;
    magB_ = b;
  }
  // Sets the bounds of the initial direction in degrees (0 along +x, 90 along +y).
  void setAngle(double a, double b) {
    angA_ = a;
    angB_ = b;
  }
  // Sets the state slot of the particles released.
  void setState(int state) { state_ = state; }

  // Releases count particles now; answers how many were born.
  int surge(int count);
  // Releases as the intervals come, with an action under the tree's current root. The first
  // release comes on the first step. Harmless while it runs.
  void start(ActionTree& tree);
  // Stops releasing; particles already released live out their life.
  void stop();
  // True while the releasing action runs.
  bool isRunning() const;
  // Advances the emitter's clock by dt seconds, releasing when an interval ends.
  void tick(double dt);

private:
  ParticleEmitter() = default;

  std::weak_ptr<ParticleSystem> system_;
  std::weak_ptr<Action> ticker_;
  Vec2 loc_;
  Rect rect_;
  double freqA_ = 1.0, freqB_ = 1.0;
  int emitA_ = 1, emitB_ = 1;
  double magA_ = 0.0, magB_ = 0.0;
  double angA_ = 0.0, angB_ = 360.0;
  int state_ = 1;
  double untilNext_ = 0.0;
};

}  // namespace engine
