/*
 * Gives code working on a particle bounds-checked registers and a place to write sprites, so a
 * full or absent sprite list needs no special case in the caller.
 */
#include "engine/particles/ParticleContext.h"

#include <algorithm>

namespace engine {

ParticleContext::ParticleContext(Particle& particle, Random& random, std::vector<ParticleSprite>* sprites,
                                 std::size_t spriteCap, double dt)
    : particle_(particle), random_(random), sprites_(sprites), spriteCap_(spriteCap), dt_(dt) {}

double ParticleContext::reg(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= particle_.regs.size()) return 0.0;
  return particle_.regs[static_cast<std::size_t>(index)];
}

void ParticleContext::setReg(int index, double value) {
  if (index < 0 || static_cast<std::size_t>(index) >= particle_.regs.size()) return;
  particle_.regs[static_cast<std::size_t>(index)] = value;
}

double ParticleContext::progress() const {
  // A term of zero or less counts as fully lived and is never divided by; age 0.5 of term 2 gives
  // 0.25.
  if (particle_.term <= 0.0) return 1.0;
  return std::clamp(particle_.age / particle_.term, 0.0, 1.0);
}

ParticleSprite& ParticleContext::addSprite() {
  ParticleSprite s;
  s.pos = particle_.pos;
  if (sprites_ && sprites_->size() < spriteCap_) {
    sprites_->push_back(s);
    // Growing the vector may move its elements, so a reference from an earlier addSprite must not
    // be kept.
    current_ = &sprites_->back();
  } else {
    scratch_ = s;
    current_ = &scratch_;
  }
  return *current_;
}

ParticleSprite* ParticleContext::sprite() { return current_; }

}  // namespace engine
