#include "Render.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// The factor that brings the RMS of both channels to the level asked for.
double loudnessScale(const std::vector<double>& left, const std::vector<double>& right, double levelDb) {
  double sum = 0;
  for (size_t i = 0; i < left.size(); ++i) sum += left[i] * left[i] + right[i] * right[i];
  const double rms = std::sqrt(sum / static_cast<double>(std::max<size_t>(1, 2 * left.size())));
  return std::pow(10.0, levelDb / 20.0) / std::max(rms, 1e-12);
}

// A look-ahead limiter: after scaling, no sample rises above ceiling. The gain each frame needs is
// taken as the smallest over the next few milliseconds, averaged over as many before (so it
// bends down smoothly before a peak and is never above what any frame in reach needs), and
// recovers slowly. A loop wraps every window and runs the recovery round twice, so the gain at
// its end leads into its start.
void limit(std::vector<double>& left, std::vector<double>& right, double scale, double ceiling, double rate,
           bool loops) {
  const size_t n = left.size();
  if (n == 0) return;
  const size_t ahead = std::max<size_t>(1, static_cast<size_t>(rate * 0.005));
  std::vector<double> need(n);
  for (size_t i = 0; i < n; ++i) {
    const double level = std::max(std::abs(left[i]), std::abs(right[i])) * scale;
    need[i] = level > ceiling ? ceiling / level : 1.0;
  }
  auto at = [&](size_t i) { return loops ? need[i % n] : (i < n ? need[i] : 1.0); };
  // The smallest need over [i, i + ahead], by a queue of candidates (a sliding minimum).
  std::vector<double> low(n);
  std::vector<size_t> queue;
  size_t head = 0;
  for (size_t j = 0; j < n + ahead; ++j) {
    while (queue.size() > head && at(queue.back()) >= at(j)) queue.pop_back();
    queue.push_back(j);
    if (j < ahead) continue;
    const size_t i = j - ahead;
    while (queue[head] < i) ++head;
    low[i] = at(queue[head]);
  }
  // The average of those minimums over [i - ahead, i].
  const long count = static_cast<long>(n), reach = static_cast<long>(ahead);
  auto lowAt = [&](long k) {
    if (loops) return low[static_cast<size_t>(((k % count) + count) % count)];
    return k >= 0 && k < count ? low[static_cast<size_t>(k)] : 1.0;
  };
  std::vector<double> smooth(n);
  double sum = 0;
  for (long k = -reach; k <= 0; ++k) sum += lowAt(k);
  for (long i = 0; i < count; ++i) {
    smooth[static_cast<size_t>(i)] = sum / static_cast<double>(reach + 1);
    sum += lowAt(i + 1) - lowAt(i - reach);
  }
  // Recovery towards 1 over about 80 ms, never above what the frame needs.
  const double recover = 1.0 - std::exp(-1.0 / (0.08 * rate));
  double g = 1.0;
  for (int pass = 0; pass < (loops ? 2 : 1); ++pass) {
    for (size_t i = 0; i < n; ++i) {
      g = std::min(smooth[i], g + (1.0 - g) * recover);
      if (pass + 1 == (loops ? 2 : 1)) {
        left[i] *= g;
        right[i] *= g;
      }
    }
  }
}

}  // namespace

