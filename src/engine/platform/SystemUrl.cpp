#include "engine/platform/SystemUrl.h"

#include <SDL.h>

namespace engine {

bool openUrlWithSystem(const std::string& url, std::string* error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

}  // namespace engine
