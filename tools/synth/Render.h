#pragma once
// Turns a recipe into samples.
#include <vector>

#include "Recipe.h"

namespace synth {

// Interleaved samples in [-1, 1] at the recipe's rate and channel count.
struct Audio {
  double rate = 44100;
  int channels = 2;
  std::vector<double> samples;
  // Frames (one sample per channel).
  size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// Renders every note, adds the room and normalises to the recipe's peak. A looping recipe is
// exactly `loop` beats long and every tail that runs past the end sounds again from the start,
// so the file repeats without a seam.
Audio render(const Recipe& recipe);

}  // namespace synth
