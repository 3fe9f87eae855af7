// playfield: draws the 1024x768 play field of one level with the engine's renderer (offscreen),
// from the built game atlas, through the game's own atlas sprites, and writes it as a PNG. The
// layout is that of the art preview (tools/artpack), so the two pictures can be compared: given
// the preview, the program says how many pixels differ.
//
//   playfield RESOURCE_DIR OUT.png [PREVIEW.png] [--level N]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FieldPainter.h"
#include "cv/core/Framework.h"
#include "cv/display/Layer.h"
#include "engine/Engine.h"
#include "engine/gfx/Texture.h"
#include "game/atlas/AtlasSets.h"
#include "game/level/DesignLevelHelper.h"
#include "vnk/VNK.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

const char* kGifts[] = {"5-BLUE.png", "5-GREEN.png", "5-LIGHT-BLUE.png", "5-ORANGE.png",
                        "5-RED.png",  "5-VIOTLET.png", "5-YELLOW.png"};
const char* kTargets[] = {"target-blue.png", "target-green.png",  "target-light-blue.png", "target-orange.png",
                          "target-red.png",  "target-violet.png", "target-yellow.png"};

// The level drawn when the resources hold no level file: the art preview's stand-in.
const char* kStandIn = R"({"node": [{
    "windX": 1.5, "windY": 0, "shootTimes": 12, "hiddenhint": 0,
    "bgItems": [{"type": 1, "x": -420, "y": -40, "priority": 1, "rotZ": 0},
                {"type": 2, "x": 380, "y": -30, "priority": 1, "rotZ": 0},
                {"type": 3, "x": -60, "y": -20, "priority": 1, "rotZ": 0}],
    "obstacles": [{"type": 1, "id": 100, "x": -20, "y": 180}],
    "trees": [
      {"type": 7, "x": 395, "y": 110, "priority": 0, "gifts": []},
      {"type": 2, "x": 180, "y": 120, "priority": 2, "gifts": [
        {"giftvalue": 5, "x": 180, "y": 20}, {"giftvalue": 1, "x": 150, "y": 95},
        {"giftvalue": 7, "x": 215, "y": 105}, {"giftvalue": 2, "x": 130, "y": 170},
        {"giftvalue": 6, "x": 230, "y": 175}]},
      {"type": 4, "x": 370, "y": 150, "priority": 3, "gifts": [
        {"giftvalue": 4, "x": 370, "y": 80}, {"giftvalue": 3, "x": 340, "y": 150},
        {"giftvalue": 5, "x": 400, "y": 160}, {"giftvalue": 1, "x": 365, "y": 215}]}]}]})";

vnk::VNK profile() {
  vnk::DeviceEnvironment env;
  env.osBrand = "iOS";
  env.horizontalResolution = kWidth;
  env.verticalResolution = kHeight;
  return vnk::VNK::compute(env, std::nullopt, false);
}

game::LevelRecord levelRecord(const std::filesystem::path& root, const vnk::VNK& vnk, int level) {
  game::LevelLoadResult levels = game::DesignLevelHelper::getJSONData(root);
  if (!levels) {
    std::cerr << "playfield: " << levels.error << "; drawing a stand-in level\n";
    levels = game::DesignLevelHelper::parse(kStandIn, "the stand-in level");
    if (!levels) throw std::runtime_error(levels.error);
  }
  return *game::DesignLevelHelper(vnk).getWorldDataAtLevel(*levels.levels, level);
}

