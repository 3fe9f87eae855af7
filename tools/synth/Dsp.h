#pragma once
// Small building blocks of the synthesiser: a seeded noise source, filters and a room reverb.
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

constexpr double kPi = 3.14159265358979323846;

// A deterministic white-noise source (xorshift), so every build makes the same files.
class Noise {
public:
  explicit Noise(uint64_t seed = 0x9E3779B97F4A7C15ull) : state_(seed ? seed : 1) {}
  // The next sample, uniform in [-1, 1).
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 52) - 1.0;
  }
  // A uniform number in [lo, hi).
  double range(double lo, double hi) { return lo + (hi - lo) * 0.5 * (next() + 1.0); }

private:
  uint64_t state_;
};

// A state-variable filter (Chamberlin, twice oversampled) giving low, band and high pass at once.
class StateVariableFilter {
public:
  enum class Mode { Low, Band, High };
  // Filters one sample at the given cutoff (Hz) and resonance q (0.5 soft .. 10 sharp).
  double process(double in, double cutoff, double q, double rate, Mode mode) {
    const double f = 2.0 * std::sin(kPi * std::min(cutoff, rate * 0.2) / (2.0 * rate));
    const double damp = 1.0 / std::max(q, 0.5);
    double out = 0;
    for (int i = 0; i < 2; ++i) {
      low_ += f * band_;
      const double high = in - low_ - damp * band_;
      band_ += f * high;
      out = mode == Mode::Low ? low_ : mode == Mode::Band ? band_ : high;
    }
    return out;
  }

private:
  double low_ = 0;
  double band_ = 0;
};

// A one-pole low pass, used to soften bright sources.
class OnePole {
public:
  // Filters one sample; coefficient from the cutoff in Hz.
  double process(double in, double cutoff, double rate) {
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / rate);
    state_ += a * (in - state_);
    return state_;
  }

private:
  double state_ = 0;
};

// A small stereo room (parallel damped combs into series all-passes per side).
class Reverb {
public:
  Reverb(double rate, double room, double damp);
  // Adds the wet signal of (left, right) to the outputs, scaled by mix.
  void process(double inL, double inR, double mix, double& outL, double& outR);

private:
  struct Comb {
    std::vector<double> buf;
    size_t pos = 0;
    double store = 0;
  };
  struct AllPass {
    std::vector<double> buf;
    size_t pos = 0;
  };
  double combSide(std::vector<Comb>& combs, std::vector<AllPass>& passes, double in);
  std::vector<Comb> combsL_, combsR_;
  std::vector<AllPass> passL_, passR_;
  double feedback_;
  double damp_;
};

}  // namespace synth
