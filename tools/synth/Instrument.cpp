#include "Instrument.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

double get(const Params& p, const char* key, double fallback) {
  auto it = p.find(key);
  return it == p.end() ? fallback : it->second;
}

size_t samplesFor(double seconds, double rate) { return static_cast<size_t>(std::max(0.0, seconds) * rate); }

// A short linear rise that keeps every attack free of clicks.
double attackRamp(double t, double attack) { return attack <= 0 ? 1.0 : std::min(1.0, t / attack); }

// A release ramp after the note is let go; 1 while held.
double releaseRamp(double t, double dur, double release) {
  if (t <= dur) return 1.0;
  return release <= 0 ? 0.0 : std::max(0.0, 1.0 - (t - dur) / release);
}

struct Partial {
  double ratio;
  double amp;
  double decay;  // seconds to fall by 1/e
};

// Sum of decaying sine partials: the base of every struck metal sound.
std::vector<double> struck(const std::vector<Partial>& partials, double freq, double dur, double vel, double rate,
                           double attack, double release, double tail, double detune) {
  const size_t n = samplesFor(dur + tail, rate);
  std::vector<double> out(n, 0.0);
  for (const Partial& pa : partials) {
    const double f = freq * pa.ratio * (1.0 + detune);
    if (f >= rate * 0.45) continue;
    // A decaying sine by recursion: cheaper than sin() and exp() per sample.
    const double w = 2.0 * kPi * f / rate;
    const double r = std::exp(-1.0 / (pa.decay * rate));
    const double c = 2.0 * r * std::cos(w);
    // Start values y[-1], y[-2] of y[n] = r^n sin(w n).
    double y1 = -std::sin(w) / r, y2 = -std::sin(2.0 * w) / (r * r);
    double env = 1.0;
    for (size_t i = 0; i < n && env > 1e-5; ++i) {
      const double y = c * y1 - r * r * y2;
      out[i] += pa.amp * y;
      y2 = y1;
      y1 = y;
      env *= r;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    out[i] *= vel * attackRamp(t, attack) * releaseRamp(t, dur, release);
  }
  return out;
}

// Decay times shrink as notes rise, as they do on real bars and bells.
double pitchDecay(double base, double freq) { return base * std::pow(440.0 / std::max(freq, 40.0), 0.45); }

std::vector<double> bell(const Params& p, double freq, double dur, double vel, double rate) {
  const double d = pitchDecay(get(p, "decay", 2.5), freq);
  const std::vector<Partial> partials = {{0.5, 0.35, d * 1.4},  {1.0, 1.0, d},         {1.19, 0.45, d * 0.7},
                                         {1.5, 0.25, d * 0.5},  {2.0, 0.55, d * 0.45}, {2.52, 0.2, d * 0.3},
                                         {3.0, 0.12, d * 0.25}, {4.07, 0.08, d * 0.18}};
  return struck(partials, freq, dur, vel * 0.45, rate, 0.002, get(p, "release", 4.0), d * 3.5, 0.0);
}

std::vector<double> celesta(const Params& p, double freq, double dur, double vel, double rate, Noise& noise) {
  const double d = pitchDecay(get(p, "decay", 1.2), freq);
  const std::vector<Partial> partials = {
      {1.0, 1.0, d}, {2.0, 0.08, d * 0.6}, {4.0, 0.3, d * 0.25}, {7.0, 0.05, d * 0.1}};
  auto out = struck(partials, freq, dur, vel * 0.6, rate, 0.001, get(p, "release", 0.25), 0.3 + d * 0.5, 0.0);
  // The felt hammer: a few milliseconds of soft noise.
  OnePole lp;
  for (size_t i = 0; i < std::min<size_t>(out.size(), samplesFor(0.006, rate)); ++i) {
    const double env = 1.0 - static_cast<double>(i) / (0.006 * rate);
    out[i] += 0.05 * vel * env * lp.process(noise.next(), 3000, rate);
  }
  return out;
}

std::vector<double> glock(const Params& p, double freq, double dur, double vel, double rate) {
  const double d = pitchDecay(get(p, "decay", 1.8), freq);
  const std::vector<Partial> partials = {
      {1.0, 1.0, d}, {2.76, 0.35, d * 0.35}, {5.40, 0.15, d * 0.15}, {8.93, 0.06, d * 0.08}};
  return struck(partials, freq, dur, vel * 0.5, rate, 0.0008, get(p, "release", 3.0), d * 3.0, 0.0);
}

// Plucked string (Karplus-Strong): pizzicato strings when short, harp when left to ring.
std::vector<double> plucked(const Params& p, double freq, double dur, double vel, double rate, Noise& noise,
                            double defaultDecay, double defaultRelease) {
  const double decay = get(p, "decay", defaultDecay);
  const double release = get(p, "release", defaultRelease);
  const double bright = get(p, "bright", 0.5);
  const size_t n = samplesFor(std::min(dur + release, decay * 4.0), rate);
  const size_t period = std::max<size_t>(2, static_cast<size_t>(rate / freq));
  std::vector<double> line(period);
  OnePole excite;
  for (double& s : line) s = excite.process(noise.next(), 800 + 6000 * bright, rate);
  // Loss per period so that the string falls by 1/e in `decay` seconds.
  const double loss = std::exp(-static_cast<double>(period) / (decay * rate));
  std::vector<double> out(n, 0.0);
  size_t pos = 0;
  double prev = 0;
  for (size_t i = 0; i < n; ++i) {
    const double cur = line[pos];
    const double next = 0.5 * (cur + prev);
    prev = cur;
    line[pos] = next * loss;
    pos = (pos + 1) % period;
    const double t = static_cast<double>(i) / rate;
    out[i] = vel * cur * attackRamp(t, 0.001) * releaseRamp(t, dur, release);
  }
  // The two-point average leaves a DC offset and a dull start; a gentle high pass keeps the bass clean.
  double hpPrevIn = 0, hpPrevOut = 0;
  const double a = std::exp(-2.0 * kPi * 30.0 / rate);
  for (double& s : out) {
    const double y = a * (hpPrevOut + s - hpPrevIn);
    hpPrevIn = s;
    hpPrevOut = y;
    s = y;
  }
  return out;
}

// Sleigh bells: a shake is a handful of tiny jingles a few milliseconds apart, each a cluster of
// high inharmonic partials that die within a tenth of a second.
std::vector<double> sleigh(const Params& p, double freq, double dur, double vel, double rate, Noise& noise) {
  const double length = get(p, "decay", 0.18);
  const int jingles = static_cast<int>(get(p, "jingles", 5));
  const double bright = freq / 1000.0;  // pitch moves the cluster up or down
  const size_t n = samplesFor(std::max(dur, length) + 0.25, rate);
  std::vector<double> out(n, 0.0);
  for (int j = 0; j < jingles; ++j) {
    const size_t start = samplesFor(noise.range(0.0, 0.035), rate);
    const double amp = noise.range(0.4, 1.0) / jingles;
    for (int k = 0; k < 6; ++k) {
      const double f = noise.range(2500.0, 7500.0) * std::clamp(bright, 0.6, 1.6);
      if (f >= rate * 0.45) continue;
      const double d = noise.range(0.02, length * 0.5);
      // The decaying sine by recursion, as in struck(): y[k] = r^k sin(w k).
      const double w = 2.0 * kPi * f / rate;
      const double r = std::exp(-1.0 / (d * rate));
      const double c = 2.0 * r * std::cos(w);
      double y1 = -std::sin(w) / r, y2 = -std::sin(2.0 * w) / (r * r), e = 1.0;
      for (size_t i = start; i < n && e >= 1e-4; ++i) {
        const double y = c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        e *= r;
        out[i] += amp * attackRamp(static_cast<double>(i - start) / rate, 0.0005) * y;
      }
    }
  }
  // A breath of high noise for the shaken pellets.
  StateVariableFilter hp;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    out[i] += 0.12 * std::exp(-t / (length * 0.4)) *
              hp.process(noise.next(), 7000, 0.7, rate, StateVariableFilter::Mode::High);
    out[i] *= vel * 0.9;
  }
  return out;
}

