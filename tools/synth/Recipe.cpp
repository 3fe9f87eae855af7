/*
 * Turns recipe text into a Recipe of timed notes, in one pass from top to bottom. Each line is cut
 * at its first colon: the words before it give a command and its settings, and the part after it
 * is the music that `def` and `seq` use. Order matters, since an instrument must stand before the
 * notes and voices that name it, and a voice before its `seq`. Voices live for the whole parse, so
 * each `seq` goes on from the state the previous one left. Bad input ends the parse with a
 * RecipeError that carries source and line number.
 */
#include "Recipe.h"

#include <cctype>
#include <cmath>
#include <sstream>

namespace synth {
namespace {

// The running state of one melodic line. The note language changes it in place, so an octave,
// length or velocity set in one `seq` still holds in the next.
struct Voice {
  std::string instrument;
  double velocity = 0.8;
  int octave = 4;
  double length = 4;  // default note length (4 = quarter)
  int transpose = 0;
  // Share of the written length that a note is held; the cursor still moves by the full length. A
  // quarter at 0.9 sounds for 0.9 beats and the next note starts 1 beat later.
  double gate = 0.9;
  double cursor = 0;  // in beats
};

[[noreturn]] void fail(const std::string& source, int line, const std::string& what) {
  throw RecipeError(source + ":" + std::to_string(line) + ": " + what);
}

// std::stod stops quietly at the first character it can't use, so the count of used characters is
// checked to turn down "12x"; infinities and NaN are refused too. The exception thrown here lands
// in the catch below, along with those of stod itself, so every failure gets the same message.
double toNumber(const std::string& text, const std::string& source, int line) {
  try {
    size_t used = 0;
    double v = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(v)) throw std::invalid_argument(text);
    return v;
  } catch (const std::exception&) {
    fail(source, line, "not a number: \"" + text + "\"");
  }
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// key=value words into settings; other words are left in `rest`.
Params keyValues(const std::vector<std::string>& ws, size_t from, const std::string& source, int line,
                 std::vector<std::string>* rest = nullptr) {
  Params p;
  for (size_t i = from; i < ws.size(); ++i) {
    // Only the first = splits the word. A key given twice keeps its last value, and a key with
    // nothing after the = fails as a number.
    auto eq = ws[i].find('=');
    if (eq == std::string::npos) {
      if (!rest) fail(source, line, "expected key=value, got \"" + ws[i] + "\"");
      rest->push_back(ws[i]);
      continue;
    }
    p[ws[i].substr(0, eq)] = toNumber(ws[i].substr(eq + 1), source, line);
  }
  return p;
}

// Semitones above c for a lower-case letter. The -1 also serves callers as the test for "not a
// note letter".
int semitoneOf(char letter) {
  switch (letter) {
    case 'c': return 0;
    case 'd': return 2;
    case 'e': return 4;
    case 'f': return 5;
    case 'g': return 7;
    case 'a': return 9;
    case 'b': return 11;
    default: return -1;
  }
}

// Equal temperament around MIDI note 69 at 440 Hz: 57 is twelve semitones lower and gives 220 Hz.
double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Reads the note language of `seq` and `def` into events for one voice.
class NoteReader {
public:
  NoteReader(const std::map<std::string, std::string>& phrases, const std::string& source, int line)
      : phrases_(phrases), source_(source), line_(line) {}

  // Walks the text with one index that the helpers move past whatever they read. Letters may be in
  // either case.
  void read(const std::string& text, Voice& v, std::vector<NoteEvent>& out, int depth = 0) {
    // A phrase is looked up when it is played, so it can name itself; this limit is what ends such
    // a recursion.
    if (depth > 16) fail(source_, line_, "phrases nest too deep (a phrase uses itself?)");
    size_t i = 0;
    while (i < text.size()) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
      if (std::isspace(static_cast<unsigned char>(c)) || c == '|') {
        ++i;
      } else if (c == 'o') {
        ++i;
        v.octave = static_cast<int>(readInt(text, i));
      } else if (c == '<') {
        --v.octave;
        ++i;
      } else if (c == '>') {
        ++v.octave;
        ++i;
      } else if (c == 'l') {
        ++i;
        v.length = readInt(text, i);
      } else if (c == 'v') {
        ++i;
        v.velocity = readInt(text, i) / 100.0;
      } else if (c == 'r') {
        ++i;
        v.cursor += readLength(text, i, v);
      } else if (c == '$') {
        ++i;
        size_t start = i;
        while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
        const std::string name = text.substr(start, i - start);
        auto it = phrases_.find(name);
        if (it == phrases_.end()) fail(source_, line_, "unknown phrase $" + name);
        // The phrase plays on the same voice, so any octave, length or velocity it sets stays in
        // force after it.
        read(it->second, v, out, depth + 1);
      } else if (c == '[') {
        readChord(text, i, v, out);
      } else if (semitoneOf(c) >= 0) {
        // Pitch first, then length: digits after the letter and its accidentals are a length here,
        // not an octave. c8 is an eighth note in the voice's current octave.
        const double midi = readPitch(text, i, v.octave) + v.transpose;
        const double beats = readLength(text, i, v);
        emit(v, midi, beats, out);
        v.cursor += beats;
      } else {
        fail(source_, line_, std::string("unexpected \"") + text[i] + "\" in notes");
      }
    }
  }

private:
  double readInt(const std::string& text, size_t& i) {
    size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (start == i) fail(source_, line_, "a number is missing in notes");
    return std::stod(text.substr(start, i - start));
  }

