/*
 * Produces the random sequence from four 64-bit words of state, which seeding fills through
 * splitmix. The real and integer draws take their bits from nextU64, so each call moves the one
 * shared sequence on.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seedValue) { seed(seedValue); }

void Random::seed(std::uint64_t seedValue) {
  seed_ = seedValue;
  std::uint64_t x = seedValue;
  // The four outputs come from four different counters, so they cannot all be zero, a state that
  // nextU64 would never leave.
  for (auto& s : s_) s = splitmix(x);
}

std::uint64_t Random::nextU64() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
double Random::uniform() { return static_cast<double>(nextU64() >> 11) * 0x1.0p-53; }

std::int64_t Random::integer(std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  // Unsigned arithmetic avoids signed overflow; the full span wraps to 0.
  const std::uint64_t range = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
  if (range == 0) return static_cast<std::int64_t>(nextU64());  // the whole 64-bit range
  // Rejection sampling keeps every value equally likely.
  const std::uint64_t limit = (~std::uint64_t{0}) - ((~std::uint64_t{0}) % range + 1) % range;
  std::uint64_t v = nextU64();
  while (v > limit) v = nextU64();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + v % range);
}

double Random::real(double lo, double hi) { return lo + (hi - lo) * uniform(); }

}  // namespace engine