// Warm pad: detuned saws through a low pass, slow in and out.
std::vector<double> pad(const Params& p, double freq, double dur, double vel, double rate) {
  const double attack = get(p, "attack", 0.25);
  const double release = get(p, "release", 0.6);
  const double cutoff = get(p, "cutoff", 1600);
  const size_t n = samplesFor(dur + release, rate);
  std::vector<double> out(n, 0.0);
  StateVariableFilter f;
  const double detunes[] = {-0.004, 0.0, 0.005};
  double phases[] = {0.0, 0.33, 0.71};
  for (size_t i = 0; i < n; ++i) {
    double s = 0;
    for (int k = 0; k < 3; ++k) {
      phases[k] += freq * (1.0 + detunes[k]) / rate;
      phases[k] -= std::floor(phases[k]);
      s += 2.0 * phases[k] - 1.0;
    }
    const double t = static_cast<double>(i) / rate;
    out[i] = vel * 0.25 * f.process(s, cutoff, 0.8, rate, StateVariableFilter::Mode::Low) * attackRamp(t, attack) *
             releaseRamp(t, dur, release);
  }
  return out;
}

// A soft flute-like lead: sine with a touch of harmonics, breath and a late vibrato.
std::vector<double> flute(const Params& p, double freq, double dur, double vel, double rate, Noise& noise) {
  const double attack = get(p, "attack", 0.04);
  const double release = get(p, "release", 0.12);
  const size_t n = samplesFor(dur + release, rate);
  std::vector<double> out(n, 0.0);
  OnePole breath;
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double vib = 1.0 + 0.004 * std::min(1.0, t / 0.4) * std::sin(2.0 * kPi * 5.2 * t);
    phase += freq * vib / rate;
    phase -= std::floor(phase);
    const double w = 2.0 * kPi * phase;
    const double s =
        std::sin(w) + 0.18 * std::sin(2 * w) + 0.06 * std::sin(3 * w) + 0.03 * breath.process(noise.next(), 2500, rate);
    out[i] = vel * 0.4 * s * attackRamp(t, attack) * releaseRamp(t, dur, release);
  }
  return out;
}

