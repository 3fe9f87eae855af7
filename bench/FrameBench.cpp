// One frame of a busy play field, against its floors: the scene-graph walk and batching against
// writing the same vertices into one buffer, and the whole frame through the offscreen GL renderer
// against the same quads drawn straight to the window in one SDL_RenderGeometry call, each
// present flushed to the driver as the renderer's is.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "BatchOnlyRenderer.h"
#include "KeepGlDriver.h"
#include "RatioReporter.h"
#include "engine/action/ActionTree.h"
#include "engine/action/Tween.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/TriangleBatch.h"
#include "engine/gfx/Window.h"

using namespace engine;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kHalf = 16.0;

std::shared_ptr<Texture> atlasLikeTexture() {
  std::vector<std::uint8_t> px(256 * 256 * 4, 255);
  return Texture::fromRgba(256, 256, px);
}

// A layer of n sprites spread over the view, sharing one texture as atlas frames do, with a mix of
// priorities, rotations and half-transparent colours.
std::shared_ptr<Layer> busyLayer(int n, const std::shared_ptr<Texture>& texture) {
  auto layer = Layer::create(kWidth, kHeight);
  auto deck = QuadDeck::create(texture);
  deck->setRect({-kHalf, -kHalf, kHalf, kHalf});
  for (int i = 0; i < n; ++i) {
    auto p = Prop::create();
    p->setDeck(deck);
    p->setLoc((i * 37) % kWidth - kWidth / 2.0, (i * 53) % kHeight - kHeight / 2.0);
    p->setRot(i % 360);
    p->setPriority(i % 7);
    if (i % 3 == 0) p->setColor(1, 1, 1, 0.5f);
    layer->insertProp(p);
  }
  return layer;
}

// What a frame has to compute at least: each sprite's transform and colour, as they stand still.
struct Sprite {
  Affine2 toPixels;
  std::uint8_t r, g, b, a;
};

std::vector<Sprite> floorSprites(const Layer& layer) {
  std::vector<Sprite> out;
  const Affine2 toWindow = layer.worldToWindowTransform();
  for (const auto& p : layer.propsInDrawOrder()) {
    const Color c = p->getColor();
    const auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    out.push_back({toWindow * p->worldTransform(), byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a)});
  }
  return out;
}

