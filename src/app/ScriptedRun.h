#pragma once
// Headless and replay runs frame by frame: at the start of each frame the window's events, then
// the script's events due at that frame (through the same sensors as the mouse and keys), one
// simulation step, and the frame drawn. The clock moves by exactly one step per frame, so a run
// with the same seed and script gives the same frames.
#include <cstdint>
#include <optional>

#include "app/TouchScript.h"

namespace engine {
class Engine;
class ManualClock;
}  // namespace engine

namespace app {

class ScriptedRun {
public:
  // The frames after a script's last event that a run without a frame count still runs.
  static constexpr int kFramesAfterScript = 120;

  // The number of frames to run: the given count, else kFramesAfterScript after the script's
  // last event (one frame without a script). Counted wide, so no script can overflow it.
  static std::int64_t frameCount(std::optional<int> frames, const TouchScript* script);

  // Runs the frames, or fewer when the run is asked to quit (a closed window, SIGTERM or SIGINT,
  // which SDL turns into a quit); answers the frames run. Clock, when given, advances by the
  // step before each one.
  static std::int64_t run(engine::Engine& engine, std::int64_t frames, const TouchScript* script,
                          engine::ManualClock* clock);
};

}  // namespace app
