// A frame of the busiest level at 1024x768, everything the player sees (the screen's background,
// clouds and snow, the play field, the HUD), drawn through the offscreen renderer, against the
// floor of drawing the same draw list (the same batches) straight to the window; and its CPU
// side, walking and batching, against writing the same vertices into one buffer: once as the
// frame stands, once with the game played a step between frames, as at 60 frames a second (the
// floor then makes again the transforms and vertices of what moved and copies the rest).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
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
#include "engine/particles/ParticleSystem.h"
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

// Writes the draw list's vertices and indices into one buffer.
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
        buffer.push_back(
            {v.position.x, v.position.y, v.color.r, v.color.g, v.color.b, v.color.a, v.tex_coord.x, v.tex_coord.y});
      for (int i : b.indices) indices.push_back(base + i);
    }
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(LevelWalk_Floor)->Unit(benchmark::kMicrosecond);

// What a frame's draws are made from, as plain values: each draw's local vertices, colour and
// finished vertices, and for one that moved since the last step the pieces whose transforms are
// made again: a prop's own (its place, turn, scale and pivot under its parent's transform), or
// each particle sprite's (under its system's).
struct PlainDraw {
  struct Piece {
    engine::Affine2 base;  // what the piece's own transform is put under
    engine::Vec2 loc, scl, piv;
    double rot = 0.0;
    std::size_t first = 0, count = 0;  // its vertices among local
  };
  const engine::Prop* prop = nullptr;
  engine::Affine2 toPixels;
  engine::Color color;
  std::vector<engine::LocalVertex> drawn;  // as handed over
  std::vector<engine::LocalVertex> local;  // in the pieces' own spaces
  std::vector<int> indices;
  std::vector<engine::TriangleBatch::GpuVertex> finished;
  std::vector<Piece> pieces;
  bool moved = true;
};

// translation(loc) * rotation(rot) * scaling(scl) * translation(-piv), made at once, with no sine
// or cosine for no turn.
engine::Affine2 pieceTransform(engine::Vec2 loc, double rot, engine::Vec2 scl, engine::Vec2 piv) {
  using engine::Affine2;
  const Affine2 r = rot == 0.0 ? Affine2::identity() : Affine2::rotation(rot);
  const double a = r.a * scl.x, b = r.b * scl.x, c = r.c * scl.y, d = r.d * scl.y;
  return {a, b, c, d, a * -piv.x + c * -piv.y + loc.x, b * -piv.x + d * -piv.y + loc.y};
}

// Takes down every draw as the walk hands it over when it keeps nothing (no open batch).
struct PlainRecorder : engine::Renderer {
  int width() const override { return kWidth; }
  int height() const override { return kHeight; }
  void beginFrame(engine::Color) override { draws.clear(); }
  void drawTriangles(const engine::TriangleDraw& d, std::span<const engine::LocalVertex> v,
                     std::span<const int> i) override {
    if (d.texture && d.texture->isReleased()) return;
    PlainDraw out;
    out.prop = d.prop;
    out.toPixels = d.toPixels ? *d.toPixels : engine::Affine2::identity();
    out.color = d.color;
    out.drawn.assign(v.begin(), v.end());
    out.indices.assign(i.begin(), i.end());
    for (const auto& lv : v) {
      const engine::Vertex p = engine::pixelVertex(lv, d);
      const engine::ColorBytes c = engine::bytesOf(p.color);
      out.finished.push_back({p.x, p.y, c.r, c.g, c.b, c.a, p.u, p.v});
    }
    draws.push_back(std::move(out));
  }
  void endFrame() override {}
  std::vector<PlainDraw> draws;
};