// A tone whose pitch glides from `from` to `to` Hz over the note (sine, triangle or square).
std::vector<double> sweep(const Params& p, double freq, double dur, double vel, double rate) {
  const double from = get(p, "from", freq);
  const double to = get(p, "to", freq);
  const double attack = get(p, "attack", 0.003);
  const double release = get(p, "release", 0.02);
  const double decay = get(p, "decay", 0.0);             // 0: held flat
  const int wave = static_cast<int>(get(p, "wave", 0));  // 0 sine, 1 triangle, 2 soft square
  const double vibrato = get(p, "vibrato", 0.0);
  const size_t n = samplesFor(dur + release, rate);
  std::vector<double> out(n, 0.0);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = std::min(1.0, t / std::max(dur, 1e-6));
    double f = from * std::pow(to / from, u);
    if (vibrato > 0) f *= 1.0 + vibrato * std::sin(2.0 * kPi * 30.0 * t);
    phase += f / rate;
    phase -= std::floor(phase);
    double s;
    if (wave == 1)
      s = 4.0 * std::abs(phase - 0.5) - 1.0;
    else if (wave == 2)
      s = std::tanh(3.0 * std::sin(2.0 * kPi * phase)) * 0.8;
    else
      s = std::sin(2.0 * kPi * phase);
    const double env = decay > 0 ? std::exp(-t / decay) : 1.0;
    out[i] = vel * s * env * attackRamp(t, attack) * releaseRamp(t, dur, release);
  }
  return out;
}

// Filtered noise whose cutoff glides from `from` to `to` Hz; mode 0 low, 1 band, 2 high pass.
std::vector<double> noiseBurst(const Params& p, double dur, double vel, double rate, Noise& noise) {
  const double from = get(p, "from", 2000);
  const double to = get(p, "to", from);
  const double q = get(p, "q", 1.0);
  const int mode = static_cast<int>(get(p, "mode", 1));
  const double attack = get(p, "attack", 0.002);
  const double release = get(p, "release", 0.03);
  const double decay = get(p, "decay", 0.0);
  const size_t n = samplesFor(dur + release, rate);
  std::vector<double> out(n, 0.0);
  StateVariableFilter f;
  const auto m = mode == 0   ? StateVariableFilter::Mode::Low
                 : mode == 2 ? StateVariableFilter::Mode::High
                             : StateVariableFilter::Mode::Band;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = std::min(1.0, t / std::max(dur, 1e-6));
    const double cutoff = from * std::pow(to / from, u);
    const double env = decay > 0 ? std::exp(-t / decay) : 1.0;
    out[i] =
        vel * f.process(noise.next(), cutoff, q, rate, m) * env * attackRamp(t, attack) * releaseRamp(t, dur, release);
  }
  return out;
}