  // A length such as 4, 8., 2^8 in beats; the voice's default when none is written.
  double readLength(const std::string& text, size_t& i, const Voice& v) {
    // Tied parts are summed, and each dot adds half of what was added before. 4. gives 1 + 0.5 =
    // 1.5 beats, and 2^8 gives 2 + 0.5 = 2.5.
    double beats = 0;
    do {
      if (i < text.size() && text[i] == '^') ++i;
      double len = v.length;
      if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) len = readInt(text, i);
      // Also catches a zero default set by `l0` or by the voice's own settings, which are not
      // checked where they are set, before it is divided by.
      if (len <= 0) fail(source_, line_, "a note length must be positive");
      double b = 4.0 / len;
      double add = b;
      while (i < text.size() && text[i] == '.') {
        add *= 0.5;
        b += add;
        ++i;
      }
      beats += b;
    } while (i < text.size() && text[i] == '^');
    return beats;
  }

  double readPitch(const std::string& text, size_t& i, int octave) {
    int semi = semitoneOf(static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++]))));
    while (i < text.size() && (text[i] == '#' || text[i] == '+' || text[i] == '-')) semi += text[i++] == '-' ? -1 : 1;
    // Octave 4 starts at MIDI 60, so a in octave 4 is 12 * 5 + 9 = 69. Accidentals add up and may
    // cross the octave: c- there is 59.
    return 12.0 * (octave + 1) + semi;
  }

  void readChord(const std::string& text, size_t& i, Voice& v, std::vector<NoteEvent>& out) {
    ++i;
    // A copy, so < and > inside the brackets end with the chord.
    int octave = v.octave;
    std::vector<double> pitches;
    while (i < text.size() && text[i] != ']') {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
      if (std::isspace(static_cast<unsigned char>(c)))
        ++i;
      else if (c == '<') {
        --octave;
        ++i;
      } else if (c == '>') {
        ++octave;
        ++i;
      } else if (semitoneOf(c) >= 0)
        pitches.push_back(readPitch(text, i, octave) + v.transpose);
      else
        fail(source_, line_, std::string("unexpected \"") + text[i] + "\" in a chord");
    }
    if (i >= text.size()) fail(source_, line_, "a chord is not closed with ]");
    ++i;
    // One length, written after the bracket, serves all the pitches. They start at the same
    // cursor, which then moves once; an empty chord therefore acts as a rest.
    const double beats = readLength(text, i, v);
    for (double p : pitches) emit(v, p, beats, out);
    v.cursor += beats;
  }

  void emit(const Voice& v, double midi, double beats, std::vector<NoteEvent>& out) {
    NoteEvent e;
    e.beat = v.cursor;
    e.instrument = v.instrument;
    e.freq = midiToHz(midi);
    e.beats = beats * v.gate;
    e.velocity = v.velocity;
    out.push_back(e);
  }

  // Both references must outlive the reader, which parseRecipe makes anew for each `seq` line.
  const std::map<std::string, std::string>& phrases_;
  const std::string& source_;
  int line_;
};

}  // namespace

// Takes a note name with its octave, such as a4 for 440 Hz, or a plain number of Hz above zero;
// the first letter decides which. Failures leave as standard exceptions without a line number,
// which parseRecipe adds.
double pitchToHz(const std::string& pitch) {
  if (!pitch.empty() && semitoneOf(static_cast<char>(std::tolower(static_cast<unsigned char>(pitch[0])))) >= 0) {
    int semi = semitoneOf(static_cast<char>(std::tolower(static_cast<unsigned char>(pitch[0]))));
    size_t i = 1;
    // A minus here is always a flat, so c-1 is c flat in octave 1, not octave -1.
    while (i < pitch.size() && (pitch[i] == '#' || pitch[i] == '+' || pitch[i] == '-'))
      semi += pitch[i++] == '-' ? -1 : 1;
    if (i >= pitch.size()) throw std::invalid_argument(pitch);
    size_t used = 0;
    const int octave = std::stoi(pitch.substr(i), &used);
    if (i + used != pitch.size()) throw std::invalid_argument(pitch);
    return midiToHz(12.0 * (octave + 1) + semi);
  }
  size_t used = 0;
  const double hz = std::stod(pitch, &used);
  if (used != pitch.size() || !(hz > 0)) throw std::invalid_argument(pitch);
  return hz;
}

