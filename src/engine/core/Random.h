#pragma once
// The one seeded random generator of a run; the same seed gives the same sequence on every machine.
#include <cstdint>

namespace engine {

// A deterministic pseudo-random generator (xoshiro256** seeded through splitmix64).
class Random {
public:
  // A generator with the given seed.
  explicit Random(std::uint64_t seed = 1);

  // Restarts the sequence from a seed.
  void seed(std::uint64_t seed);
  // The seed last given.
  std::uint64_t seedValue() const { return seed_; }

  // The next raw 64-bit value.
  std::uint64_t nextU64();
  // A real number uniformly in [0, 1).
  double uniform();
  // A whole number uniformly in [lo, hi], both ends included; lo when hi < lo.
  std::int64_t integer(std::int64_t lo, std::int64_t hi);
  // A real number uniformly in [lo, hi).
  double real(double lo, double hi);

private:
  std::uint64_t seed_ = 0;
  std::uint64_t s_[4] = {0, 0, 0, 0};
};

}  // namespace engine
