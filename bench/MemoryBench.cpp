// Peak memory of a process showing every image of the 2048x1536 view class (its atlases, effect
// sheets, background and splash), each loaded and drawn, against the floor: the same process with
// its window and renderer open but nothing loaded, plus the raw RGBA bytes of those images once.
// Each side runs in a fresh child process; the figure is its peak resident set.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "RatioReporter.h"
#include "engine/gfx/Layer.h"
#include "engine/gfx/QuadDeck.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Window.h"

#ifndef BW_RESOURCE_DIR
#define BW_RESOURCE_DIR "res"
#endif

using namespace engine;

namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1536;

// Every image the view class draws: names carrying its art suffix or its screen size.
std::vector<std::string> viewClassImages() {
  std::vector<std::string> out;
  const std::filesystem::path root = std::filesystem::path(BW_RESOURCE_DIR) / "images";
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (ext != ".png" && ext != ".jpg") continue;
    if (name.find("@4x.") != std::string::npos || name.find("-2048x1536.") != std::string::npos)
      out.push_back(entry.path().string());
  }
  return out;
}

std::unique_ptr<Window> openWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.hidden = true;
  return Window::open(options).valueOr(nullptr);
}

void drawFrame(Window& window, const Layer& layer) {
  window.renderer().beginFrame(Color(0, 0, 0, 1));
  layer.render(window.renderer());
  window.renderer().endFrame();
}

void AtlasMemory(benchmark::State& state) {
  const auto images = viewClassImages();
  if (images.empty()) {
    state.SkipWithError("no images of the view class under " BW_RESOURCE_DIR);
    return;
  }
  for (auto _ : state) {
    const auto child = bench::runChild([&images](const auto& answer) {
      auto window = openWindow();
      if (!window) return false;
      auto layer = Layer::create(kWidth, kHeight);
      std::vector<std::shared_ptr<Texture>> held;
      for (const auto& path : images) {
        auto texture = Texture::load(path);
        if (!texture) return false;
        auto deck = QuadDeck::create(*texture);
        deck->setRect({-8, -8, 8, 8});
        auto prop = Prop::create();
        prop->setDeck(deck);
        layer->insertProp(prop);
        drawFrame(*window, *layer);  // the game draws what it loads
        held.push_back(*texture);
      }
      drawFrame(*window, *layer);
      answer("done");
      return true;
    });
    if (!child.ok) {
      state.SkipWithError("the child process failed");
      return;
    }
    state.counters["value"] = double(child.peakKiB);
  }
}
BENCHMARK(AtlasMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void AtlasMemory_Floor(benchmark::State& state) {
  const auto images = viewClassImages();
  if (images.empty()) {
    state.SkipWithError("no images of the view class under " BW_RESOURCE_DIR);
    return;
  }
  for (auto _ : state) {
    const auto bare = bench::runChild([](const auto& answer) {
      auto window = openWindow();
      if (!window) return false;
      drawFrame(*window, *Layer::create(kWidth, kHeight));
      answer("done");
      return true;
    });
    // The sizes come from a child of their own, so that decoding costs the bare process nothing.
    const auto sizes = bench::runChild([&images](const auto& answer) {
      double bytes = 0.0;
      for (const auto& path : images) {
        SDL_Surface* s = IMG_Load(path.c_str());
        if (!s) return false;
        bytes += double(s->w) * s->h * 4.0;
        SDL_FreeSurface(s);
      }
      answer(std::to_string(bytes));
      return true;
    });
    if (!bare.ok || !sizes.ok) {
      state.SkipWithError("a child process failed");
      return;
    }
    const double rawKiB = std::stod(sizes.answer) / 1024.0;
    state.counters["value"] = double(bare.peakKiB) + rawKiB;
    state.counters["bareKiB"] = double(bare.peakKiB);
    state.counters["rawKiB"] = rawKiB;
  }
}
BENCHMARK(AtlasMemory_Floor)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BW_BENCHMARK_MAIN();
