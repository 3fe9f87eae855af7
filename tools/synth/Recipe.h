#pragma once
// A sound recipe: settings, instruments and the notes to play, read from a small text format.
//
//   rate 44100 | channels 1|2 | tempo <bpm> | seed <n>
//   loop <beats>          the piece repeats seamlessly after this many beats
//   length <beats>        the file's length when it does not loop (else the last tail)
//   fade <beats>          a file that does not loop fades out over its last beats
//   peak <dBFS>           the loudest sample after normalising
//   loudness <dBFS>       the RMS level to bring the whole file to; a limiter then holds the
//                         loudest samples at the peak, so pieces of any colour sound as loud
//   reverb mix=<0..1> room=<0..1> damp=<0..1>
//   instrument <name> <kind> key=value ...      (gain= and pan= apply to every kind)
//   note <beat> <instrument> <pitch|Hz> <beats> [velocity] key=value ...
//   voice <name> <instrument> key=value ...     (vel, octave, length, transpose, gate)
//   def <NAME> : <notes>                        a phrase that later notes use as $NAME
//   seq <voice> [at=<beat>] : <notes>           notes appended at the voice's cursor
//
// Notes: a-g with # or + (sharp) and - (flat), then a length (4 a quarter, 8 an eighth, ...)
// with dots, ^<length> ties on more; r rest; o<n> octave, < and > octave down and up; l<n>
// default length; v<0..100> velocity; [c e g]<length> a chord; $NAME a phrase; | is ignored.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Instrument.h"

namespace synth {

// A recipe that cannot be read, with the file, line and what is wrong.
class RecipeError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// One note to render.
struct NoteEvent {
  double beat = 0;
  std::string instrument;
  double freq = 440;
  double beats = 1;
  double velocity = 0.8;
  Params params;  // per-note settings over the instrument's
};

struct Recipe {
  double rate = 44100;
  int channels = 2;
  double tempo = 120;
  double loopBeats = 0;
  double lengthBeats = 0;
  double fadeBeats = 0;
  double peakDb = -1.0;
  // The RMS level asked for; 0 normalises to the peak alone.
  double loudnessDb = 0;
  double reverbMix = 0;
  double reverbRoom = 0.6;
  double reverbDamp = 0.4;
  unsigned long long seed = 1;
  std::map<std::string, Instrument> instruments;
  std::vector<NoteEvent> notes;

  // Seconds per beat.
  double beatSeconds() const { return 60.0 / tempo; }
};

// Reads a recipe from text; `source` names the file in error messages.
Recipe parseRecipe(const std::string& text, const std::string& source);

// The frequency of a note name such as "c4", "f#5" or "e-3" (c4 is middle C), or of a plain
// number of Hz; throws std::invalid_argument otherwise.
double pitchToHz(const std::string& pitch);

}  // namespace synth
