#pragma once
// One live particle and one sprite drawn for it in a frame. Positions are in the particle
// system's local coordinates (design units), angles in degrees.
#include <vector>

#include "engine/core/Types.h"

namespace engine {

struct Particle {
  Vec2 pos;
  Vec2 vel;                  // units per second
  double age = 0.0;          // seconds since birth
  double term = 1.0;         // seconds it lives
  int state = 1;             // its state in the system (from 1)
  std::vector<double> regs;  // the registers its scripts share
  bool dead = false;         // ends at the end of this update
};

struct ParticleSprite {
  Vec2 pos;
  double rot = 0.0;
  Vec2 scale{1.0, 1.0};
  Color color;    // straight colour; components are clamped to 0..1 when drawn
  int index = 1;  // the deck entry (from 1)
};

}  // namespace engine
