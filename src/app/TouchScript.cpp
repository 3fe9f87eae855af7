/*
 * Turns script text into a checked list of events and replays that list as mouse and key input.
 * load reads a file and hands its text to parse, which stops at the first bad line, so a caller
 * gets a whole script or an error. queueInto then feeds the stored events, in their order, through
 * one TouchScriptQueue, which remembers the pointer's position from one event to the next.
 */
#include "app/TouchScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/InputEvent.h"
#include "engine/platform/Files.h"

namespace app {

namespace {

// The words are views into the caller's text, so they are valid only while that text lives. A
// carriage return counts as a blank, so lines ending in CR LF split the same way.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole word must be used up: "12a" stops after 12 and is refused. A value too big for int
// fails through ec.
bool readInt(std::string_view w, int& out) {
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc{} && end == w.data() + w.size();
}

bool readNumber(std::string_view w, double& out) {
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  // from_chars accepts "inf" and "nan", so they are turned away here, before they can become
  // coordinates.
  return ec == std::errc{} && end == w.data() + w.size() && std::isfinite(out);
}

}  // namespace

engine::Result<TouchScript> TouchScript::parse(std::string_view text, const std::string& sourceName) {
  TouchScript script;
  int lineNo = 0;
  std::size_t pos = 0;
  // Text ending in a newline gives one last empty line, which is skipped; setting pos to size + 1
  // after the last line is what ends the loop.
  while (pos <= text.size()) {
    const std::size_t nl = text.find('\n', pos);
    const std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    const auto w = words(line);
    if (w.empty() || w[0].front() == '#') continue;
    auto fail = [&](const std::string& what) {
      return engine::fail(sourceName + ":" + std::to_string(lineNo) + ": " + what);
    };
    TouchScriptEvent e;
    if (!readInt(w[0], e.frame) || e.frame < 0 || e.frame > kLastFrameAllowed)
      return fail("the frame must be a whole number from 0 to " + std::to_string(kLastFrameAllowed) + ", not '" +
                  std::string(w[0]) + "'");
    if (w.size() < 2) return fail("an event (down, move, up or back) must follow the frame");
    const std::string_view kind = w[1];
    if (kind == "back") {
      if (w.size() != 2) return fail("'back' takes no coordinates");
      e.kind = TouchScriptEvent::Kind::Back;
    } else {
      if (kind == "down") {
        e.kind = TouchScriptEvent::Kind::Down;
      } else if (kind == "move") {
        e.kind = TouchScriptEvent::Kind::Move;
      } else if (kind == "up") {
        e.kind = TouchScriptEvent::Kind::Up;
      } else {
        return fail("unknown event '" + std::string(kind) + "' (down, move, up or back)");
      }
      if (w.size() != 4) return fail("'" + std::string(kind) + "' needs X and Y");
      if (!readNumber(w[2], e.x) || !readNumber(w[3], e.y)) return fail("X and Y must be numbers");
    }
    // Equal frames are allowed, so a press and a release may share one. This order lets lastFrame
    // read just the last event.
    if (!script.events_.empty() && e.frame < script.events_.back().frame)
      return fail("frames must not go back (frame " + std::to_string(e.frame) + " after " +
                  std::to_string(script.events_.back().frame) + ")");
    script.events_.push_back(e);
  }
  return script;
}

engine::Result<TouchScript> TouchScript::load(const std::filesystem::path& path) {
  const auto text = engine::Files::readAll(path);
  if (!text) return engine::fail(path.string() + ": cannot be read");
  return parse(*text, path.string());
}

std::string TouchScript::line(int frame, std::string_view kind, double x, double y) {
  std::ostringstream o;
  o << frame << ' ' << kind << ' ' << x << ' ' << y;
  return o.str();
}

int TouchScript::lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

void TouchScriptQueue::add(const TouchScriptEvent& e) {
  using engine::InputEvent;
  // pointer_ starts empty, so the first event with a point always queues a move. "5 down 10 20"
  // then "9 up 10 20" gives a move and a press at frame 5, but only a release at frame 9.
  const auto moveTo = [&] {
    if (pointer_ && pointer_->first == e.x && pointer_->second == e.y) return;
    input_.at(e.frame, InputEvent::pointerMove(e.x, e.y));
    pointer_ = std::pair{e.x, e.y};
  };
  switch (e.kind) {
    case TouchScriptEvent::Kind::Down:
      moveTo();
      input_.at(e.frame, InputEvent::button(true));
      break;
    case TouchScriptEvent::Kind::Move: moveTo(); break;
    case TouchScriptEvent::Kind::Up:
      moveTo();
      input_.at(e.frame, InputEvent::button(false));
      break;
    // Both halves of the key press fall on the same frame, and pointer_ stays as it was.
    case TouchScriptEvent::Kind::Back:
      input_.at(e.frame, InputEvent::keyEvent(engine::KeyBack, true));
      input_.at(e.frame, InputEvent::keyEvent(engine::KeyBack, false));
      break;
  }
}

void TouchScript::queueInto(engine::ScriptedInput& input) const {
  // One queue must serve the whole loop; a new one for each event would forget the pointer and
  // repeat moves.
  TouchScriptQueue queue(input);
  for (const TouchScriptEvent& e : events_) queue.add(e);
}

}  // namespace app
