// A frame of the busiest level at 1024x768, everything the player sees (the screen's background,
// clouds and snow, the play field, the HUD), drawn through the offscreen renderer, against the
// floor of drawing the same draw list (the same batches) straight to the window; and its CPU
// side, walking and batching, against writing the same vertices into one buffer: once as the
// frame stands, once with the game played a step between frames, as at 60 frames a second.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BatchOnlyRenderer.h"
#include "KeepGlDriver.h"
#include "RatioReporter.h"
#include "app/Context.h"
#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/SdlBlend.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TriangleBatch.h"
#include "engine/gfx/Window.h"
#include "game/engine/GameEngine.h"
#include "game/flow/GameHandler.h"

#ifndef BW_RESOURCE_DIR
#define BW_RESOURCE_DIR "res"
#endif

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The whole game, started headless with its offscreen window, saved data in a temporary folder,
// the tutorial already seen, playing a level.
struct Level {
  Level() : dir(std::filesystem::temp_directory_path() / ("bw-level-bench-" + std::to_string(getpid()))) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::filesystem::create_directories(dir);
    app::StartupOptions o;
    o.screenWidth = kWidth;
    o.screenHeight = kHeight;
    o.resourceDirectory = BW_RESOURCE_DIR;
    o.documentDirectory = dir;
    o.simulatedAudio = true;
    o.openWindow = true;
    o.headless = true;
    o.seed = 7;
    auto started = app::startup(o, std::make_unique<engine::ManualClock>());
    if (!started) {
      error = started.error();
      return;
    }
    ctx = std::move(*started);
    ctx->step(200);  // the splash gives way to the title menu
    ctx->state.setIsShowedTutorial(true);
  }
  ~Level() {
    ctx.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void play(int n) {
    ctx->GameHandler->newGame(n);
    ctx->step(90);  // the menu slides away and the level settles
  }
  void draw(engine::Renderer& r) const { ctx->engine.renderTable.render(r); }
  void render(engine::Renderer& r) const {
    r.beginFrame(engine::Color(0, 0, 0, 1));
    draw(r);
    r.endFrame();
  }
  std::size_t vertexCount() const {
    engine::RecordingRenderer recorder(kWidth, kHeight);
    recorder.beginFrame(engine::Color());
    draw(recorder);
    std::size_t n = 0;
    for (const auto& d : recorder.draws()) n += d.vertices.size();
    return n;
  }

  std::filesystem::path dir;
  std::unique_ptr<app::Context> ctx;
  std::string error;
  std::string label;
};

// The level that draws the most, played in a game started afresh, so that every benchmark here
// meets the same frame (the same snowflakes in the same places).
std::unique_ptr<Level> busiestLevel(benchmark::State& state) {
  static int best = 0;  // found once per run
  for (int round = best == 0 ? 0 : 1; round < 2; ++round) {
    auto level = std::make_unique<Level>();
    if (!level->ctx) {
      state.SkipWithError(("the game could not start over " BW_RESOURCE_DIR ": " + level->error).c_str());
      return nullptr;
    }
    if (round == 0) {
      std::size_t most = 0;
      for (int n = 1; n <= static_cast<int>(level->ctx->gameEngine->getDesignLevels().size()); ++n) {
        level->play(n);
        if (const std::size_t v = level->vertexCount(); v > most) {
          most = v;
          best = n;
        }
      }
      continue;
    }
    level->play(best);
    level->label = "level " + std::to_string(best) + ", " + std::to_string(level->vertexCount()) + " vertices";
    state.SetLabel(level->label);
    return level;
  }
  return nullptr;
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
  level.draw(recorder);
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
      b.vertices.push_back(
          {{v.x, v.y}, {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)}, {v.u, v.v}});
    for (int i : d.indices) b.indices.push_back(base + i);
  }
  return out;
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