// The field as the art preview lays it out, each frame a sprite of the game atlas.
void compose(playfield::FieldPainter& p, const game::LevelRecord& level) {
  // Scenery: back, the cloud band (two copies), small clouds, front, decorations.
  p.put("background-back.png", 0, -70);
  p.put("cloud-3-loop.png", -300, -329);
  p.put("cloud-3-loop.png", -300 + p.frameWidth("cloud-3-loop.png"), -329);
  p.put("cloud-1.png", -330, -250);
  p.put("cloud-2.png", 120, -290);
  p.put("cloud-1.png", 420, -220);
  p.put("background-front.png", 0, 325);
  // The record's decoration y already holds half the background offset; the preview places
  // decorations on the front background's line.
  for (const auto& item : level.bgItems) {
    p.put("bg-item-" + std::to_string(item.treeType) + ".png", item.x, 325 + item.y, 1, item.rotZ);
  }
  std::vector<game::LevelTree> trees = level.trees;
  std::stable_sort(trees.begin(), trees.end(),
                   [](const game::LevelTree& a, const game::LevelTree& b) { return a.priority < b.priority; });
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
        p.put(kGifts[g.giftValue - 1], g.x, g.y, 0.6);
      } else {
        if (g.giftValue == 5) p.put("target-blur.png", g.x, g.y, 1.25, 20);
        p.put(kTargets[g.giftValue - 1], g.x, g.y);
      }
    }
  }
  for (const auto& o : level.obstacles) p.put("snow-man.png", o.x, o.y);
  // The cannon aiming up and right, with its loaded gift, trajectory and a gift in flight.
  const double deckX = -230, deckY = 245, barX = deckX - 45, barY = deckY - 19.5;
  const double a = -135, rad = M_PI / 180;
  const double giftX = barX - 45 * std::sin((a - 16) * rad), giftY = barY + 45 * std::cos((a - 16) * rad);
  const double push = 40;
  p.put("cannon-push.png", giftX + push * std::sin(a * rad), giftY - push * std::cos(a * rad), 0.9, a - 270);
  p.put("5-RED.png", giftX, giftY, 0.6, a - 270);
  p.put("cannon.png", barX, barY, 0.9, a - 270);
  p.put("cannon-deck.png", deckX, deckY, 0.9);
  const double lx = -3300 * std::sin(a * rad), ly = 3300 * std::cos(a * rad), step = 0.01644444;
  for (int i = 1; i <= 14; ++i) {
    const double n = i / 2.0;
    p.put("red-dot.png", giftX + n * step * lx, giftY + n * step * ly + 0.5 * (n * n + n) * step * 512);
  }
  p.put("5-BLUE.png", 40, -150, 0.6, 35);
  p.put("parachut-gilf.png", -360, -120, 0.6);
  // The in-game bar.
  p.put("level-bar.png", -452, -324);
  p.text("1", -452, -319, 26, 0xffffff);
  p.put("score-board.png", -212, -324);
  p.text("3", -122, -322, 40, 0xffffff, "end");
  p.put("trebbler.png", 317, -334);
  p.text(std::to_string(level.shootTimes), 387, -334, 26, 0x1d1d1d);
  p.put("arrow.png", 0, -234, 1, std::atan2(level.wind.y, level.wind.x) / rad);
  char strength[32];
  std::snprintf(strength, sizeof strength, "%g", std::floor(std::hypot(level.wind.x, level.wind.y) * 100 + 0.5) / 100);
  p.text(strength, 0, -184, 26, 0xffffff);
  p.put("pause-game-button.png", 462, -334);
}

// Prints how far the picture is from the preview: the share of pixels whose colour differs by
// more than a fifth in some channel, and the mean difference per channel.
void compare(const std::string& picture, const std::string& preview) {
  std::string error;
  const auto a = engine::Texture::load(picture, &error);
  const auto b = engine::Texture::load(preview, &error);
  if (!a || !b) throw std::runtime_error(error);
  if (a->width() != b->width() || a->height() != b->height()) throw std::runtime_error(preview + ": another size");
  long differing = 0;
  double total = 0;
  const auto& pa = a->pixels();
  const auto& pb = b->pixels();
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
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--level") {
      level = std::atoi(args[i + 1].c_str());
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  }
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr, "usage: playfield RESOURCE_DIR OUT.png [PREVIEW.png] [--level N]\n");
    return 2;
  }
  try {
    const std::filesystem::path root = args[0];
    engine::EngineConfig config;
    config.viewWidth = kWidth;
    config.viewHeight = kHeight;
    config.headless = true;
    config.resourceDirectory = root;
    config.simulatedAudio = true;
    engine::Engine engine(config);
    std::string error;
    if (!engine.openWindow("playfield", kWidth, kHeight, &error)) throw std::runtime_error(error);

    const vnk::VNK vnk = profile();
    cv::Framework framework(engine.actionTree, vnk, engine.random, &engine.environment, &engine.log, root);
    cv::ApplicationConfig app;
    app.screenWidth = kWidth;
    app.screenHeight = kHeight;
    app.viewWidth = kHeight;
    framework.application.start(app);

    game::AtlasSets sets(framework, &engine.log);
    if (!sets.loadGameAssets()) throw std::runtime_error("the game atlas cannot be loaded");
    auto layer = cv::Layer::create(framework);
    engine.renderTable.add(layer->engineLayer());
    {
      playfield::FieldPainter painter(framework, sets, sets.getGameAssetsId(), layer);
      compose(painter, levelRecord(root, vnk, level));
      std::filesystem::create_directories(std::filesystem::absolute(args[1]).parent_path());
      if (!engine.screenshot(args[1], &error)) throw std::runtime_error(error);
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