// A soft low thud: a sine that drops from `from` to `to` Hz and dies away.
std::vector<double> thump(const Params& p, double freq, double dur, double vel, double rate) {
  const double from = get(p, "from", freq * 2.0);
  const double to = get(p, "to", freq);
  const double decay = get(p, "decay", 0.08);
  const double drop = get(p, "drop", 0.04);
  const size_t n = samplesFor(std::max(dur, decay * 6.0), rate);
  std::vector<double> out(n, 0.0);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = to + (from - to) * std::exp(-t / drop);
    phase += f / rate;
    phase -= std::floor(phase);
    out[i] = vel * std::sin(2.0 * kPi * phase) * std::exp(-t / decay) * attackRamp(t, 0.001);
  }
  return out;
}

// A tiny wooden click: a few cycles of a high sine over a breath of noise.
std::vector<double> click(const Params& p, double freq, double vel, double rate, Noise& noise) {
  const double decay = get(p, "decay", 0.012);
  const size_t n = samplesFor(decay * 8.0, rate);
  std::vector<double> out(n, 0.0);
  StateVariableFilter f;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double e = std::exp(-t / decay);
    out[i] = vel * e * attackRamp(t, 0.0004) *
             (0.8 * std::sin(2.0 * kPi * freq * t) +
              0.5 * f.process(noise.next(), freq * 1.5, 2.0, rate, StateVariableFilter::Mode::Band));
  }
  return out;
}

// A sawtooth whose jumps are smoothed over one sample each side (PolyBLEP), so that high notes
// of the sustained kinds do not alias into a hiss.
class Saw {
public:
  explicit Saw(double phase = 0) : phase_(phase) {}
  double next(double freq, double rate) {
    const double dt = std::min(0.5, freq / rate);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    double s = 2.0 * phase_ - 1.0;
    if (phase_ < dt) {
      const double t = phase_ / dt;
      s -= t + t - t * t - 1.0;
    } else if (phase_ > 1.0 - dt) {
      const double t = (phase_ - 1.0) / dt;
      s -= t * t + t + t + 1.0;
    }
    return s;
  }

private:
  double phase_;
};

// A vibrato that fades in after `delay` seconds: the factor to multiply the frequency by.
double vibrato(double t, double rateHz, double depth, double delay, double phase = 0) {
  const double fadeIn = std::clamp((t - delay) / 0.4, 0.0, 1.0);
  return 1.0 + depth * fadeIn * std::sin(2.0 * kPi * rateHz * t + phase);
}

// Music box: a steel tine plucked by a pin. Its overtones are those of a clamped bar (far above
// the fundamental and quick to die), with a faint second tine a hair off pitch for the shimmer
// of the comb, and the tick of the pin.
std::vector<double> musicbox(const Params& p, double freq, double dur, double vel, double rate, Noise& noise) {
  const double d = pitchDecay(get(p, "decay", 1.6), freq);
  const std::vector<Partial> partials = {
      {1.0, 1.0, d}, {1.0016, 0.35, d * 0.8}, {2.0, 0.06, d * 0.4}, {5.93, 0.30, d * 0.10}, {11.4, 0.10, d * 0.04}};
  auto out = struck(partials, freq, dur, vel * 0.55, rate, 0.0006, get(p, "release", 1.2), d * 2.5, 0.0);
  StateVariableFilter hp;
  const size_t tick = std::min<size_t>(out.size(), samplesFor(0.004, rate));
  for (size_t i = 0; i < tick; ++i) {
    const double env = 1.0 - static_cast<double>(i) / static_cast<double>(tick);
    out[i] += 0.08 * vel * env * hp.process(noise.next(), 6000, 0.8, rate, StateVariableFilter::Mode::High);
  }
  return out;
}

