// How long one frame of a busy play field takes: the scene graph walk and batching (recording back
// end) and the whole draw through the offscreen GL renderer. A frame must stay well under 16.7 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/action/ActionTree.h"
#include "engine/action/Tween.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/gfx/Window.h"

using namespace engine;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

std::shared_ptr<Texture> atlasLikeTexture() {
  std::vector<std::uint8_t> px(256 * 256 * 4, 255);
  return Texture::fromRgba(256, 256, px);
}

// A layer of n sprites spread over the view, sharing one texture as atlas frames do, with a mix of
// priorities, rotations and half-transparent colours.
std::shared_ptr<Layer> busyLayer(int n, const std::shared_ptr<Texture>& texture) {
  auto layer = Layer::create(kWidth, kHeight);
  auto deck = QuadDeck::create(texture);
  deck->setRect({-16, -16, 16, 16});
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

void SceneGraphFrame(benchmark::State& state) {
  auto layer = busyLayer(static_cast<int>(state.range(0)), atlasLikeTexture());
  RecordingRenderer recorder;
  for (auto _ : state) {
    recorder.beginFrame(Color(0, 0, 0, 1));
    layer->render(recorder);
    recorder.endFrame();
    benchmark::DoNotOptimize(recorder);
  }
}
BENCHMARK(SceneGraphFrame)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

void OffscreenGlFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.hidden = true;
  std::string error;
  auto window = Window::open(options, &error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto layer = busyLayer(static_cast<int>(state.range(0)), atlasLikeTexture());
  SdlRenderer& r = window->renderer();
  for (auto _ : state) {
    r.beginFrame(Color(0, 0, 0, 1));
    layer->render(r);
    r.endFrame();
  }
}
BENCHMARK(OffscreenGlFrame)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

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

BENCHMARK_MAIN();