void writeQuads(const std::vector<Sprite>& sprites, std::vector<TriangleBatch::GpuVertex>& v, std::vector<int>& idx) {
  v.clear();
  idx.clear();
  static constexpr double kCorners[4][2] = {{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}};
  static constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Sprite& s : sprites) {
    const int base = static_cast<int>(v.size());
    for (int k = 0; k < 4; ++k) {
      const Vec2 p = s.toPixels.apply({kCorners[k][0], kCorners[k][1]});
      v.push_back({float(p.x), float(p.y), s.r, s.g, s.b, s.a, kUv[k][0], kUv[k][1]});
    }
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

void SceneGraphWalk(benchmark::State& state) {
  auto layer = busyLayer(static_cast<int>(state.range(0)), atlasLikeTexture());
  bench::BatchOnlyRenderer renderer(kWidth, kHeight);
  for (auto _ : state) {
    renderer.beginFrame(Color(0, 0, 0, 1));
    layer->render(renderer);
    renderer.endFrame();
    benchmark::DoNotOptimize(renderer.batch.vertices().data());
  }
}
BENCHMARK(SceneGraphWalk)->Arg(1000)->Unit(benchmark::kMicrosecond);

void SceneGraphWalk_Floor(benchmark::State& state) {
  auto layer = busyLayer(static_cast<int>(state.range(0)), atlasLikeTexture());
  const auto sprites = floorSprites(*layer);
  std::vector<TriangleBatch::GpuVertex> v;
  std::vector<int> idx;
  for (auto _ : state) {
    writeQuads(sprites, v, idx);
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(SceneGraphWalk_Floor)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same walk with every sprite moved and turned before each frame, as tweens move props.
void SceneGraphWalkMoving(benchmark::State& state) {
  auto layer = busyLayer(static_cast<int>(state.range(0)), atlasLikeTexture());
  const auto props = layer->propsInDrawOrder();
  bench::BatchOnlyRenderer renderer(kWidth, kHeight);
  double step = 0.0;
  for (auto _ : state) {
    step = step >= 60.0 ? 0.0 : step + 1.0;
    for (const auto& p : props) {
      const Vec2 at = p->getLoc();
      p->setLoc(at.x + (step < 30.0 ? 0.5 : -0.5), at.y);
      p->setRot(p->getRot() + 1.0);
    }
    renderer.beginFrame(Color(0, 0, 0, 1));
    layer->render(renderer);
    renderer.endFrame();
    benchmark::DoNotOptimize(renderer.batch.vertices().data());
  }
}
BENCHMARK(SceneGraphWalkMoving)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Its floor: the same sprites kept as plain values, moved and turned alike, each one's transform
// made again from its place and turn (a sine and a cosine) and its quad's vertices written.
void SceneGraphWalkMoving_Floor(benchmark::State& state) {
  auto layer = busyLayer(static_cast<int>(state.range(0)), atlasLikeTexture());
  struct Moving {
    Vec2 loc;
    double rot;
    Sprite sprite;
  };
  std::vector<Moving> moving;
  for (const Sprite& s : floorSprites(*layer)) moving.push_back({{}, 0.0, s});
  const auto props = layer->propsInDrawOrder();
  for (std::size_t i = 0; i < props.size(); ++i) {
    moving[i].loc = props[i]->getLoc();
    moving[i].rot = props[i]->getRot();
  }
  const Affine2 toWindow = layer->worldToWindowTransform();
  std::vector<Sprite> sprites(moving.size());
  std::vector<TriangleBatch::GpuVertex> v;
  std::vector<int> idx;
  double step = 0.0;
  for (auto _ : state) {
    step = step >= 60.0 ? 0.0 : step + 1.0;
    for (std::size_t i = 0; i < moving.size(); ++i) {
      Moving& m = moving[i];
      m.loc.x += step < 30.0 ? 0.5 : -0.5;
      m.rot += 1.0;
      sprites[i] = m.sprite;
      sprites[i].toPixels = toWindow * (Affine2::translation(m.loc.x, m.loc.y) * Affine2::rotation(m.rot));
    }
    writeQuads(sprites, v, idx);
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(SceneGraphWalkMoving_Floor)->Arg(1000)->Unit(benchmark::kMicrosecond);

std::unique_ptr<Window> offscreenWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.hidden = true;
  auto window = Window::open(options);
  if (!window) state.SkipWithError(window.error().c_str());
  return std::move(window).valueOr(nullptr);
}

void OffscreenFrame(benchmark::State& state) {
  auto window = offscreenWindow(state);
  if (!window) return;
  auto layer = busyLayer(static_cast<int>(state.range(0)), atlasLikeTexture());
  SdlRenderer& r = window->renderer();
  for (auto _ : state) {
    r.beginFrame(Color(0, 0, 0, 1));
    layer->render(r);
    r.endFrame();
  }
  state.SetLabel(r.drawsStraightToWindow() ? "straight to the window" : "through the frame texture");
}
BENCHMARK(OffscreenFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

void OffscreenFrame_Floor(benchmark::State& state) {
  auto window = offscreenWindow(state);
  if (!window) return;
  auto texture = atlasLikeTexture();
  auto layer = busyLayer(static_cast<int>(state.range(0)), texture);
  std::vector<TriangleBatch::GpuVertex> v;
  std::vector<int> idx;
  writeQuads(floorSprites(*layer), v, idx);
  std::vector<SDL_Vertex> sdl;
  for (const auto& g : v) sdl.push_back({{g.x, g.y}, {g.r, g.g, g.b, g.a}, {g.u, g.v}});
  SDL_Renderer* r = window->renderer().sdlRenderer();
  SDL_Texture* tex = texture->sdlTexture(r);
  SDL_SetTextureBlendMode(tex, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  // The renderer flushes after each present; without it an offscreen driver queues the frames'
  // commands and rasterises far less than each of them (a frame's clear makes those queued before
  // it moot), so the floor flushes alike to hand the driver the same work.
  const auto glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  for (auto _ : state) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, tex, sdl.data(), static_cast<int>(sdl.size()), idx.data(), static_cast<int>(idx.size()));
    SDL_RenderPresent(r);
    if (glFlush) glFlush();
  }
  texture->dropUploaded();
}
BENCHMARK(OffscreenFrame_Floor)->Arg(1000)->Unit(benchmark::kMillisecond);

// Three hundred tweens and timers advancing under one root, as a busy level keeps them.
void ActionTreeStep(benchmark::State& state) {
  ActionTree tree;
  std::vector<std::shared_ptr<Prop>> props;
  for (int i = 0; i < 300; ++i) {
    auto p = Prop::create();
    props.push_back(p);
    auto tween = Tween::seek(std::weak_ptr<Prop>(p), {{AttrX, 100.0}, {AttrRotation, 360.0}}, 1e9, EaseType::Linear);
    tree.start(tween);
  }
  for (auto _ : state) tree.step(1.0 / 60.0);
}
BENCHMARK(ActionTreeStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BW_BENCHMARK_MAIN_WITH(bench::keepGlDriver);
