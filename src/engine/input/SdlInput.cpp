/*
 * Drains SDL's event queue, turning events into the engine's own and feeding them to the sensors
 * one by one. Fingers need memory between calls: a press claims a touch index in fingers_, motion
 * looks it up and a release frees it. Quitting and focus loss are handled in poll, not in
 * translation.
 */
#include "engine/input/SdlInput.h"

#include "engine/gfx/WindowLoss.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

std::optional<InputEvent> SdlInput::translate(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // fingers come as touches
      return InputEvent::pointerMove(ev.motion.x, ev.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent::button(ev.type == SDL_MOUSEBUTTONDOWN);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      long long id = static_cast<long long>(ev.tfinger.fingerId);
      double x = ev.tfinger.x * width_, y = ev.tfinger.y * height_;
      // The size is read for each finger event, so a resized window maps by its present size.
      // Without a window or a positive size, the plain stretch computed above stands.
      if (SDL_Window* window = SDL_GetWindowFromID(ev.tfinger.windowID)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        if (ww > 0 && wh > 0) {
          const Vec2 p = letterboxToLogical(ev.tfinger.x, ev.tfinger.y, ww, wh, width_, height_);
          x = p.x;
          y = p.y;
        }
      }
      if (ev.type == SDL_FINGERDOWN) {
        int index = 1;
        // The scan restarts after each bump because the map is ordered by finger id, not by index.
        // With 1 and 3 in use, the new finger gets 2.
        for (bool used = true; used;) {
          used = false;
          for (const auto& [fid, idx] : fingers_) {
            if (idx == index) {
              used = true;
              ++index;
              break;
            }
          }
        }
        fingers_[id] = index;
        return InputEvent::touch(TouchPhase::Down, index, x, y, 1);
      }
      auto it = fingers_.find(id);
      // Motion or release of a finger whose press was not seen here has no index and is dropped.
      if (it == fingers_.end()) return std::nullopt;
      int index = it->second;
      if (ev.type == SDL_FINGERUP) {
        fingers_.erase(it);
        return InputEvent::touch(TouchPhase::Up, index, x, y, 1);
      }
      return InputEvent::touch(TouchPhase::Move, index, x, y, 1);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The sensors do not filter repeated keys, so auto-repeat has to stop here.
      if (ev.key.repeat) return std::nullopt;
      int key = ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK
                    ? KeyBack
                    : static_cast<int>(ev.key.keysym.sym);
      return InputEvent::keyEvent(key, ev.type == SDL_KEYDOWN);
    }
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED || ev.window.event == SDL_WINDOWEVENT_HIDDEN)
        return InputEvent::window(false);
      if (ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN)
        return InputEvent::window(true);
      return std::nullopt;
    default: return std::nullopt;
  }
}

Vec2 SdlInput::letterboxToLogical(double nx, double ny, double windowWidth, double windowHeight, double logicalWidth,
                                  double logicalHeight) {
  // The smaller ratio makes the whole frame fit. A 1600x900 window with a 1024x768 frame gives
  // 1.171875, bars of 200 at left and right and none above; nx 0.5 becomes (800 - 200) / 1.171875
  // = 512. Points in the bars land outside the frame, as they are not clamped.
  const double scale = std::min(windowWidth / logicalWidth, windowHeight / logicalHeight);
  if (!(scale > 0.0)) return {nx * logicalWidth, ny * logicalHeight};
  const double offsetX = (windowWidth - logicalWidth * scale) / 2.0;
  const double offsetY = (windowHeight - logicalHeight * scale) / 2.0;
  return {(nx * windowWidth - offsetX) / scale, (ny * windowHeight - offsetY) / scale};
}

bool SdlInput::poll(InputSensors& sensors) {
  bool open = true;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_QUIT) open = false;
    // Releases of held input may not arrive once focus is gone, so it is let go here.
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sensors.reset();
    if (auto e = translate(ev)) sensors.feed(*e);
  }
  // A window destroyed from outside ends the run as a close does.
  if (windowWasLost()) open = false;
  return open;
}

}  // namespace engine
