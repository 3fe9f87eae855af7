// Targets must stand out from the trees they hang on, on the phone's small screen too: on a frame
// the game draws, the light rim round every target is clearly brighter (at least 0.15 of relative
// luminance) than the tree just outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <string>

#include "GameRun.h"
#include "engine/gfx/ImageFile.h"
#include "game/field/HangItems.h"
#include "game/field/Xtree.h"

namespace {

using apptest::GameRun;

struct Pixels {
  engine::DecodedImage image;
  // Relative luminance (0 to 1) of the pixel nearest to (x, y).
  double luminance(double x, double y) const {
    const int px = std::clamp(static_cast<int>(std::lround(x)), 0, image.width - 1);
    const int py = std::clamp(static_cast<int>(std::lround(y)), 0, image.height - 1);
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
    return (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
  }
  bool isTreeGreen(double x, double y) const {
    const int px = std::clamp(static_cast<int>(std::lround(x)), 0, image.width - 1);
    const int py = std::clamp(static_cast<int>(std::lround(y)), 0, image.height - 1);
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
    return p[1] > p[0] + 30 && p[1] > p[2] + 10;
  }
  // Round (x, y): the rim's brightness (per direction the brightest point between 0.78 and 0.98
  // of the radius r, averaged) and the mean brightness of the tree's green between 1.3 and 1.6 r
  // (none when no tree shows there).
  std::pair<double, std::optional<double>> rimAndTree(double x, double y, double r) const {
    constexpr int kAngles = 48;
    double rim = 0, tree = 0;
    int treeSamples = 0;
    for (int i = 0; i < kAngles; ++i) {
      const double a = 2 * M_PI * i / kAngles, c = std::cos(a), s = std::sin(a);
      double brightest = 0;
      for (double f = 0.78; f <= 0.98; f += 0.04)
        brightest = std::max(brightest, luminance(x + f * r * c, y + f * r * s));
      rim += brightest;
      for (double f = 1.3; f <= 1.6; f += 0.1) {
        if (!isTreeGreen(x + f * r * c, y + f * r * s)) continue;
        tree += luminance(x + f * r * c, y + f * r * s);
        ++treeSamples;
      }
    }
    if (treeSamples == 0) return {rim / kAngles, std::nullopt};
    return {rim / kAngles, tree / treeSamples};
  }
};

TEST(TargetContrast, EveryTargetsRimIsBrighterThanTheTreeBehindIt) {
  for (auto [w, h] : {std::pair{1024, 768}, {480, 320}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    GameRun run(w, h);
    app::Context& ctx = run.ctx();
    run.frames(30);  // the signs have come and the targets stand still
    testenv::TempDir dir;
    const auto png = dir / "frame.png";
    ASSERT_TRUE(ctx.engine.screenshot(png));
    auto loaded = engine::ImageFile::load(png);
    ASSERT_TRUE(loaded) << loaded.error();
    Pixels frame{std::move(*loaded)};

    const auto& place = ctx.GameHandler->placement();
    int measured = 0;
    for (const auto& tree : ctx.gameEngine->getTrees()) {
      for (const auto& target : tree->targetList) {
        if (!target->sprite || target->isHidden) continue;
        const engine::Vec2 p = target->sprite->localToWorld({0, 0});
        const double x = (p.x * place.scale + place.adjustX) / ctx.vnk.VNK.GLOBAL_SCALE_X() + w / 2.0;
        const double y = (p.y * place.scale + place.adjustY) / ctx.vnk.VNK.GLOBAL_SCALE_Y() + h / 2.0;
        // The target's drawn radius in pixels; its rim lies just inside it, the tree shows a
        // third of a radius further out.
        const double r = target->sprite->getWidth() * std::abs(target->sprite->getScl().x) * place.scale /
                         ctx.vnk.VNK.GLOBAL_SCALE_X() / 2;
        const auto [rim, tree] = frame.rimAndTree(x, y, r);
        if (!tree) continue;
        EXPECT_GT(rim - *tree, 0.15) << "target at (" << x << ", " << y << "): rim " << rim << ", tree " << *tree;
        ++measured;
      }
    }
    EXPECT_GT(measured, 0);
  }
}

}  // namespace