Audio render(const Recipe& recipe) {
  const double rate = recipe.rate;
  const double spb = recipe.beatSeconds();
  Noise noise(recipe.seed * 0x2545F4914F6CDD1Dull + 1);

  // Render each note once; the buffer size follows from the longest tail unless the piece loops.
  struct Rendered {
    size_t start;
    double gainL, gainR;
    std::vector<double> mono;
  };
  std::vector<Rendered> parts;
  size_t end = 0;
  for (const NoteEvent& e : recipe.notes) {
    const Instrument& ins = recipe.instruments.at(e.instrument);
    Params p = ins.params;
    for (const auto& [k, v] : e.params) p[k] = v;
    const double gain = p.count("gain") ? p["gain"] : 1.0;
    const double pan = std::clamp(p.count("pan") ? p["pan"] : 0.0, -1.0, 1.0);
    // A breath of velocity spread keeps repeated notes from sounding stamped.
    const double vel = std::clamp(e.velocity * (1.0 + 0.06 * noise.next()), 0.0, 1.5);
    Rendered r{static_cast<size_t>(std::llround(e.beat * spb * rate)), 0, 0,
               renderNote(ins.kind, p, e.freq, e.beats * spb, vel, rate, noise)};
    const double angle = (pan + 1.0) * kPi / 4.0;
    r.gainL = gain * std::cos(angle) * std::sqrt(2.0);
    r.gainR = gain * std::sin(angle) * std::sqrt(2.0);
    end = std::max(end, r.start + r.mono.size());
    parts.push_back(std::move(r));
  }

  const bool loops = recipe.loopBeats > 0;
  size_t frames = end + static_cast<size_t>(recipe.reverbMix > 0 ? rate * 0.8 : 0);
  if (loops)
    frames = static_cast<size_t>(std::llround(recipe.loopBeats * spb * rate));
  else if (recipe.lengthBeats > 0)
    frames = static_cast<size_t>(std::llround(recipe.lengthBeats * spb * rate));

  std::vector<double> left(frames, 0.0), right(frames, 0.0);
  for (const Rendered& r : parts) {
    for (size_t i = 0; i < r.mono.size(); ++i) {
      size_t at = r.start + i;
      if (loops)
        at %= frames;
      else if (at >= frames)
        break;
      left[at] += r.mono[i] * r.gainL;
      right[at] += r.mono[i] * r.gainR;
    }
  }

  if (recipe.reverbMix > 0) {
    Reverb room(rate, recipe.reverbRoom, recipe.reverbDamp);
    std::vector<double> wetL(frames, 0.0), wetR(frames, 0.0);
    // A loop runs through the room twice and keeps the second pass: the room then carries the
    // end of the piece into its start, as it will when the file repeats.
    const int passes = loops ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
      for (size_t i = 0; i < frames; ++i) {
        double l = 0, r = 0;
        room.process(left[i], right[i], recipe.reverbMix, l, r);
        wetL[i] = l;
        wetR[i] = r;
      }
    }
    for (size_t i = 0; i < frames; ++i) {
      left[i] += wetL[i];
      right[i] += wetR[i];
    }
  }

  // Remove any offset, then bring the loudest sample to the peak asked for.
  auto centre = [&](std::vector<double>& ch) {
    double mean = 0;
    for (double s : ch) mean += s;
    mean /= std::max<size_t>(1, ch.size());
    for (double& s : ch) s -= mean;
  };
  if (loops) {
    centre(left);
    centre(right);
  }
  if (!loops) {
    // A fade at the very end keeps a cut tail from clicking; recipes may ask for a longer one.
    const double fadeSeconds = std::max(0.005, recipe.fadeBeats * spb);
    const size_t fade = std::min(frames, static_cast<size_t>(rate * fadeSeconds));
    for (size_t i = 0; i < fade; ++i) {
      const double g = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(fade));
      left[frames - 1 - i] *= g;
      right[frames - 1 - i] *= g;
    }
  }
  double scale = 1.0;
  if (recipe.loudnessDb < 0) {
    scale = loudnessScale(left, right, recipe.loudnessDb);
    limit(left, right, scale, std::pow(10.0, recipe.peakDb / 20.0), rate, loops);
  } else {
    double peak = 1e-9;
    for (size_t i = 0; i < frames; ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    scale = std::pow(10.0, recipe.peakDb / 20.0) / peak;
  }

  Audio out;
  out.rate = rate;
  out.channels = recipe.channels;
  out.samples.reserve(frames * static_cast<size_t>(recipe.channels));
  for (size_t i = 0; i < frames; ++i) {
    if (recipe.channels == 1) {
      out.samples.push_back(0.5 * (left[i] + right[i]) * scale);
    } else {
      out.samples.push_back(left[i] * scale);
      out.samples.push_back(right[i] * scale);
    }
  }
  if (recipe.channels == 1 && recipe.loudnessDb >= 0) {
    // Mixing the sides may lower the peak; normalise the mono signal on its own.
    double monoPeak = 1e-9;
    for (double s : out.samples) monoPeak = std::max(monoPeak, std::abs(s));
    const double k = std::pow(10.0, recipe.peakDb / 20.0) / monoPeak;
    for (double& s : out.samples) s *= k;
  }
  return out;
}

}  // namespace synth
