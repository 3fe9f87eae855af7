#pragma once
// A force acting on every particle of a state.
#include "engine/core/Types.h"

namespace engine {

struct ParticleForce {
  // How the vector acts: Force and Gravity add it to the velocity each second (particles have
  // unit mass, so the two agree); Offset moves the particle by it each second.
  enum class Kind { Force, Gravity, Offset };

  Vec2 vector;
  Kind kind = Kind::Force;

  // A constant force of the plain kind.
  static constexpr ParticleForce linear(Vec2 v, Kind kind = Kind::Force) { return {v, kind}; }
};

}  // namespace engine
