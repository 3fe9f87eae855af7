/*
 * Mixes both inputs to mono and runs that through parallel combs, then series all-passes, once per
 * side; only the buffer lengths differ between sides, which makes the tail stereo.
 */
#include "Dsp.h"

namespace synth {

// A room of 0 to 1 gives a feedback of 0.7 to 0.98; at 1 or above the tail would never die away.
Reverb::Reverb(double rate, double room, double damp) : feedback_(0.7 + 0.28 * room), damp_(damp) {
  // Delay lengths of the classic room at 44.1 kHz, scaled to the rate; the right side is spread.
  const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  const int passLengths[] = {556, 441, 341, 225};
  const double k = rate / 44100.0;
  for (int len : combLengths) {
    combsL_.push_back({std::vector<double>(static_cast<size_t>(len * k), 0.0)});
    combsR_.push_back({std::vector<double>(static_cast<size_t>((len + 23) * k), 0.0)});
  }
  for (int len : passLengths) {
    passL_.push_back({std::vector<double>(static_cast<size_t>(len * k), 0.0)});
    passR_.push_back({std::vector<double>(static_cast<size_t>((len + 23) * k), 0.0)});
  }
}

double Reverb::combSide(std::vector<Comb>& combs, std::vector<AllPass>& passes, double in) {
  double out = 0;
  for (Comb& c : combs) {
    const double y = c.buf[c.pos];
    // Low-passes the loop, so highs fade sooner; a damp of 1 would hold the store at 0 and end the
    // echoes.
    c.store = y * (1.0 - damp_) + c.store * damp_;
    c.buf[c.pos] = in + c.store * feedback_;
    c.pos = (c.pos + 1) % c.buf.size();
    out += y;
  }
  for (AllPass& p : passes) {
    const double b = p.buf[p.pos];
    p.buf[p.pos] = out + b * 0.5;
    p.pos = (p.pos + 1) % p.buf.size();
    // Needs the all-pass input still in out, so the buffer is written first.
    out = b - out;
  }
  return out;
}

void Reverb::process(double inL, double inR, double mix, double& outL, double& outR) {
  const double in = (inL + inR) * 0.015;
  outL += mix * combSide(combsL_, passL_, in);
  outR += mix * combSide(combsR_, passR_, in);
}

}  // namespace synth
