/*
 * Ties the simulation, drawing, input and sound of one run together. Time enters through step or
 * run, both of which drive simLoop, whose handler advances the action tree and then the audio.
 * Drawing is separate: a frame renders the table into whatever renderer() answers, so the same
 * code works with or without a window.
 */
#include "engine/Engine.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/FakeAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"

namespace engine {

// Members initialise in declaration order: random reads the seed before config is moved from, and
// recorder_ takes its size from config_, which is declared before it.
Engine::Engine(EngineConfig config, std::unique_ptr<Clock> clockSource)
    : clock(clockSource ? std::move(clockSource) : std::make_unique<SystemClock>()),
      random(config.seed),
      config_(std::move(config)),
      recorder_(config_.viewWidth, config_.viewHeight) {
  environment = Environment::detect(config_.appName, config_.resourceDirectory, config_.viewWidth, config_.viewHeight);
  if (!config_.documentDirectory.empty()) environment.setDocumentDirectory(config_.documentDirectory);
  if (config_.headless && std::getenv("SDL_AUDIODRIVER") == nullptr) {
    // A headless run makes no sound, and must not fail for want of a sound device.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  std::unique_ptr<AudioBackend> mixer;
  if (config_.simulatedAudio) {
    mixer = std::make_unique<FakeAudioBackend>();
  } else {
    mixer = std::make_unique<SdlMixerBackend>();
  }
  audio = AudioSystem::create(std::move(mixer), &log, &workNotes);
  // Capturing this is sound because an Engine can be neither copied nor moved.
  simLoop.setStepHandler([this](double dt) {
    actionTree.step(dt);
    audio->update(dt);
  });
}

// The old root that restore answers is a temporary, so it dies at once without running stop
// callbacks.
Engine::~Engine() {
  // Actions may hold textures and sounds: drop them before the window and its renderer go.
  actionTree.restore(nullptr);
  renderTable.clear();
  audio.reset();
  sdlInput_.reset();
  window_.reset();
}

Result<> Engine::openWindow(const std::string& title, int width, int height) {
  if (window_) return {};
  if (config_.headless && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    // Headless frames still render through OpenGL, with no display to show them on.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  WindowOptions options;
  options.title = title;
  options.width = width;
  options.height = height;
  options.logicalWidth = config_.viewWidth;
  options.logicalHeight = config_.viewHeight;
  options.hidden = config_.headless;
  // On failure window_ stays null, so frames keep going to the recorder and a later call may try
  // again.
  Result<std::unique_ptr<Window>> opened = Window::open(options);
  if (!opened) {
    log.error("Engine", "cannot open the window: " + opened.error());
    return fail(opened.error());
  }
  window_ = std::move(*opened);
  window_->renderer().setLog(&log);
  window_->renderer().setWorkNotes(&workNotes);
  sdlInput_ = std::make_unique<SdlInput>(window_->logicalWidth(), window_->logicalHeight());
  return {};
}

Renderer& Engine::renderer() {
  if (window_) return window_->renderer();
  return recorder_;
}

void Engine::step(int n) { simLoop.step(n); }

void Engine::renderFrame() {
  Renderer& target = renderer();
  target.beginFrame(clearColor_);
  renderTable.render(target);
  target.endFrame();
}

Result<> Engine::screenshot(const std::filesystem::path& png) {
  Renderer& target = renderer();
  target.beginFrame(clearColor_);
  renderTable.render(target);
  // The picture is taken while the frame is still open, before endFrame closes it.
  const bool written = target.screenshot(png.string());
  target.endFrame();
  if (written) return {};
  const std::string reason =
      png.string() + ": cannot write the frame" + (window_ ? std::string() : std::string(" (no window is open)"));
  log.error("Engine", reason);
  return fail(reason);
}

bool Engine::pollEvents() {
  if (!sdlInput_) return true;
  return sdlInput_->poll(input);
}

int Engine::run(std::optional<int> frameLimit) {
  int frames = 0;
  // Starting from the present keeps set-up time out of the first advance.
  double last = clock->now();
  while (!frameLimit || frames < *frameLimit) {
    if (!pollEvents()) break;
    const double now = clock->now();
    const int ran = simLoop.advance(now - last);
    last = now;
    // The first frame is drawn even if no step was due. Later passes without a step are skipped
    // and do not count towards the limit.
    if (ran == 0 && frames > 0) {
      SDL_Delay(1);  // ahead of the simulation: nothing new to draw, give the processor back
      continue;
    }
    renderFrame();
    ++frames;
  }
  return frames;
}

// Each frame is exactly one step, however long it takes, and the answer of pollEvents is ignored,
// so closing the window does not end the loop early.
void Engine::runFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    pollEvents();
    step(1);
    renderFrame();
  }
}

}  // namespace engine
