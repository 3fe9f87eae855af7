#pragma once
// The SDL blend mode the SDL back end draws a blend with: the same factor pair for colour and
// alpha, multiplying by the source as SDL's own modulate mode.
#include <SDL.h>

#include "engine/gfx/BlendMode.h"

namespace engine {

SDL_BlendMode sdlBlendMode(BlendMode mode);

}  // namespace engine
