#pragma once
// A CPU particle system: a prop that holds live particles, updates them once per step with an
// action of the action tree and draws the sprites their render functions add as textured quads of
// its deck (one batch per frame). Its blend mode is the prop's. What it drew is kept from frame to
// frame until its sprites change (an update with sprites before or after it, a clear), so a
// system that stands still, or frames drawn without a step between them, cost no new vertices.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/action/ActionTree.h"
#include "engine/core/Random.h"
#include "engine/gfx/Prop.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleState.h"

namespace engine {

class ParticleSystem : public Prop {
public:
  ParticleSystem() { drawsItselfAlike(); }
  // An empty system with no particles reserved.
  static std::shared_ptr<ParticleSystem> create();

  // Sets how many particles may live at once and how many registers each has; births past the
  // cap are dropped. Live particles beyond a smaller cap go at once.
  void reserveParticles(int count, int registers);
  // Sets how many sprites are drawn per frame at most.
  void reserveSprites(int count);
  // Sets the number of state slots (from 1).
  void reserveStates(int count);
  // Puts a state into a slot (from 1); ignored outside the reserved slots.
  void setState(int index, std::shared_ptr<ParticleState> state);
  // The state of a slot, or none.
  std::shared_ptr<ParticleState> state(int index) const;

  // Seeds the system's random generator (emitters and scripts draw from it).
  void setSeed(std::uint64_t seed) { random_.seed(seed); }
  Random& random() { return random_; }

  // Gives birth to one particle at a point with a velocity in a state; answers false when the
  // cap is reached or the state slot is empty.
  bool pushParticle(Vec2 pos, Vec2 vel = {}, int state = 1);
  // Gives birth to count particles at a point (a burst); answers how many were born.
  int surge(int count, Vec2 pos, Vec2 vel = {}, int state = 1);

  // Advances every particle by dt seconds and rebuilds the sprites.
  void update(double dt);
  // Starts updating with an action under the tree's current root; harmless while it runs.
  void start(ActionTree& tree);
  // Stops updating; particles and sprites stay as they are.
  void stop();
  // True while the updating action runs.
  bool isRunning() const;

  // Drops every particle and sprite.
  void clear();
  // Drops the sprites drawn now (particles stay and draw again on the next update).
  void clearSprites() {
    if (!sprites_.empty()) changed();
    sprites_.clear();
  }

  // The live particles.
  const std::vector<Particle>& particles() const { return particles_; }
  // The sprites of the last update.
  const std::vector<ParticleSprite>& sprites() const { return sprites_; }
  // The number of live particles.
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // The particle cap.
  int capacity() const { return capacity_; }
  // True when no particle lives.
  bool isIdle() const { return particles_.empty(); }

  void draw(DrawContext& context) const override;

private:
  std::vector<Particle> particles_;
  std::vector<ParticleSprite> sprites_;
  std::vector<std::shared_ptr<ParticleState>> states_;
  Random random_;
  std::weak_ptr<Action> updater_;
  int capacity_ = 0;
  int registers_ = 0;
  int spriteCap_ = 0;
};

}  // namespace engine
