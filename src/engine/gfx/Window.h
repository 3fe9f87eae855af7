#pragma once
// The game window (or an offscreen one) with its SDL renderer and our back end over it.
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/gfx/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowOptions {
  std::string title = "Brindlewick";
  int width = 1024;  // window size in screen pixels
  int height = 768;
  int logicalWidth = 0;  // frame size; 0 means the window size
  int logicalHeight = 0;
  bool hidden = false;     // no visible window (headless runs)
  bool offscreen = false;  // use SDL's offscreen video driver when video is not started yet
  bool resizable = true;
  bool vsync = false;
};

// Opens SDL video when needed. With SDL_VIDEODRIVER=offscreen the window is offscreen and renders
// through EGL; the accelerated renderer is asked for first, the software one is the fallback.
class Window {
public:
  // Opens a window, or answers why SDL video or the renderer failed.
  static Result<std::unique_ptr<Window>> open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The back end drawing the frames.
  SdlRenderer& renderer() { return *backend_; }
  // The logical frame size.
  int logicalWidth() const { return backend_->width(); }
  int logicalHeight() const { return backend_->height(); }
  // The name of the SDL render driver in use ("opengl", "opengles2", "software", ...).
  const std::string& driverName() const { return driver_; }
  // True when the renderer is SDL's software one (custom blend modes unavailable).
  bool isSoftware() const { return driver_ == "software"; }
  SDL_Window* sdlWindow() const { return window_; }

private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> backend_;
  std::string driver_;
  bool quitVideo_ = false;
};

}  // namespace engine
