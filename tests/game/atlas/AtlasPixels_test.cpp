#include <gtest/gtest.h>

#include <filesystem>

#include "AtlasWorld.h"
#include "cv/display/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Window.h"
#include "game/atlas/ArtCatalogue.h"

using atlastest::AtlasWorld;

namespace {

constexpr int kW = 512;
constexpr int kH = 256;

struct Placed {
  std::string atlas, frame;
  int left, top;  // pixel of the trimmed part's top-left corner
};

}  // namespace

// Draws a few atlas frames (plain, trimmed, rotated) with the real renderer over white and
// compares every pixel with the frame cut by hand from the atlas image, turned back upright:
// a sprite upside down, mirrored or blended as straight alpha fails. The frame is also kept as
// <build>/test-pictures/atlas-sprites.png for a person to look at.
TEST(AtlasPixels, FramesDrawUprightWithPremultipliedEdges) {
  engine::WindowOptions options;
  options.width = kW;
  options.height = kH;
  options.hidden = true;
  auto opened = engine::Window::open(options);
  ASSERT_TRUE(opened) << opened.error();
  const auto& window = *opened;

  AtlasWorld w;  // 1024x768: "@2x" art at global scale 1, one texture pixel a screen pixel
  ASSERT_TRUE(w.sets->loadGameAssets());
  ASSERT_TRUE(w.sets->loadDialogAssets());
  const std::vector<Placed> placed = {
      {game::kGameAtlasId, "arrow.png", 8, 8},           {game::kGameAtlasId, "5-RED.png", 150, 8},
      {game::kGameAtlasId, "target-green.png", 200, 8},  {game::kDialogAtlasId, "menu-button.png", 8, 150},
      {game::kDialogAtlasId, "music-bar.png", 200, 150}, {game::kDialogAtlasId, "close-button.png", 440, 8}};
  auto layer = engine::Layer::create(kW, kH);
  std::vector<std::shared_ptr<cv::Sprite>> sprites;
  for (const Placed& p : placed) {
    auto sprite = w.sets->newSpriteFromSheet(p.frame, p.atlas);
    const auto b = sprite->getBounds();
    ASSERT_TRUE(b) << p.frame;
    // y up inside the frame, flipped on screen: the top edge is the location minus yMax.
    sprite->setLoc(p.left - kW / 2.0 - b->xMin, p.top - kH / 2.0 + b->yMax);
    layer->insertProp(sprite);
    sprites.push_back(sprite);
  }
  engine::SdlRenderer& renderer = window->renderer();
  renderer.beginFrame(engine::Color{1, 1, 1, 1});
  layer->render(renderer);
  const auto pixels = renderer.readPixels();
  const auto out = std::filesystem::path(BW_RESOURCE_DIR).parent_path() / "test-pictures";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(renderer.screenshot((out / "atlas-sprites.png").string()));
  renderer.endFrame();
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kW * kH * 4));

  int edgePixels = 0;
  for (const Placed& p : placed) {
    const auto description = game::AtlasDescription::load(
        (testenv::resourceDir() / game::atlasDescriptionPath(game::atlasImagePath(p.atlas, "@2x"))).string());
    ASSERT_TRUE(description);
    const game::AtlasFrame& f = *description->find(p.frame);
    const auto texture = w.sets->texturePacker().getTextureDeckFromTP(p.frame, p.atlas)->deck->texture();
    const int x0 = static_cast<int>(f.u0 * texture->width() + 0.5);
    const int y0 = static_cast<int>(f.v0 * texture->height() + 0.5);
    int wrong = 0;
    for (int y = 0; y < f.colorHeight; ++y) {
      for (int x = 0; x < f.colorWidth; ++x) {
        // A rotated frame is stored turned clockwise: shown (x, y) is stored (h - 1 - y, x).
        const std::uint32_t src =
            f.rotated ? texture->pixelAt(x0 + f.colorHeight - 1 - y, y0 + x) : texture->pixelAt(x0 + x, y0 + y);
        const int a = static_cast<int>(src & 0xff);
        if (a > 0 && a < 255) ++edgePixels;
        const std::uint8_t* got = &pixels[(static_cast<std::size_t>(p.top + y) * kW + p.left + x) * 4];
        for (int c = 0; c < 3; ++c) {
          // Premultiplied colour over white: source plus (1 - alpha) of the background.
          const int want = static_cast<int>((src >> (24 - 8 * c)) & 0xff) + 255 - a;
          if (std::abs(got[c] - want) > 3) ++wrong;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << p.frame;
  }
  EXPECT_GT(edgePixels, 100);
}
