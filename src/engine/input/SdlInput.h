#pragma once
// Turns SDL events into raw input events for the sensors.
#include <map>
#include <optional>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSensors.h"

union SDL_Event;

namespace engine {

// Mouse motion and the left button become pointer events; fingers become touches with the lowest
// free index from 1; Escape becomes the back key. Coordinates are logical (SDL maps them when the
// window is letterboxed); finger coordinates are scaled from 0..1 by the logical size.
class SdlInput {
public:
  // A translator for frames of the logical size.
  SdlInput(int logicalWidth = 1024, int logicalHeight = 768) : width_(logicalWidth), height_(logicalHeight) {}

  // The raw event of an SDL event, or none when it is not input the sensors take.
  std::optional<InputEvent> translate(const SDL_Event& event);
  // Drains SDL's queue into the sensors; answers false once the window was asked to close.
  bool poll(InputSensors& sensors);

private:
  int width_;
  int height_;
  std::map<long long, int> fingers_;  // SDL finger id -> touch index
};

}  // namespace engine