Recipe parseRecipe(const std::string& text, const std::string& source) {
  Recipe r;
  std::map<std::string, Voice> voices;
  std::map<std::string, std::string> phrases;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    if (auto hash = raw.find('#');
        hash != std::string::npos && (hash == 0 || std::isspace(static_cast<unsigned char>(raw[hash - 1]))))
      raw = raw.substr(0, hash);  // a comment; a # right after a note letter is a sharp
    std::string head = raw, body;
    if (auto colon = raw.find(':'); colon != std::string::npos) {
      head = raw.substr(0, colon);
      body = raw.substr(colon + 1);
    }
    const auto ws = words(head);
    if (ws.empty()) continue;
    const std::string& cmd = ws[0];
    // The count includes the command word itself, hence n - 1 in the message.
    auto need = [&](size_t n) {
      if (ws.size() < n) fail(source, line, "\"" + cmd + "\" needs " + std::to_string(n - 1) + " values");
    };
    if (cmd == "rate" || cmd == "channels" || cmd == "tempo" || cmd == "loop" || cmd == "length" || cmd == "peak" ||
        cmd == "seed" || cmd == "fade" || cmd == "loudness") {
      need(2);
      const double v = toNumber(ws[1], source, line);
      if (cmd == "rate")
        r.rate = v;
      else if (cmd == "channels")
        r.channels = static_cast<int>(v);
      else if (cmd == "tempo")
        r.tempo = v;
      else if (cmd == "loop")
        r.loopBeats = v;
      else if (cmd == "length")
        r.lengthBeats = v;
      else if (cmd == "fade")
        r.fadeBeats = v;
      else if (cmd == "peak")
        r.peakDb = v;
      else if (cmd == "loudness")
        r.loudnessDb = v;
      else
        r.seed = static_cast<unsigned long long>(v);
      if ((cmd == "rate" || cmd == "tempo") && v <= 0) fail(source, line, cmd + " must be positive");
      // Tests the number as written, not the stored integer, so 1.5 is refused rather than cut to
      // 1.
      if (cmd == "channels" && v != 1 && v != 2) fail(source, line, "channels must be 1 or 2");
      if (cmd == "loudness" && v >= 0) fail(source, line, "loudness must be below 0 dBFS");
    } else if (cmd == "reverb") {
      Params p = keyValues(ws, 1, source, line);
      // A reverb line without `mix` sets 0.2, while room and damp keep the values they had.
      r.reverbMix = p.count("mix") ? p["mix"] : 0.2;
      if (p.count("room")) r.reverbRoom = p["room"];
      if (p.count("damp")) r.reverbDamp = p["damp"];
    } else if (cmd == "instrument") {
      need(3);
      if (!isKnownKind(ws[2])) fail(source, line, "unknown instrument kind \"" + ws[2] + "\"");
      r.instruments[ws[1]] = Instrument{ws[1], ws[2], keyValues(ws, 3, source, line)};
    } else if (cmd == "note") {
      need(5);
      NoteEvent e;
      e.beat = toNumber(ws[1], source, line);
      e.instrument = ws[2];
      if (!r.instruments.count(e.instrument)) fail(source, line, "unknown instrument \"" + e.instrument + "\"");
      try {
        e.freq = pitchToHz(ws[3]);
      } catch (const std::exception&) {
        fail(source, line, "not a pitch: \"" + ws[3] + "\"");
      }
      e.beats = toNumber(ws[4], source, line);
      // One bare word may stand among the settings and is the velocity: in "note 0 x c5 1 0.6
      // decay=2" it is 0.6. Without it the event keeps its default.
      std::vector<std::string> rest;
      e.params = keyValues(ws, 5, source, line, &rest);
      if (rest.size() > 1) fail(source, line, "too many values in a note");
      if (!rest.empty()) e.velocity = toNumber(rest[0], source, line);
      r.notes.push_back(e);
    } else if (cmd == "voice") {
      need(3);
      if (!r.instruments.count(ws[2])) fail(source, line, "unknown instrument \"" + ws[2] + "\"");
      Voice v;
      v.instrument = ws[2];
      Params p = keyValues(ws, 3, source, line);
      if (p.count("vel")) v.velocity = p["vel"];
      if (p.count("octave")) v.octave = static_cast<int>(p["octave"]);
      if (p.count("length")) v.length = p["length"];
      if (p.count("transpose")) v.transpose = static_cast<int>(p["transpose"]);
      if (p.count("gate")) v.gate = p["gate"];
      // Naming a voice again replaces it whole, so its cursor returns to beat 0.
      voices[ws[1]] = v;
    } else if (cmd == "def") {
      need(2);
      // Stored unread, so a mistake in a phrase is reported at the `seq` line that plays it.
      phrases[ws[1]] = body;
    } else if (cmd == "seq") {
      need(2);
      auto it = voices.find(ws[1]);
      if (it == voices.end()) fail(source, line, "unknown voice \"" + ws[1] + "\"");
      Params p = keyValues(ws, 2, source, line);
      // `at` moves the voice to a beat; otherwise the line continues where the voice's last one
      // ended.
      if (p.count("at")) it->second.cursor = p["at"];
      NoteReader(phrases, source, line).read(body, it->second, r.notes);
    } else {
      fail(source, line, "unknown command \"" + cmd + "\"");
    }
  }
  // Notes stay in the order they were read, not sorted by beat. A recipe of rests alone also ends
  // here.
  if (r.notes.empty()) fail(source, line, "the recipe plays no note");
  return r;
}

}  // namespace synth
