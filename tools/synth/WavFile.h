#pragma once
// Writes 16-bit PCM WAV files.
#include <string>

#include "Render.h"

namespace synth {

// Writes the audio as 16-bit PCM with a little dither; throws std::runtime_error on failure.
void writeWav(const Audio& audio, const std::string& path);

}  // namespace synth
