// A frame of the busiest level at 1024x768: the play field and HUD the game engine builds over its
// two layers, drawn through the offscreen renderer, against the floor of drawing the same draw
// list (the same batches) straight to the window; and its CPU side, walking and batching, against
// writing the same vertices into one buffer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BatchOnlyRenderer.h"
#include "KeepGlDriver.h"
#include "RatioReporter.h"
#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/SdlBlend.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TriangleBatch.h"
#include "engine/gfx/Window.h"
#include "game/atlas/AtlasSets.h"
#include "game/engine/GameEngine.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"
#include "vnk/timer/VNKTimer.h"

#ifndef BW_RESOURCE_DIR
#define BW_RESOURCE_DIR "res"
#endif

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kStep = 1.0 / 60.0;

vnk::VNK profile() {
  vnk::DeviceEnvironment env;
  env.osBrand = "iOS";
  env.horizontalResolution = kWidth;
  env.verticalResolution = kHeight;
  return vnk::VNK::compute(env, std::nullopt, false, vnk::Orientation::Landscape);
}

// The game engine over a fresh framework, saved data in a temporary folder, playing a level.
struct Level {
  Level()
      : dir(std::filesystem::temp_directory_path() / ("bw-level-bench-" + std::to_string(getpid()))),
        vnk(profile()), random(11), timer(actions), gameData((std::filesystem::create_directories(dir), dir), log) {
    fw = std::make_unique<cv::Framework>(actions, vnk.viewMetrics(), random, nullptr, &log, BW_RESOURCE_DIR);
    cv::ApplicationConfig config;
    config.screenWidth = vnk.getViewWidth();
    config.screenHeight = vnk.getViewHeight();
    config.viewWidth = vnk.getViewHeight();
    fw->application.start(config);
    atlas = std::make_unique<game::AtlasSets>(*fw, vnk, &log);
    ok = atlas->loadGameAssets();
    engine = std::make_unique<game::GameEngine>(game::GameEngineServices{
        *fw, *atlas, vnk, timer, actions, random, gameData, state, nullptr, nullptr, BW_RESOURCE_DIR, &log});
    layer = cv::Layer::create(*fw);
    controls = cv::Layer::create(*fw);
    engine->init(layer, controls);
    state.setIsShowedTutorial(true);
    ok = ok && engine->levelError().empty();
  }
  ~Level() {
    engine.reset();
    actions.restore(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void play(int n) {
    engine->startGame(n - 1);
    engine->levelUp();
    for (int i = 0; i < 30; ++i) actions.step(kStep);
  }
  void render(engine::Renderer& r) const {
    r.beginFrame(engine::Color(0, 0, 0, 1));
    layer->engineLayer()->render(r);
    controls->engineLayer()->render(r);
    r.endFrame();
  }
  std::size_t vertexCount() const {
    engine::RecordingRenderer recorder(kWidth, kHeight);
    recorder.beginFrame(engine::Color());
    layer->engineLayer()->render(recorder);
    controls->engineLayer()->render(recorder);
    std::size_t n = 0;
    for (const auto& d : recorder.draws()) n += d.vertices.size();
    return n;
  }

  std::filesystem::path dir;
  engine::ActionTree actions;
  vnk::VNK vnk;
  engine::Random random;
  engine::Log log;
  vnk::VNKTimer timer;
  vnk::GameData gameData;
  vnk::GameState state;
  std::unique_ptr<cv::Framework> fw;
  std::unique_ptr<game::AtlasSets> atlas;
  std::unique_ptr<game::GameEngine> engine;
  std::shared_ptr<cv::Layer> layer, controls;
  bool ok = false;
};

// The level that draws the most, played.
std::unique_ptr<Level> busiestLevel(benchmark::State& state) {
  auto level = std::make_unique<Level>();
  if (!level->ok) {
    state.SkipWithError("the game engine could not be built over " BW_RESOURCE_DIR);
    return nullptr;
  }
  static int best = 0;  // found once per run: every benchmark here plays the same level
  if (best == 0) {
    std::size_t most = 0;
    for (int n = 1; n <= static_cast<int>(level->engine->designLevels.size()); ++n) {
      level->play(n);
      if (const std::size_t v = level->vertexCount(); v > most) {
        most = v;
        best = n;
      }
    }
  }
  level->play(best);
  state.SetLabel("level " + std::to_string(best) + ", " + std::to_string(level->vertexCount()) + " vertices");
  return level;
}

// The frame's draw list as the SDL back end batches it: runs of one texture, blend and clip.
struct Batch {
  std::shared_ptr<engine::Texture> texture;
  SDL_BlendMode blend;
  engine::PixelRect clip;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

std::vector<Batch> drawList(const Level& level) {
  engine::RecordingRenderer recorder(kWidth, kHeight);
  recorder.beginFrame(engine::Color());
  level.layer->engineLayer()->render(recorder);
  level.controls->engineLayer()->render(recorder);
  std::vector<Batch> out;
  const engine::DrawCommand* last = nullptr;
  auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
  for (const auto& d : recorder.draws()) {
    if (d.texture && d.texture->isReleased()) continue;
    if (!last || last->texture != d.texture || !(last->blend == d.blend) || !(last->clip == d.clip)) {
      out.push_back({d.texture, engine::sdlBlendMode(d.blend), d.clip, {}, {}});
    }
    last = &d;
    Batch& b = out.back();
    const int base = static_cast<int>(b.vertices.size());
    for (const auto& v : d.vertices)
      b.vertices.push_back({{v.x, v.y}, {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)}, {v.u, v.v}});
    for (int i : d.indices) b.indices.push_back(base + i);
  }
  return out;
}

std::unique_ptr<engine::Window> offscreenWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.hidden = true;
  auto window = engine::Window::open(options);
  if (!window) state.SkipWithError(window.error().c_str());
  return std::move(window).valueOr(nullptr);
}

void LevelWalk(benchmark::State& state) {
  auto level = busiestLevel(state);
  if (!level) return;
  bench::BatchOnlyRenderer renderer(kWidth, kHeight);
  for (auto _ : state) {
    level->render(renderer);
    benchmark::DoNotOptimize(renderer.batch.vertices().data());
  }
}
BENCHMARK(LevelWalk)->Unit(benchmark::kMicrosecond);

void LevelWalk_Floor(benchmark::State& state) {
  auto level = busiestLevel(state);
  if (!level) return;
  const auto list = drawList(*level);
  std::vector<engine::TriangleBatch::GpuVertex> buffer;
  std::vector<int> indices;
  for (auto _ : state) {
    buffer.clear();
    indices.clear();
    for (const Batch& b : list) {
      const int base = static_cast<int>(buffer.size());
      for (const SDL_Vertex& v : b.vertices)
        buffer.push_back({v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a, v.tex_coord.x,
                          v.tex_coord.y});
      for (int i : b.indices) indices.push_back(base + i);
    }
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(LevelWalk_Floor)->Unit(benchmark::kMicrosecond);

void LevelFrame(benchmark::State& state) {
  auto window = offscreenWindow(state);
  if (!window) return;
  auto level = busiestLevel(state);
  if (!level) return;
  for (auto _ : state) level->render(window->renderer());
}
BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond);

void LevelFrame_Floor(benchmark::State& state) {
  auto window = offscreenWindow(state);
  if (!window) return;
  auto level = busiestLevel(state);
  if (!level) return;
  const auto list = drawList(*level);
  SDL_Renderer* r = window->renderer().sdlRenderer();
  std::vector<SDL_Texture*> textures;
  for (const Batch& b : list) textures.push_back(b.texture ? b.texture->sdlTexture(r) : nullptr);
  for (auto _ : state) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Batch& b = list[i];
      if (textures[i]) {
        SDL_SetTextureBlendMode(textures[i], b.blend);
      } else {
        SDL_SetRenderDrawBlendMode(r, b.blend);
      }
      const SDL_Rect clip{b.clip.x, b.clip.y, b.clip.w, b.clip.h};
      const bool whole = b.clip.w <= 0 || (b.clip.x == 0 && b.clip.y == 0 && b.clip.w == kWidth && b.clip.h == kHeight);
      SDL_RenderSetClipRect(r, whole ? nullptr : &clip);
      SDL_RenderGeometry(r, textures[i], b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                         static_cast<int>(b.indices.size()));
    }
    SDL_RenderPresent(r);
  }
}
BENCHMARK(LevelFrame_Floor)->Unit(benchmark::kMillisecond);

// Building the busiest level's play field afresh, as a retry or the next level does: the old
// trees, snowmen and cannon go, the new ones are made and their bodies join the world in the
// step after.
void LevelRebuild(benchmark::State& state) {
  auto level = busiestLevel(state);
  if (!level) return;
  const int n = level->engine->level;
  for (auto _ : state) {
    level->engine->startGame(n - 1);
    level->engine->levelUp();
    level->actions.step(kStep);
  }
}
BENCHMARK(LevelRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BW_BENCHMARK_MAIN_WITH(bench::keepGlDriver);
