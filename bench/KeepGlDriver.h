#pragma once
// Keeps SDL video and its GL library loaded for the whole run of a benchmark program that opens
// windows. Each window loads and unloads the GL driver by reference count; once unloaded, the
// driver's own never-freed allocations show up as leaks without a name to suppress them by.
// Programs that fork children to time a fresh start must not use it.
#include <SDL.h>

#include <cstdlib>

namespace bench {

inline void keepGlDriver() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
}

}  // namespace bench
