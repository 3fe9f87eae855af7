// playfield: draws the 1024x768 play field of one level with the engine's renderer (offscreen),
// from the built game atlas, through the game's own atlas sprites, and writes it as a PNG. The
// layout is that of the art preview (tools/artpack), so the two pictures can be compared: given
// the preview, the program says how many pixels differ.
//
//   playfield RESOURCE_DIR OUT.png [PREVIEW.png] [--level N] [--view WxH]
//
// Views: 1024x768 (the default, the preview's layout), 480x320, 1280x720 and 1280x800.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/field/CannonPlacement.h"
#include "../shared/PreviewField.h"
#include "FieldPainter.h"
#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "engine/Engine.h"
#include "engine/gfx/Texture.h"
#include "game/atlas/AtlasSets.h"
#include "game/level/DesignLevelHelper.h"
#include "game/level/PlayFieldOffsets.h"
#include "vnk/Utilities.h"
#include "vnk/VNK.h"

namespace {

vnk::VNK profile(int width, int height) {
  vnk::DeviceEnvironment env;
  env.osBrand = "iOS";
  env.horizontalResolution = width;
  env.verticalResolution = height;
  return vnk::VNK::compute(env, std::nullopt, false);
}

game::LevelRecord levelRecord(const std::filesystem::path& root, const vnk::VNK& vnk, int level) {
  engine::Result<game::DesignLevelList> levels = game::DesignLevelHelper::getJSONData(root);
  if (!levels) {
    std::cerr << "playfield: " << levels.error() << "; drawing a stand-in level\n";
    levels = game::DesignLevelHelper::parse(std::string(R"({"node": [)") + previewfield::kStandInLevel + "]}",
                                            "the stand-in level");
    if (!levels) throw std::runtime_error(levels.error());
  }
  return *game::DesignLevelHelper(vnk).getWorldDataAtLevel(*levels, level);
}

// A view the picture can be drawn for (all at global scale 1), with the game layer's placement
// on it: its scale and shift, and whether the backgrounds are scaled to cover the view.
struct ViewClass {
  int width, height;
  double layerScale, adjustX, adjustY;
  bool coverBackgrounds;
};

const ViewClass kViews[] = {{1024, 768, 1, 0, 0, false},
                            {480, 320, 1, 0, 0, false},
                            {1280, 720, 1.3, -30, -90, true},
                            {1280, 800, 1.3, -20, -50, true}};

// The factor that makes a frame cover the view, as the scenery does on wide views.
double coverFactor(const playfield::FieldPainter& p, const std::string& frame, const ViewClass& view) {
  return std::max(view.width / p.frameWidth(frame), view.height / p.frameHeight(frame));
}

// The field as the game lays it out for the view, each frame a sprite of the game atlas. On
// 1024x768 this is the layout of the art preview.
void compose(playfield::FieldPainter& p, const game::LevelRecord& level, const vnk::VNK& vnk, const ViewClass& view) {
  const auto a = [&](double v) { return vnk::iPhoneAdjust(vnk, v); };
  const auto d = [&](double v) { return vnk::adjust(vnk, v); };
  const bool small = vnk.getViewHeight() == 320 || vnk.getViewHeight() == 640;
  const double W = view.width, H = view.height;
  const game::PlayFieldOffsets off = game::playFieldOffsets(vnk);
  p.setField(view.layerScale, view.adjustX, view.adjustY);
  // Scenery: back, the cloud band (two copies), small clouds, front, decorations.
  const double backScale = view.coverBackgrounds ? coverFactor(p, "background-back.png", view) : 1;
  const double frontScale = view.coverBackgrounds ? coverFactor(p, "background-front.png", view) : 1;
  const double bandScale = view.coverBackgrounds ? W / p.frameWidth("cloud-3-loop.png") : 1;
  const double frontY = a(280) + off.BG_FRONT_OFFSET_Y;
  p.put("background-back.png", 0, a(-60) + off.BG_OFFSET_Y, backScale);
  const double bandY = -H / 2 + a(110) / 2, bandX = a(-300) * bandScale;
  p.put("cloud-3-loop.png", bandX, bandY, bandScale);
  p.put("cloud-3-loop.png", bandX + a(1024) * bandScale, bandY, bandScale);
  p.put("cloud-1.png", a(-330), a(-250));
  p.put("cloud-2.png", a(120), a(-290));
  p.put("cloud-1.png", a(420), a(-220));
  p.put("background-front.png", 0, frontY, frontScale);
  for (const auto& item : level.bgItems) {
    p.put("bg-item-" + std::to_string(item.treeType) + ".png", item.x, frontY + item.y, 1, item.rotZ);
  }
  std::vector<game::LevelTree> trees = level.trees;
  std::stable_sort(trees.begin(), trees.end(),
                   [](const game::LevelTree& x, const game::LevelTree& y) { return x.priority < y.priority; });
  int filled = 0;
  for (const auto& t : trees) {
    const std::string name = t.treeType <= 5 ? "xmas-tree-" + std::to_string(t.treeType) + ".png"
                                             : "xmas-back-tree-" + std::to_string(t.treeType - 5) + ".png";
    p.put(name, t.x, t.y, 0.6);
    const bool allFilled = !t.gifts.empty() && t.gifts.size() <= 2;
    const std::string star =
        t.treeType >= 8 ? (allFilled ? "star-4.png" : "star-3.png") : (allFilled ? "star-2.png" : "star-1.png");
    p.put(star, t.x, t.y - p.frameHeight(name) * 0.6 / 2.1 - p.frameHeight(star) * 0.6 / 2.1, 0.6);
    for (const auto& g : t.gifts) {
      if (g.giftValue < 1 || g.giftValue > 7) throw std::runtime_error("play field: a gift colour out of 1..7");
      if (filled++ % 3 == 1) {
        p.put(previewfield::kGifts[g.giftValue - 1], g.x, g.y, 0.6);
      } else {
        if (g.giftValue == 5) p.put("target-blur.png", g.x, g.y, 1.25, 20);
        p.put(previewfield::kTargets[g.giftValue - 1], g.x, g.y);
      }
    }
  }
  for (const auto& o : level.obstacles) p.put("snow-man.png", o.x, o.y);
  // The cannon aiming up and right, with its loaded gift, trajectory and a gift in flight.
  namespace cn = game::cannon;
  const double deckX = a(cn::kDeckX), deckY = a(cn::kDeckY) + off.GAME_OFFSET_Y;
  const double barX = deckX + a(cn::kBarrelOffsetX), barY = deckY + a(cn::kBarrelOffsetY);
  const double aim = -135, rad = M_PI / 180;
  const double muzzle = a(cn::kMuzzleDistance), turn = (aim - cn::kMuzzleTurn) * rad;
  const double giftX = barX - muzzle * std::sin(turn), giftY = barY + muzzle * std::cos(turn);
  const double push = a(40);
  p.put("cannon-push.png", giftX + push * std::sin(aim * rad), giftY - push * std::cos(aim * rad), 0.9, aim - 270);
  p.put("5-RED.png", giftX, giftY, 0.6, aim - 270);
  p.put("cannon.png", barX, barY, 0.9, aim - 270);
  p.put("cannon-deck.png", deckX, deckY, 0.9);
  const double lx = -a(3300) * std::sin(aim * rad), ly = a(3300) * std::cos(aim * rad), step = 0.01644444;
  const double gravity = 2 * (small ? 128 : 256);
  for (int i = 1; i <= 14; ++i) {
    const double n = i / 2.0;
    p.put("red-dot.png", giftX + n * step * lx, giftY + n * step * ly + 0.5 * (n * n + n) * step * gravity);
  }
  p.put("5-BLUE.png", a(40), a(-150), 0.6, 35);
  p.put("parachut-gilf.png", a(-360), a(-120), 0.6);
  // The in-game bar, on the control layer: placed from the view's edges.
  const double L = -W / 2, T = -H / 2, R = W / 2 - a(50);
  const double windX = small ? 60 : 0, windY = small ? -30 : view.coverBackgrounds ? -100 : 0;
  p.putHud("level-bar.png", L + a(60), T + a(60));
  p.text("1", L + a(60), T + a(65), d(13), 0xffffff);
  p.putHud("score-board.png", L + a(300), T + a(60));
  // Right-aligned in its box of d(100) centred at L + a(340).
  p.text("3", L + a(340) + d(100) / 2, T + a(62), d(20), 0xffffff, "end");
  p.putHud("trebbler.png", W / 2 - a(195), T + a(50));
  p.text(std::to_string(level.shootTimes), W / 2 - a(125), T + a(50), d(13), 0x1d1d1d);
  p.putHud("arrow.png", windX, T + a(150) + windY, 1, std::atan2(level.wind.y, level.wind.x) / rad);
  char strength[32];
  std::snprintf(strength, sizeof strength, "%g", std::floor(std::hypot(level.wind.x, level.wind.y) * 100 + 0.5) / 100);
  p.text(strength, windX, T + a(200) + windY, d(13), 0xffffff);
  p.putHud("pause-game-button.png", R, T + a(50));
}

// Prints how far the picture is from the preview: the share of pixels whose colour differs by
// more than a fifth in some channel, and the mean difference per channel.
void compare(const std::string& picture, const std::string& preview) {
  const auto a = engine::Texture::load(picture);
  const auto b = engine::Texture::load(preview);
  if (!a || !b) throw std::runtime_error(a ? b.error() : a.error());
  if ((*a)->width() != (*b)->width() || (*a)->height() != (*b)->height())
    throw std::runtime_error(preview + ": another size");
  long differing = 0;
  double total = 0;
  const auto pa = (*a)->pixels();
  const auto pb = (*b)->pixels();
  for (std::size_t i = 0; i < pa.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
      const int d = std::abs(pa[i + c] - pb[i + c]);
      total += d;
      worst = std::max(worst, d);
    }
    if (worst > 51) ++differing;
  }
  const double pixels = static_cast<double>(pa.size() / 4);
  std::printf("playfield: %.2f%% of the pixels differ from %s by more than 20%%; mean difference %.2f of 255\n",
              100.0 * differing / pixels, preview.c_str(), total / (pixels * 3));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int level = 1;
  std::string viewName = "1024x768";
  for (std::size_t i = 0; i + 1 < args.size();) {
    if (args[i] == "--level" || args[i] == "--view") {
      if (args[i] == "--level") level = std::atoi(args[i + 1].c_str());
      if (args[i] == "--view") viewName = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    } else {
      ++i;
    }
  }
  const ViewClass* view = nullptr;
  for (const ViewClass& v : kViews) {
    if (viewName == std::to_string(v.width) + "x" + std::to_string(v.height)) view = &v;
  }
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr, "usage: playfield RESOURCE_DIR OUT.png [PREVIEW.png] [--level N] [--view WxH]\n");
    return 2;
  }
  if (!view) {
    std::fprintf(stderr, "playfield: no view %s; views are 1024x768, 480x320, 1280x720 and 1280x800\n",
                 viewName.c_str());
    return 2;
  }
  try {
    const std::filesystem::path root = args[0];
    engine::EngineConfig config;
    config.viewWidth = view->width;
    config.viewHeight = view->height;
    config.headless = true;
    config.resourceDirectory = root;
    config.simulatedAudio = true;
    engine::Engine engine(config);
    if (const engine::Result<> opened = engine.openWindow("playfield", view->width, view->height); !opened) {
      throw std::runtime_error(opened.error());
    }

    const vnk::VNK vnk = profile(view->width, view->height);
    cv::Framework framework(engine.actionTree, vnk.viewMetrics(), engine.random, &engine.environment, &engine.log,
                            root);
    cv::ApplicationConfig app;
    app.screenWidth = view->width;
    app.screenHeight = view->height;
    app.viewWidth = view->height;
    framework.application.start(app);

    game::AtlasSets sets(framework, vnk, &engine.log);
    if (const engine::Result<> loaded = sets.loadGameAssets(); !loaded)
      throw std::runtime_error("the game atlas cannot be loaded: " + loaded.error());
    auto layer = cv::Layer::create(framework);
    engine.renderTable.add(layer->engineLayer());
    {
      playfield::FieldPainter painter(framework, sets, sets.getGameAssetsId(), layer);
      compose(painter, levelRecord(root, vnk, level), vnk, *view);
      std::filesystem::create_directories(std::filesystem::absolute(args[1]).parent_path());
      if (const engine::Result<> shot = engine.screenshot(args[1]); !shot) throw std::runtime_error(shot.error());
    }
    std::printf("playfield: wrote %s\n", args[1].c_str());
    if (args.size() == 3) compare(args[1], args[2]);
    sets.unloadGameAssets();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "playfield: %s\n", e.what());
    return 1;
  }
  return 0;
}