// Brass: bright saws whose low pass opens with the breath (more for a louder note) and settles,
// with a small scoop up to pitch and a late vibrato; `section` detunes a second player.
std::vector<double> brass(const Params& p, double freq, double dur, double vel, double rate) {
  const double attack = get(p, "attack", 0.045);
  const double release = get(p, "release", 0.12);
  const double bright = get(p, "bright", 0.6);
  const double section = get(p, "section", 0.003);
  const size_t n = samplesFor(dur + release, rate);
  std::vector<double> out(n, 0.0);
  Saw a(0.0), b(0.37);
  StateVariableFilter lp;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The breath: up over the attack, a little past, then down to where the note is held.
    const double rise = std::min(1.0, t / attack);
    const double breath = rise * (0.7 + 0.3 * std::exp(-std::max(0.0, t - attack) / 0.15));
    const double scoop = 1.0 - 0.015 * std::exp(-t / 0.025);
    const double f = freq * scoop * vibrato(t, 5.0, 0.003, 0.3);
    const double s = a.next(f, rate) + 0.8 * b.next(f * (1.0 + section), rate);
    const double cutoff = std::min(8000.0, freq * (1.2 + 7.0 * bright * breath * std::max(0.3, vel)) + 200.0);
    out[i] = vel * 0.28 * lp.process(s, cutoff, 1.1, rate, StateVariableFilter::Mode::Low) * breath *
             releaseRamp(t, dur, release);
  }
  return out;
}

// Choir: four voices of slightly different pitch and vibrato, each a saw, through the three
// formants of a sung vowel: `vowel` 0 sings "ah", 1 "oo", between them a blend.
std::vector<double> choir(const Params& p, double freq, double dur, double vel, double rate, Noise& noise) {
  const double attack = get(p, "attack", 0.25);
  const double release = get(p, "release", 0.6);
  const double v = std::clamp(get(p, "vowel", 0.0), 0.0, 1.0);
  const double formants[3] = {800 + (350 - 800) * v, 1150 + (700 - 1150) * v, 2800 + (2500 - 2800) * v};
  const double weights[3] = {1.0, 0.55 - 0.3 * v, 0.25 - 0.15 * v};
  const size_t n = samplesFor(dur + release, rate);
  std::vector<double> out(n, 0.0);
  Saw voices[4] = {Saw(0.0), Saw(0.29), Saw(0.53), Saw(0.81)};
  const double detunes[4] = {-0.0035, -0.001, 0.0015, 0.004};
  StateVariableFilter bands[3];
  OnePole breath;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    double src = 0;
    for (int k = 0; k < 4; ++k)
      src += voices[k].next(freq * (1.0 + detunes[k]) * vibrato(t, 4.6 + 0.4 * k, 0.004, 0.15, k), rate);
    src += 0.15 * breath.process(noise.next(), 3000, rate);
    double s = 0;
    for (int k = 0; k < 3; ++k)
      s += weights[k] * bands[k].process(src, formants[k], 6.0, rate, StateVariableFilter::Mode::Band);
    out[i] = vel * 0.22 * s * attackRamp(t, attack) * releaseRamp(t, dur, release);
  }
  return out;
}

// Bowed strings: an ensemble of five saws a few cents apart, each with its own vibrato, through
// a low pass that opens a little with the bow; the bow's hiss rides on top at the start.
std::vector<double> strings(const Params& p, double freq, double dur, double vel, double rate, Noise& noise) {
  const double attack = get(p, "attack", 0.12);
  const double release = get(p, "release", 0.35);
  const double cutoff = get(p, "cutoff", 3200);
  const size_t n = samplesFor(dur + release, rate);
  std::vector<double> out(n, 0.0);
  Saw players[5] = {Saw(0.0), Saw(0.21), Saw(0.47), Saw(0.66), Saw(0.9)};
  const double detunes[5] = {-0.004, -0.0015, 0.0, 0.002, 0.0045};
  StateVariableFilter lp, bow;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    double s = 0;
    for (int k = 0; k < 5; ++k)
      s += players[k].next(freq * (1.0 + detunes[k]) * vibrato(t, 5.2 + 0.3 * k, 0.0035, 0.2, 1.3 * k), rate);
    const double rise = attackRamp(t, attack);
    const double open = std::min(8000.0, cutoff * (0.6 + 0.4 * rise) + freq);
    double y = lp.process(s, open, 0.9, rate, StateVariableFilter::Mode::Low);
    y += 0.5 * std::exp(-t / 0.08) * bow.process(noise.next(), 2500, 1.5, rate, StateVariableFilter::Mode::Band);
    out[i] = vel * 0.16 * y * rise * releaseRamp(t, dur, release);
  }
  return out;
}