// Writes the draw list's vertices and indices into one buffer, the game played a step before
// each time (not timed) when playing, so that both sides meet the caches a step leaves.
void copyDrawList(benchmark::State& state, bool playing) {
  auto level = busiestLevel(state);
  if (!level) return;
  const auto list = drawList(*level);
  std::vector<engine::TriangleBatch::GpuVertex> buffer;
  std::vector<int> indices;
  for (auto _ : state) {
    if (playing) {
      state.PauseTiming();
      level->ctx->step(1);
      state.ResumeTiming();
    }
    buffer.clear();
    indices.clear();
    for (const Batch& b : list) {
      const int base = static_cast<int>(buffer.size());
      for (const SDL_Vertex& v : b.vertices)
        buffer.push_back(
            {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a, v.tex_coord.x, v.tex_coord.y});
      for (int i : b.indices) indices.push_back(base + i);
    }
    benchmark::DoNotOptimize(buffer.data());
  }
}

void LevelWalk_Floor(benchmark::State& state) { copyDrawList(state, false); }
BENCHMARK(LevelWalk_Floor)->Unit(benchmark::kMicrosecond);

// The same walk with the game played one step between frames (not timed): the clouds, the snow,
// the wind and whatever else moves are drawn afresh, as in a real frame.
void LevelWalkPlaying(benchmark::State& state) {
  auto level = busiestLevel(state);
  if (!level) return;
  bench::BatchOnlyRenderer renderer(kWidth, kHeight);
  for (auto _ : state) {
    state.PauseTiming();
    level->ctx->step(1);
    state.ResumeTiming();
    level->render(renderer);
    benchmark::DoNotOptimize(renderer.batch.vertices().data());
  }
}
BENCHMARK(LevelWalkPlaying)->Unit(benchmark::kMicrosecond);

void LevelWalkPlaying_Floor(benchmark::State& state) { copyDrawList(state, true); }
BENCHMARK(LevelWalkPlaying_Floor)->Unit(benchmark::kMicrosecond);

void levelFrame(benchmark::State& state, bool nearest) {
  auto level = busiestLevel(state);
  if (!level) return;
  engine::SdlRenderer& r = level->ctx->engine.window()->renderer();
  r.setNearestWhereExact(nearest);
  for (auto _ : state) level->render(r);
  state.SetLabel(level->label +
                 (r.drawsStraightToWindow() ? ": straight to the window" : ": through the frame texture") + ", " +
                 std::to_string(r.lastBatchCount()) + " batches");
}

void LevelFrame(benchmark::State& state) { levelFrame(state, true); }
BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond);

// The same with every texture filtered, as before draws that put each texel on a pixel sampled
// the nearest one.
void LevelFrame_Filtered(benchmark::State& state) { levelFrame(state, false); }
BENCHMARK(LevelFrame_Filtered)->Unit(benchmark::kMillisecond);

void LevelFrame_Floor(benchmark::State& state) {
  auto level = busiestLevel(state);
  if (!level) return;
  const auto list = drawList(*level);
  SDL_Renderer* r = level->ctx->engine.window()->renderer().sdlRenderer();
  std::vector<SDL_Texture*> textures;
  for (const Batch& b : list) textures.push_back(b.texture ? b.texture->sdlTexture(r) : nullptr);
  // A plain program bounds its GL queue too, with a flush after each present.
  const auto glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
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
    if (glFlush) glFlush();
  }
  state.SetLabel(level->label + ", " + std::to_string(list.size()) + " batches");
}
BENCHMARK(LevelFrame_Floor)->Unit(benchmark::kMillisecond);

// Building the busiest level's play field afresh, as a retry or the next level does: the old
// trees, snowmen and cannon go, the new ones are made and their bodies join the world in the
// step after.
void LevelRebuild(benchmark::State& state) {
  auto level = busiestLevel(state);
  if (!level) return;
  game::GameEngine& engine = *level->ctx->gameEngine;
  const int n = engine.getLevel();
  for (auto _ : state) {
    engine.startGame(n - 1);
    engine.levelUp();
    level->ctx->step(1);
  }
}
BENCHMARK(LevelRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BW_BENCHMARK_MAIN_WITH(bench::keepGlDriver);
