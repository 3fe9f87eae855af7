// The dialogs as drawn at every view class: the about dialog's list stays on the board's card,
// under its title, in its own colours; the level grid keeps its numbers and stars on their tiles
// whatever the finger does; the volume sliders' fill ends at the knob.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "DialogWorld.h"
#include "cv/display/Layer.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "cv/gui/Scroller.h"
#include "cv/gui/View.h"
#include "engine/gfx/Window.h"
#include "game/dialog/VolumeSliders.h"
#include "game/levelgrid/LevelSelectHelper.h"
#include "support/DrawnMask.h"

namespace {

using dialogtest::DialogWorld;
using Mask = testenv::DrawnMask;

struct ViewClass {
  int w, h;
};
void PrintTo(const ViewClass& c, std::ostream* os) { *os << c.w << "x" << c.h; }
std::string className(const ::testing::TestParamInfo<ViewClass>& info) {
  return "v" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}
const auto kEveryClass =
    ::testing::Values(ViewClass{480, 320}, ViewClass{960, 640}, ViewClass{1136, 640}, ViewClass{1024, 768},
                      ViewClass{2048, 1536}, ViewClass{1280, 720}, ViewClass{1280, 800});

// The board's card (the cream inside its rim) and the bottom of its snow cap, as fractions of
// the board frame "dialog-board.png" (600 x 422 drawing units).
constexpr double kCardSide = 24.0 / 600, kCardTop = 22.0 / 422, kCardBottom = 405.0 / 422, kCapBottom = 13.0 / 422;

struct Looks : DialogWorld {
  Looks(int w, int h) : DialogWorld(w, h, true), w(w), h(h) {}
  std::vector<std::uint8_t> frame() {
    fw->sceneManager.forceUpdateRender();
    EXPECT_TRUE(engine.screenshot(documents / "frame.png"));
    return engine.window()->renderer().readPixels();
  }
  Mask drawnBy(const std::function<void()>& hide, const std::function<void()>& show) {
    const auto with = frame();
    hide();
    const auto without = frame();
    show();
    return Mask::between(with, without, w, h);
  }
  Mask drawnByObject(const std::shared_ptr<cv::DisplayObject>& o) {
    return drawnBy([o] { o->setVisible(false); }, [o] { o->setVisible(true); });
  }
  game::DialogScene::Dialog& dialog() { return *dialogScene()->dialogs().back(); }
  // The window rectangle (x0, y0, x1, y1) of a sprite drawn on the dialog layer.
  std::array<double, 4> windowRect(const cv::Sprite& s) {
    const engine::Vec2 c = toWindow(s.getPos());
    const double hw = s.getWidth() * std::abs(s.getScl().x) / vnk.GLOBAL_SCALE_X() / 2;
    const double hh = s.getHeight() * std::abs(s.getScl().y) / vnk.GLOBAL_SCALE_Y() / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
  }
  // Pixels of the last frame within a colour distance of an RGB colour, inside a mask.
  int pixelsNear(const std::vector<std::uint8_t>& px, const Mask& m, int r, int g, int b) {
    int n = 0;
    for (std::size_t i = 0; i < m.on.size(); ++i)
      if (m.on[i] && std::abs(px[i * 4] - r) + std::abs(px[i * 4 + 1] - g) + std::abs(px[i * 4 + 2] - b) < 40) ++n;
    return n;
  }
  int w, h;
};

game::DialogRequest credits() {
  game::DialogRequest r;
  r.dialogId = game::DialogId::credits;
  return r;
}

class AboutDialog : public ::testing::TestWithParam<ViewClass> {};

// The list lies on the card, under the title, at the top and scrolled to its end; the title
// lies on the card below the snow cap; captions and addresses show their own colours.
TEST_P(AboutDialog, TheListStaysOnTheCardUnderTheTitleInItsColours) {
  Looks world(GetParam().w, GetParam().h);
  ASSERT_TRUE(world.open(credits()));
  world.step(60);
  auto& d = world.dialog();
  ASSERT_TRUE(d.view);
  const auto board = world.windowRect(*d.basicDialog.board);
  const double bw = board[2] - board[0], bh = board[3] - board[1];
  const double x0 = board[0] + kCardSide * bw, x1 = board[2] - kCardSide * bw;
  const double y0 = board[1] + kCardTop * bh, y1 = board[1] + kCardBottom * bh;
  auto listLayer = d.view->getOwnLayer();
  const Mask title = world.drawnByObject(d.basicDialog.title);
  ASSERT_GT(title.count(), 0);
  EXPECT_GE(title.top(), board[1] + kCapBottom * bh) << "the title lies on the snow cap";

  Mask atTop;
  for (const bool scrolled : {false, true}) {
    SCOPED_TRACE(scrolled ? "scrolled to the end" : "at the top");
    if (scrolled) {
      // A drag up the list, held far enough to reach its end, then let go to settle.
      const engine::Vec2 from{
          0, world.vnk.isGfx_3_2_320() || world.vnk.isGfx_3_2_640() || world.vnk.isGfx_16_9_640() ? 100.0 : 200.0};
      for (int i = 0; i < 4; ++i) {
        world.touch(engine::TouchPhase::Down, from);
        world.step();
        for (int k = 1; k <= 10; ++k) {
          world.touch(engine::TouchPhase::Move, {from.x, from.y - 40.0 * k});
          world.step();
        }
        world.touch(engine::TouchPhase::Up, {from.x, from.y - 400});
        world.step(90);
      }
    }
    const auto engineLayer = listLayer->engineLayer();
    const Mask list = world.drawnBy([&] { engineLayer->setVisible(false); }, [&] { engineLayer->setVisible(true); });
    ASSERT_GT(list.count(), 500);
    EXPECT_EQ(list.outside(x0, y0, x1, y1), 0) << "the list leaves the card";
    EXPECT_EQ(list.overlap(title), 0) << "the list lies on the title";
    EXPECT_GT(list.top(), title.bottom() - 1) << "the list rises above the title's bottom";
    if (scrolled) {
      EXPECT_LT(list.overlap(atTop), list.count() / 2) << "the list did not scroll";
    }
    if (!scrolled) {
      atTop = list;
      // The links' captions in fd7f3a and their addresses in 12635f.
      const auto px = world.frame();
      EXPECT_GT(world.pixelsNear(px, list, 0xfd, 0x7f, 0x3a), 20) << "no caption shows fd7f3a";
      EXPECT_GT(world.pixelsNear(px, list, 0x12, 0x63, 0x5f), 20) << "no address shows 12635f";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, AboutDialog, kEveryClass, className);

// The tile frame "level-select-bar.png" (106 x 106 drawing units) and its window for the number.
constexpr double kTileUnits = 106, kWindowX0 = 18, kWindowX1 = 88, kWindowY0 = 16, kWindowY1 = 54;

double meanBrightness(const std::vector<std::uint8_t>& px, const Mask& m, bool inside, double x0 = 0, double y0 = 0,
                      double x1 = 1e9, double y1 = 1e9) {
  double sum = 0;
  int n = 0;
  for (int y = std::max(0, int(y0)); y < m.h && y <= y1; ++y)
    for (int x = std::max(0, int(x0)); x < m.w && x <= x1; ++x) {
      if (m.at(x, y) != inside) continue;
      const std::size_t i = (static_cast<std::size_t>(y) * m.w + x) * 4;
      sum += (px[i] + px[i + 1] + px[i + 2]) / 3.0;
      ++n;
    }
  return n ? sum / n : 0;
}

class LevelGridLooks : public ::testing::TestWithParam<ViewClass> {};

// An open and a locked tile keep their number, inside its window, and their stars while pressed
// and after the finger slides off; a locked number stands out from its plate; on the first page
// the back arrow shows dimmed beside the live next arrow.
TEST_P(LevelGridLooks, TilesKeepTheirFacesAndTheArrowsShowWhereTheyLead) {
  Looks world(GetParam().w, GetParam().h);
  world.audit.recordLevelResult(1, 3, 20);
  game::DialogRequest r;
  r.dialogId = game::DialogId::selectLevel;
  r.title = "Select Level";
  ASSERT_TRUE(world.open(r));
  world.step(30);
  auto grid = world.dialog().levelGrid;
  ASSERT_TRUE(grid);
  for (const int i : {0, 2}) {
    const auto& tile = grid->buttonList()[static_cast<std::size_t>(i)];
    SCOPED_TRACE(tile.isLocked ? "locked tile" : "open tile");
    std::vector<std::shared_ptr<cv::DisplayObject>> stars(tile.stars.begin(), tile.stars.end());
    auto face = [&](const char* when) {
      SCOPED_TRACE(when);
      const Mask number = world.drawnByObject(tile.levelText);
      const Mask lit = world.drawnBy(
          [&] {
            for (auto& s : stars) s->setVisible(false);
          },
          [&] {
            for (auto& s : stars) s->setVisible(true);
          });
      EXPECT_GT(number.count(), 10) << "no number";
      EXPECT_GT(lit.count(), 10) << "no stars";
      return number;
    };
    // The tile's window in window pixels, where the number belongs.
    const engine::Vec2 c = world.toWindow(tile.button->getPos());
    const double unit =
        tile.button->getWidth() * std::abs(tile.button->getScl().x) / world.vnk.GLOBAL_SCALE_X() / kTileUnits;
    const double half = kTileUnits / 2;
    const double wx0 = c.x + (kWindowX0 - half) * unit, wx1 = c.x + (kWindowX1 - half) * unit;
    const double wy0 = c.y + (kWindowY0 - half) * unit, wy1 = c.y + (kWindowY1 - half) * unit;
    const Mask number = face("at rest");
    EXPECT_EQ(number.outside(wx0, wy0, wx1, wy1), 0) << "the number leaves its window";
    const auto px = world.frame();
    const double ink = meanBrightness(px, number, true),
                 plate =
                     meanBrightness(px, number, false, wx0 + 2 * unit, wy0 + 2 * unit, wx1 - 2 * unit, wy1 - 2 * unit);
    EXPECT_GT(std::abs(ink - plate), 50) << "the number does not stand out from its plate";

    world.touch(engine::TouchPhase::Down, tile.button->getPos());
    world.step(2);
    face("pressed");
    const engine::Vec2 off{tile.button->getPos().x, tile.button->getPos().y + 3 * tile.button->getHeight()};
    world.touch(engine::TouchPhase::Move, off);
    world.step(2);
    world.touch(engine::TouchPhase::Up, off);
    world.step(2);
    face("after sliding off");
  }
  // The back arrow's colourfulness on page 1, where it leads nowhere, and on page 2.
  auto backColour = [&] {
    const Mask back = world.drawnByObject(grid->prevButton());
    const auto px = world.frame();
    double sum = 0;
    for (std::size_t i = 0; i < back.on.size(); ++i)
      if (back.on[i])
        sum +=
            std::max({px[i * 4], px[i * 4 + 1], px[i * 4 + 2]}) - std::min({px[i * 4], px[i * 4 + 1], px[i * 4 + 2]});
    return back.count() ? sum / back.count() : 0.0;
  };
  const double onFirstPage = backColour();
  grid->nextPage();
  world.step(2);
  EXPECT_LT(onFirstPage, 0.7 * backColour()) << "the back arrow looks live on page 1";
}

INSTANTIATE_TEST_SUITE_P(Classes, LevelGridLooks, kEveryClass, className);

class SliderLooks : public ::testing::TestWithParam<ViewClass> {};

// The groove is blue from its start up to the knob and plain beyond it, wherever the knob is.
TEST_P(SliderLooks, TheBlueFillEndsAtTheKnob) {
  Looks world(GetParam().w, GetParam().h);
  game::DialogRequest r;
  r.dialogId = game::DialogId::options;
  ASSERT_TRUE(world.open(r));
  world.step(30);
  game::VolumeSlider& slider = world.dialog().sliders->music;
  const auto bar = world.windowRect(*slider.bar());
  auto blue = [&](double volume) {
    slider.placeByValue(volume);
    world.step(2);
    const auto px = world.frame();
    const double knob = world.toWindow(slider.knob()->getPos()).x;
    const double knobHalf =
        slider.knob()->getWidth() * std::abs(slider.knob()->getScl().x) / world.vnk.GLOBAL_SCALE_X() / 2;
    std::pair<int, int> leftRight{0, 0};
    for (int y = std::max(0, int(bar[1])); y <= std::min(world.h - 1, int(bar[3])); ++y)
      for (int x = std::max(0, int(bar[0])); x <= std::min(world.w - 1, int(bar[2])); ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * world.w + x) * 4;
        if (!(px[i + 2] > 150 && px[i + 2] > px[i] + 70)) continue;  // the fill's blue
        if (x < knob - knobHalf) ++leftRight.first;
        if (x > knob + knobHalf) ++leftRight.second;
      }
    return leftRight;
  };
  const auto low = blue(0.25), high = blue(0.75);
  EXPECT_GT(low.first, 0);
  EXPECT_GT(high.first, 2 * low.first) << "the fill does not grow with the knob";
  EXPECT_LT(low.second, low.first / 10 + 3) << "the groove stays blue right of the knob";
  EXPECT_LT(high.second, high.first / 10 + 3) << "the groove stays blue right of the knob";
}

INSTANTIATE_TEST_SUITE_P(Classes, SliderLooks, kEveryClass, className);

}  // namespace