// Pipe organ: sine ranks at the footages of a principal chorus (16', 8', 4', 2 2/3', 2'), a
// short chiff as the pipes speak, and the gentle sway of the wind; `bright` lifts the upper ranks.
std::vector<double> organ(const Params& p, double freq, double dur, double vel, double rate, Noise& noise) {
  const double attack = get(p, "attack", 0.02);
  const double release = get(p, "release", 0.15);
  const double bright = get(p, "bright", 0.5);
  const double ratios[5] = {0.5, 1.0, 2.0, 3.0, 4.0};
  const double amps[5] = {0.45, 1.0, 0.35 + 0.4 * bright, 0.15 + 0.2 * bright, 0.1 + 0.25 * bright};
  const size_t n = samplesFor(dur + release, rate);
  std::vector<double> out(n, 0.0);
  double phases[5] = {0, 0, 0, 0, 0};
  StateVariableFilter chiff;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double sway = 1.0 + 0.0008 * std::sin(2.0 * kPi * 0.9 * t);
    double s = 0;
    for (int k = 0; k < 5; ++k) {
      const double f = freq * ratios[k] * sway;
      if (f >= rate * 0.45) continue;
      phases[k] += f / rate;
      phases[k] -= std::floor(phases[k]);
      s += amps[k] * std::sin(2.0 * kPi * phases[k]);
    }
    s +=
        0.6 * std::exp(-t / 0.03) * chiff.process(noise.next(), freq * 4.0, 2.0, rate, StateVariableFilter::Mode::Band);
    out[i] = vel * 0.3 * s * attackRamp(t, attack) * releaseRamp(t, dur, release);
  }
  return out;
}

}  // namespace

bool isKnownKind(const std::string& kind) {
  static const char* kinds[] = {"bell",  "celesta", "glock", "pizz",     "harp",  "sleigh", "pad",     "flute", "sweep",
                                "noise", "thump",   "click", "musicbox", "brass", "choir",  "strings", "organ"};
  return std::find_if(std::begin(kinds), std::end(kinds), [&](const char* k) { return kind == k; }) != std::end(kinds);
}

std::vector<double> renderNote(const std::string& kind, const Params& params, double freq, double dur, double velocity,
                               double rate, Noise& noise) {
  if (kind == "bell") return bell(params, freq, dur, velocity, rate);
  if (kind == "celesta") return celesta(params, freq, dur, velocity, rate, noise);
  if (kind == "glock") return glock(params, freq, dur, velocity, rate);
  if (kind == "pizz") return plucked(params, freq, dur, velocity, rate, noise, 0.35, 0.08);
  if (kind == "harp") return plucked(params, freq, dur, velocity, rate, noise, 1.6, 1.2);
  if (kind == "sleigh") return sleigh(params, freq, dur, velocity, rate, noise);
  if (kind == "pad") return pad(params, freq, dur, velocity, rate);
  if (kind == "flute") return flute(params, freq, dur, velocity, rate, noise);
  if (kind == "sweep") return sweep(params, freq, dur, velocity, rate);
  if (kind == "noise") return noiseBurst(params, dur, velocity, rate, noise);
  if (kind == "thump") return thump(params, freq, dur, velocity, rate);
  if (kind == "click") return click(params, freq, velocity, rate, noise);
  if (kind == "musicbox") return musicbox(params, freq, dur, velocity, rate, noise);
  if (kind == "brass") return brass(params, freq, dur, velocity, rate);
  if (kind == "choir") return choir(params, freq, dur, velocity, rate, noise);
  if (kind == "strings") return strings(params, freq, dur, velocity, rate, noise);
  if (kind == "organ") return organ(params, freq, dur, velocity, rate, noise);
  return {};
}

}  // namespace synth
