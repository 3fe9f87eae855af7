#pragma once
// What a particle's init and render functions work on: the particle, its registers, the
// system's random generator and the sprites of the frame.
#include <cstddef>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/Particle.h"

namespace engine {

class ParticleContext {
public:
  // A context for one particle; sprites may be none (init functions draw nothing).
  ParticleContext(Particle& particle, Random& random, std::vector<ParticleSprite>* sprites, std::size_t spriteCap,
                  double dt);

  // The particle worked on.
  Particle& particle() { return particle_; }
  // A register's value (0 outside the reserved registers).
  double reg(int index) const;
  // Sets a register (ignored outside the reserved registers).
  void setReg(int index, double value);
  // The share of its life the particle has lived, 0 to 1.
  double progress() const;
  // The seconds of the current update (0 at birth).
  double dt() const { return dt_; }
  // The system's random generator.
  Random& random() { return random_; }
  // A random number between a and b (either order).
  double between(double a, double b) { return a + (b - a) * random_.uniform(); }

  // Adds a sprite at the particle's position for this frame; past the sprite budget the sprite
  // is a scratch one that is not drawn.
  ParticleSprite& addSprite();
  // The sprite added last for this particle in this frame, or none.
  ParticleSprite* sprite();
  // Ends the particle at the end of this update.
  void kill() { particle_.dead = true; }

private:
  Particle& particle_;
  Random& random_;
  std::vector<ParticleSprite>* sprites_;
  std::size_t spriteCap_;
  double dt_;
  ParticleSprite* current_ = nullptr;
  ParticleSprite scratch_;
};

}  // namespace engine
