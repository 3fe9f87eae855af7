#pragma once
// A script of input for headless runs and replays: one event a line, "FRAME down|move|up X Y"
// (logical view pixels, origin top-left, as the mouse gives them) or "FRAME back". Blank lines
// and lines starting with '#' are skipped.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/input/ScriptedInput.h"

namespace app {

struct TouchScriptEvent {
  enum class Kind { Down, Move, Up, Back };
  int frame = 0;
  Kind kind = Kind::Down;
  double x = 0;
  double y = 0;
  bool operator==(const TouchScriptEvent&) const = default;
};

// Queues a script's events one at a time, as the window's mouse and key events at their frames:
// a press is the pointer moved to the point and the button going down, a release a move and the
// button going up, back a press and release of the back key. The pointer is moved only where it
// is not yet, so a press or release where the last event left it is the button alone (and the
// last move of a flick is the one a scroller coasts with). A player that writes a script while
// it plays queues through this too, so its play and the script's replay get the same events.
class TouchScriptQueue {
public:
  explicit TouchScriptQueue(engine::ScriptedInput& input) : input_(input) {}
  void add(const TouchScriptEvent& e);

private:
  engine::ScriptedInput& input_;
  std::optional<std::pair<double, double>> pointer_;
};

class TouchScript {
public:
  // The latest frame a script may name: about 19 days of play at 60 frames a second, far past
  // any real run, and far enough below the int limit that counts past it cannot overflow.
  static constexpr int kLastFrameAllowed = 100'000'000;

  // Parses the text, or answers why it was refused ("<file>:<line>: <what is wrong>");
  // sourceName names the file in errors.
  static engine::Result<TouchScript> parse(std::string_view text, const std::string& sourceName);
  // Reads and parses the file; a missing file is an error naming it.
  static engine::Result<TouchScript> load(const std::filesystem::path& path);
  // An event with a point as a line of a script, "FRAME KIND X Y", each coordinate written as an
  // output stream writes a number by default (six significant digits): the form
  // the players that write a script while they play give their input in.
  static std::string line(int frame, std::string_view kind, double x, double y);

  const std::vector<TouchScriptEvent>& events() const { return events_; }
  // The frame of the last event (-1 for an empty script).
  int lastFrame() const;
  // Queues every event through a TouchScriptQueue.
  void queueInto(engine::ScriptedInput& input) const;

private:
  std::vector<TouchScriptEvent> events_;
};

}  // namespace app
