/*
 * Checks the text format for scripted touches from both ends: reading it, refusing bad lines,
 * writing lines, and playing a script back. Parsing turns text into a list of events ordered by
 * frame, and errors begin with the file name and line. Playback queues the events into a scripted
 * input, which hands them to the sensor listeners one frame per deliver call.
 */
#include "app/TouchScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/InputSensors.h"
#include "support/TestEnv.h"

namespace {

using Kind = app::TouchScriptEvent::Kind;

// The text mixes in an indented line, a Windows line ending and a fraction. A back event has no
// point and reads as 0, 0.
TEST(TouchScript, ReadsEventsSkippingBlankAndCommentLines) {
  const auto r = app::TouchScript::parse(
      "# aim and let go\n\n 10 down 400 300\n12 move 380.5 320\r\n"
      "12 up 380.5 320\n# done\n40 back\n",
      "aim.txt");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->events(), (std::vector<app::TouchScriptEvent>{{10, Kind::Down, 400, 300},
                                                             {12, Kind::Move, 380.5, 320},
                                                             {12, Kind::Up, 380.5, 320},
                                                             {40, Kind::Back, 0, 0}}));
  EXPECT_EQ(r->lastFrame(), 40);
  // A script without events ends at -1, just before frame 0, the earliest frame a line may name.
  EXPECT_EQ(app::TouchScript::parse("", "empty.txt")->lastFrame(), -1);
}

// One refused script: name labels the case, and where is the start the error message must have,
// not the whole of it.
struct BadLine {
  const char* name;
  const char* text;
  const char* where;
};
// CTest lists each case by its name alone, not the bytes of its pointers.
void PrintTo(const BadLine& b, std::ostream* os) { *os << b.name; }

class TouchScriptErrors : public ::testing::TestWithParam<BadLine> {};

// rfind with position 0 can match only at the very start, so a result of 0 means the message
// begins with the expected text.
TEST_P(TouchScriptErrors, NameTheFileAndLine) {
  const auto r = app::TouchScript::parse(GetParam().text, "s.txt");
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error().rfind(GetParam().where, 0), 0u) << r.error();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TouchScriptErrors,
    ::testing::Values(BadLine{"unknown_event", "1 down 1 2\n2 tap 1 2\n", "s.txt:2: unknown event"},
                      BadLine{"negative_frame", "-1 down 1 2\n", "s.txt:1: the frame"},
                      BadLine{"frame_not_whole", "1.5 down 1 2\n", "s.txt:1: the frame"},
                      BadLine{"frame_past_the_limit", "# late\n100000001 back\n", "s.txt:2: the frame"},
                      BadLine{"frame_at_the_int_limit", "2147483647 back\n", "s.txt:1: the frame"},
                      BadLine{"frame_past_int", "2147483648 back\n", "s.txt:1: the frame"},
                      BadLine{"missing_y", "# x\n3 move 1\n", "s.txt:2: 'move' needs X and Y"},
                      BadLine{"extra_word", "3 up 1 2 3\n", "s.txt:1: 'up' needs X and Y"},
                      BadLine{"not_a_number", "3 down 1 y\n", "s.txt:1: X and Y must be numbers"},
                      BadLine{"back_with_point", "3 back 1 2\n", "s.txt:1: 'back' takes no"},
                      BadLine{"frames_go_back", "5 down 1 2\n4 up 1 2\n", "s.txt:2: frames must not go back"},
                      BadLine{"frame_only", "5\n", "s.txt:1: an event"}),
    [](const auto& info) { return std::string(info.param.name); });

// x and y are what is written and read is what comes back; they differ when digits are dropped, as
// with 100.123456, which returns as 100.123.
struct WrittenLine {
  int frame;
  const char* kind;
  double x, y;
  const char* text;
  app::TouchScriptEvent read;  // what parsing the text gives back
};

TEST(TouchScript, LinesAreWrittenAsTheyAreReadBack) {
  for (const WrittenLine& w : {
           WrittenLine{12, "down", 512, 384, "12 down 512 384", {12, Kind::Down, 512, 384}},
           WrittenLine{0, "move", 380.5, 0.25, "0 move 380.5 0.25", {0, Kind::Move, 380.5, 0.25}},
           WrittenLine{7, "up", 1023.9, -3, "7 up 1023.9 -3", {7, Kind::Up, 1023.9, -3}},
           // Six significant digits, as a stream writes them by default.
           WrittenLine{3, "move", 100.123456, 2.0 / 3, "3 move 100.123 0.666667", {3, Kind::Move, 100.123, 0.666667}},
       }) {
    const std::string line = app::TouchScript::line(w.frame, w.kind, w.x, w.y);
    EXPECT_EQ(line, w.text);
    const auto r = app::TouchScript::parse(line, "written");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->events(), std::vector<app::TouchScriptEvent>{w.read}) << line;
  }
}

TEST(TouchScript, MissingFileIsNamed) {
  testenv::TempDir dir;
  const auto r = app::TouchScript::load(dir / "none.txt");
  EXPECT_FALSE(r);
  EXPECT_NE(r.error().find("none.txt"), std::string::npos);
}

// Frames 0 and 2 have no events, so nothing may be seen in them. Two events on one frame keep
// their order in the script.
TEST(TouchScript, EventsArriveAsMouseAndKeyEventsAtTheirFrames) {
  const auto r =
      app::TouchScript::parse("1 down 10 20\n1 move 30 40\n3 up 50 60\n3 back\n4 down 50 60\n4 up 50 60\n", "s.txt");
  ASSERT_TRUE(r) << r.error();
  engine::ScriptedInput input;
  r->queueInto(input);
  engine::InputSensors sensors;
  std::vector<std::string> seen;
  // Shared with the listeners by reference, so each entry is stamped with the frame being
  // delivered.
  int frame = 0;
  sensors.setPointerListener([&](double x, double y) {
    seen.push_back(std::to_string(frame) + " at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  });
  sensors.setButtonListener([&](bool down) { seen.push_back(std::to_string(frame) + (down ? " press" : " release")); });
  sensors.setKeyListener([&](int key, bool down) {
    if (key == engine::KeyBack) seen.push_back(std::to_string(frame) + (down ? " back down" : " back up"));
  });
  // The loop uses the outer variable; one declared here would leave every entry stamped 0.
  for (frame = 0; frame < 5; ++frame) input.deliver(sensors);
  // A press or release where the pointer already is moves it no further.
  EXPECT_EQ(seen, (std::vector<std::string>{"1 at 10,20", "1 press", "1 at 30,40", "3 at 50,60", "3 release",
                                            "3 back down", "3 back up", "4 press", "4 release"}));
}

}  // namespace
