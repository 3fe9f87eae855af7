#pragma once
// Turns SDL events into raw input events for the sensors.
#include <map>
#include <optional>

#include "engine/core/Types.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSensors.h"

union SDL_Event;

namespace engine {

// Mouse motion and the left button become pointer events; fingers become touches with the lowest
// free index from 1; Escape becomes the back key. Coordinates are logical (SDL maps them when the
// window is letterboxed); finger coordinates come as 0..1 of the window and are mapped through the
// same letterbox.
class SdlInput {
public:
  // A translator for frames of the logical size.
  SdlInput(int logicalWidth = 1024, int logicalHeight = 768) : width_(logicalWidth), height_(logicalHeight) {}

  // The raw event of an SDL event, or none when it is not input the sensors take.
  std::optional<InputEvent> translate(const SDL_Event& event);
  // Drains SDL's queue into the sensors; answers false once the window was asked to close.
  bool poll(InputSensors& sensors);

  // The logical point of a window point given as 0..1 of a window of windowWidth x windowHeight
  // that shows the logical frame letterboxed (scaled to fit, centred).
  static Vec2 letterboxToLogical(double nx, double ny, double windowWidth, double windowHeight, double logicalWidth,
                                 double logicalHeight);

private:
  int width_;
  int height_;
  std::map<long long, int> fingers_;  // SDL finger id -> touch index
};

}  // namespace engine
