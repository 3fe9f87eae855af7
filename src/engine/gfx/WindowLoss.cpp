#include "engine/gfx/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace engine {

namespace {

std::atomic<bool> lost{false};

#if defined(SDL_VIDEO_DRIVER_X11)
std::atomic<unsigned long> watched{0};
Display* display = nullptr;

// Every X error is answered here instead of ending the process; one on the watched window, or
// a window or drawable that no longer exists, means the window is gone.
int onXError(Display*, XErrorEvent* e) {
  if (e->error_code == BadWindow || e->error_code == BadDrawable || e->resourceid == watched.load()) lost = true;
  return 0;
}
#endif

}  // namespace

void watchForWindowLoss(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!window) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  watched = static_cast<unsigned long>(info.info.x11.window);
  display = info.info.x11.display;
  XSetErrorHandler(onXError);
#else
  (void)window;
#endif
}

bool windowWasLost() { return lost.load(); }

void settleWindowRequests() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (display) XSync(display, False);
#endif
}

}  // namespace engine
