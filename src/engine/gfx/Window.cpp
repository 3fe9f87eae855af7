#include "engine/gfx/Window.h"

#include <SDL.h>

#include "engine/gfx/WindowLoss.h"

namespace engine {

Result<std::unique_ptr<Window>> Window::open(const WindowOptions& options) {
  std::unique_ptr<Window> w(new Window());
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("cannot start SDL video: ") + SDL_GetError());
    w->quitVideo_ = true;
  }
  Uint32 flags = 0;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  int lw = options.logicalWidth > 0 ? options.logicalWidth : options.width;
  int lh = options.logicalHeight > 0 ? options.logicalHeight : options.height;
  // An alpha channel in the GL drawable lets the back end draw straight into the window and
  // still blend on destination alpha; without one it draws through a frame texture.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
  if (!w->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  watchForWindowLoss(w->window_);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
  w->sdl_ = SDL_CreateRenderer(w->window_, -1, rflags);
  if (!w->sdl_) {
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);  // a driver with no such drawable: draw through the texture
    w->sdl_ = SDL_CreateRenderer(w->window_, -1, rflags);
  }
  if (!w->sdl_) w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!w->sdl_) return fail(std::string("cannot create a renderer: ") + SDL_GetError());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->sdl_, &info) == 0 && info.name) w->driver_ = info.name;
  auto backend = SdlRenderer::create(w->sdl_, lw, lh);
  if (!backend) return fail(backend.error());
  w->backend_ = std::move(*backend);
  return w;
}

Window::~Window() {
  backend_.reset();  // drops uploaded textures while the SDL renderer lives
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  settleWindowRequests();
  if (quitVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
