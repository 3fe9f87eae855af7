// The bare program that whole-process start-up is measured against: it opens the window,
// renderer and audio device the game opens, presents one frame (showing the game's splash with
// --splash) and ends.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstring>

#ifndef BW_RESOURCE_DIR
#define BW_RESOURCE_DIR "res"
#endif

int main(int argc, char** argv) {
  const bool splash = argc > 1 && std::strcmp(argv[1], "--splash") == 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("Brindlewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) return 1;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return 1;
  SDL_Texture* picture = nullptr;
  if (splash && !(picture = IMG_LoadTexture(renderer, BW_RESOURCE_DIR "/images/splash/game-splash-1024x768.jpg")))
    return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  if (picture) SDL_DestroyTexture(picture);
  Mix_CloseAudio();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
