/*
 * Builds numbers as closures over a particle context: constants, registers and fields are the
 * leaves, and combining values copies the operands into a new closure, so a result does not depend
 * on the lifetime of its parts. Nothing is computed while a value is built; each call walks the
 * whole tree again.
 */
#include "engine/particles/ParticleValue.h"

namespace engine {

ParticleValue::ParticleValue(double constant) : fn_([constant](ParticleContext&) { return constant; }) {}

ParticleValue ParticleValue::reg(int index) {
  return ParticleValue([index](ParticleContext& c) { return c.reg(index); });
}

ParticleValue ParticleValue::field(ParticleField f) {
  return ParticleValue([f](ParticleContext& c) {
    const Particle& p = c.particle();
    switch (f) {
      case ParticleField::X: return p.pos.x;
      case ParticleField::Y: return p.pos.y;
      case ParticleField::Dx: return p.vel.x;
      case ParticleField::Dy: return p.vel.y;
      case ParticleField::Age: return p.age;
      case ParticleField::Term: return p.term;
      case ParticleField::Progress: return c.progress();
    }
    return 0.0;
  });
}

ParticleValue ParticleValue::random(ParticleValue a, ParticleValue b) {
  return ParticleValue([a, b](ParticleContext& c) { return c.between(a(c), b(c)); });
}

ParticleValue ParticleValue::ease(ParticleValue from, ParticleValue to, EaseType type) {
  return ParticleValue([from, to, type](ParticleContext& c) {
    // Evaluated once and used twice, so a random start is the same number in both places. From 2
    // to 0, linear, at progress 0.25 gives 2 + (0 - 2) * 0.25 = 1.5.
    const double f = from(c);
    return f + (to(c) - f) * engine::ease(type, c.progress());
  });
}

ParticleValue operator+(const ParticleValue& a, const ParticleValue& b) {
  return ParticleValue([a, b](ParticleContext& c) { return a(c) + b(c); });
}

ParticleValue operator-(const ParticleValue& a, const ParticleValue& b) {
  return ParticleValue([a, b](ParticleContext& c) { return a(c) - b(c); });
}

ParticleValue operator*(const ParticleValue& a, const ParticleValue& b) {
  return ParticleValue([a, b](ParticleContext& c) { return a(c) * b(c); });
}

ParticleValue operator/(const ParticleValue& a, const ParticleValue& b) {
  // A zero divisor gives 0 rather than an infinity that would poison the particle.
  return ParticleValue([a, b](ParticleContext& c) {
    // Kept so that the number tested is the number divided by, even when the divisor is random.
    const double d = b(c);
    return d == 0.0 ? 0.0 : a(c) / d;
  });
}

}  // namespace engine