// The pieces of a draw that moved, taken apart from the objects that drew it.
void takeApart(PlainDraw& d) {
  using engine::Affine2;
  const auto* system = dynamic_cast<const engine::ParticleSystem*>(d.prop);
  if (system && system->sprites().size() * 4 == d.drawn.size()) {
    for (std::size_t s = 0; s < system->sprites().size(); ++s) {
      const engine::ParticleSprite& sprite = system->sprites()[s];
      const Affine2 undo = pieceTransform(sprite.pos, sprite.rot, sprite.scale, {}).inverse();
      for (std::size_t k = 0; k < 4; ++k) {
        engine::LocalVertex lv = d.drawn[s * 4 + k];
        lv.pos = undo.apply(lv.pos);
        d.local.push_back(lv);
      }
      d.pieces.push_back({d.toPixels, sprite.pos, sprite.scale, {}, sprite.rot, s * 4, 4});
    }
    return;
  }
  d.local = d.drawn;
  if (!d.prop) {
    d.pieces.push_back({d.toPixels, {}, {1.0, 1.0}, {}, 0.0, 0, d.local.size()});
    return;
  }
  const engine::Prop& p = *d.prop;
  const Affine2 under = d.toPixels * pieceTransform(p.getLoc(), p.getRot(), p.getScl(), p.getPiv()).inverse();
  d.pieces.push_back({under, p.getLoc(), p.getScl(), p.getPiv(), p.getRot(), 0, d.local.size()});
}

bool sameDraw(const PlainDraw& a, const PlainDraw& b) {
  if (a.prop != b.prop || !(a.toPixels == b.toPixels) || !(a.color == b.color) || a.drawn.size() != b.drawn.size())
    return false;
  for (std::size_t i = 0; i < a.drawn.size(); ++i) {
    const engine::LocalVertex &x = a.drawn[i], &y = b.drawn[i];
    if (!(x.pos == y.pos) || !(x.uv == y.uv) || !(x.color == y.color)) return false;
  }
  return true;
}

// The floor of the walk while playing: the game is played a step before each frame (not timed),
// the draws are taken down (not timed) and compared with the last step's; then the frame writes
// the same vertices into one buffer, copying those of the draws that stayed as they were and
// making again, from plain values, the transforms of those that moved (a sine and a cosine each)
// and their vertices (positions transformed, colours premultiplied into bytes), as the walk can
// at best.
void LevelWalkPlaying_Floor(benchmark::State& state) {
  auto level = busiestLevel(state);
  if (!level) return;
  PlainRecorder recorder;
  std::vector<PlainDraw> last;
  std::vector<engine::TriangleBatch::GpuVertex> buffer;
  std::vector<int> indices;
  std::size_t moved = 0, draws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    level->ctx->step(1);
    recorder.beginFrame(engine::Color());
    level->draw(recorder);
    for (std::size_t i = 0; i < recorder.draws.size(); ++i) {
      PlainDraw& d = recorder.draws[i];
      d.moved = i >= last.size() || !sameDraw(d, last[i]);
      if (d.moved) takeApart(d);
      moved += d.moved;
    }
    draws += recorder.draws.size();
    state.ResumeTiming();
    buffer.clear();
    indices.clear();
    for (const PlainDraw& d : recorder.draws) {
      const int base = static_cast<int>(buffer.size());
      if (!d.moved) {
        buffer.insert(buffer.end(), d.finished.begin(), d.finished.end());
      } else {
        for (const PlainDraw::Piece& p : d.pieces) {
          const engine::Affine2 t = p.base * pieceTransform(p.loc, p.rot, p.scl, p.piv);
          for (std::size_t k = p.first; k < p.first + p.count; ++k) {
            const engine::LocalVertex& lv = d.local[k];
            const engine::Vec2 at = t.apply(lv.pos);
            const engine::ColorBytes c = engine::bytesOf(engine::premultipliedUnit(lv.color * d.color));
            buffer.push_back({float(at.x), float(at.y), c.r, c.g, c.b, c.a, float(lv.uv.x), float(lv.uv.y)});
          }
        }
      }
      for (int i : d.indices) indices.push_back(base + i);
    }
    benchmark::DoNotOptimize(buffer.data());
    state.PauseTiming();
    std::swap(last, recorder.draws);
    state.ResumeTiming();
  }
  if (draws > 0) state.counters["moved"] = double(moved) / double(draws);
}
BENCHMARK(LevelWalkPlaying_Floor)->Unit(benchmark::kMicrosecond);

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
