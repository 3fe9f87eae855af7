#pragma once
// A number that a particle description computes for each particle: a constant, a register, a
// field of the particle, a random draw between two values, or an ease between two values over
// the particle's life. Values combine with + - * /.
#include <functional>

#include "engine/action/Ease.h"
#include "engine/particles/ParticleContext.h"

namespace engine {

// Fields of a particle a description can read or write.
enum class ParticleField { X, Y, Dx, Dy, Age, Term, Progress };

class ParticleValue {
public:
  // A constant.
  ParticleValue(double constant);  // NOLINT: constants convert on purpose
  // The value of a register.
  static ParticleValue reg(int index);
  // A field of the particle.
  static ParticleValue field(ParticleField field);
  // A fresh random draw between two values (either order) each time it is computed.
  static ParticleValue random(ParticleValue a, ParticleValue b);
  // From one value to another over the particle's life, along an ease curve.
  static ParticleValue ease(ParticleValue from, ParticleValue to, EaseType type = EaseType::Linear);

  // Computes the value for the particle of the context.
  double operator()(ParticleContext& ctx) const { return fn_(ctx); }

  friend ParticleValue operator+(const ParticleValue& a, const ParticleValue& b);
  friend ParticleValue operator-(const ParticleValue& a, const ParticleValue& b);
  friend ParticleValue operator*(const ParticleValue& a, const ParticleValue& b);
  friend ParticleValue operator/(const ParticleValue& a, const ParticleValue& b);

private:
  explicit ParticleValue(std::function<double(ParticleContext&)> fn) : fn_(std::move(fn)) {}
  std::function<double(ParticleContext&)> fn_;
};

}  // namespace engine
