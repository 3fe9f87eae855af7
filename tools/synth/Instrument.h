#pragma once
// The palette: every sound the recipes can ask for, each rendered one note at a time.
#include <map>
#include <string>
#include <vector>

#include "Dsp.h"

namespace synth {

// Named numeric settings of an instrument or a note (attack, decay, from, to, cutoff, ...).
using Params = std::map<std::string, double>;

// One instrument of a recipe: a palette kind with its settings.
struct Instrument {
  std::string name;
  std::string kind;
  Params params;
};

// Whether the palette knows this kind (bell, celesta, glock, pizz, harp, sleigh, pad, flute,
// sweep, noise, thump, click, musicbox, brass, choir, strings, organ).
bool isKnownKind(const std::string& kind);

// Renders one note of the kind: frequency in Hz, held for dur seconds, velocity 0..1.
// The answer is mono and includes the note's own tail after it is released.
std::vector<double> renderNote(const std::string& kind, const Params& params, double freq, double dur, double velocity,
                               double rate, Noise& noise);

}  // namespace synth
