/*
 * Passes an address to SDL and turns its status into a Result.
 */
#include "engine/platform/SystemUrl.h"

#include <SDL.h>

namespace engine {

Result<> openUrlWithSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return {};
  return fail(SDL_GetError());
}

}  // namespace engine
