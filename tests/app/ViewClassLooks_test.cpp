// What a player sees at every view class, measured on the frames the game draws (DrawnMask: the
// pixels a group of objects draws are those that change when the group is hidden).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "support/DrawnMask.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "engine/gfx/Window.h"
#include "game/engine/GameEngine.h"
#include "game/field/Launchers.h"
#include "game/field/Xtree.h"
#include "game/scenery/BackgroundManager.h"

namespace {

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

using Mask = testenv::DrawnMask;

struct Looks : apptest::GameRun {
  Looks(int w, int h) : GameRun(w, h), w(w), h(h) {}
  // The frame as it stands, drawn afresh (premultiplied RGBA rows from the top).
  std::vector<std::uint8_t> frame() {
    EXPECT_TRUE(ctx().engine.screenshot(documents / "frame.png"));
    return ctx().engine.window()->renderer().readPixels();
  }
  // The pixels that change when hide() has hidden some objects; show() puts them back.
  Mask drawnBy(const std::function<void()>& hide, const std::function<void()>& show) {
    const auto all = frame();
    hide();
    const auto without = frame();
    show();
    return Mask::between(all, without, w, h);
  }
  static std::function<void()> setVisible(std::vector<std::shared_ptr<cv::DisplayObject>> objects, bool visible) {
    return [objects, visible] {
      for (const auto& o : objects)
        if (o) o->setVisible(visible);
    };
  }
  Mask drawnByObjects(const std::vector<std::shared_ptr<cv::DisplayObject>>& objects) {
    return drawnBy(setVisible(objects, false), setVisible(objects, true));
  }
  std::vector<std::shared_ptr<cv::DisplayObject>> trees(bool withStars = true) {
    std::vector<std::shared_ptr<cv::DisplayObject>> all;
    for (const auto& t : ctx().gameEngine->getTrees()) {
      all.push_back(t->sprite());
      if (withStars) all.push_back(t->starSprite());
    }
    return all;
  }
  std::vector<std::shared_ptr<cv::DisplayObject>> stars() {
    std::vector<std::shared_ptr<cv::DisplayObject>> all;
    for (const auto& t : ctx().gameEngine->getTrees()) all.push_back(t->starSprite());
    return all;
  }
  // Level n started from the level grid, its tutorial already seen, after the field settled.
  void play(int n) {
    ctx().state.setIsShowedTutorial(true);
    ctx().hud->hideMenu();
    ctx().GameHandler->newGame(n);
    frames(90);
  }
  int w, h;
};

class FieldAndHud : public ::testing::TestWithParam<ViewClass> {};

// The title menu lies over level 1: neither the game's name nor Play covers its tree.
TEST_P(FieldAndHud, TheTitleMenuLeavesTheTreeFree) {
  Looks run(GetParam().w, GetParam().h);
  ASSERT_TRUE(run.ctx().hud->isShowingMenu());
  const Mask field = run.drawnByObjects(run.trees());
  const auto& menu = run.ctx().hud->titleMenu();
  const Mask title = run.drawnByObjects({menu.gameTitle});
  const Mask play = run.drawnByObjects({menu.playButton});
  ASSERT_GT(field.count(), 0);
  EXPECT_EQ(field.overlap(title), 0) << "the game's name lies on the tree";
  EXPECT_EQ(field.overlap(play), 0) << "Play lies on the tree";
}

// In play the bar (level, score, launches, wind arrow and figure, pause) and the field's trees
// with their stars share no pixel, and each star sits on the tip of its tree.
TEST_P(FieldAndHud, TheBarLeavesTheTreesFreeAndEachStarSitsOnItsTree) {
  Looks run(GetParam().w, GetParam().h);
  run.play(1);
  game::Hud& hud = *run.ctx().hud;
  ASSERT_TRUE(hud.isBarShowing());
  const Mask bar = run.drawnBy([&] { hud.hide(); }, [&] { hud.show(); });
  const Mask field = run.drawnByObjects(run.trees());
  ASSERT_GT(bar.count(), 0);
  EXPECT_EQ(field.overlap(bar), 0) << "the bar lies on a tree";

  const Mask star = run.drawnByObjects(run.stars());
  const Mask tree = run.drawnByObjects(run.trees(false));
  ASSERT_GT(star.count(), 0) << "no star is drawn";
  // The star's lowest pixel reaches the tree's tip (a few pixels of slack for the soft edges)
  // and the star stands above the tree's body.
  const int slack = std::max(2, run.h / 150);
  EXPECT_GE(star.bottom(), tree.top() - slack) << "the star floats above its tree";
  EXPECT_LT(star.top(), tree.top()) << "the star is not on the tip";
}

// A gift that misses comes to rest on the snow where the trees stand, inside the screen, at
// every class: the ground it lands on is the ground that is drawn.
TEST_P(FieldAndHud, AMissedGiftRestsOnTheDrawnGround) {
  Looks run(GetParam().w, GetParam().h);
  run.play(1);
  const app::TouchScript aim = run.aimScript();
  run.frames(10, &aim);
  std::shared_ptr<game::GiftRecord> gift;
  for (int i = 0; i < 30 && !gift; ++i) {
    gift = run.ctx().gameEngine->getLaunchers()->gift();
    if (!gift) run.frames(1);
  }
  ASSERT_TRUE(gift) << "no gift was launched";
  engine::Vec2 rest{};
  for (int i = 0; i < 400 && !gift->isRemoved; ++i) {
    rest = gift->body.position();
    run.frames(1);
  }
  const auto& tree = run.ctx().gameEngine->getTrees().front()->sprite();
  const double treeBase = tree->getLoc().y + std::abs(tree->getHeight() * tree->getScl().y) / 2;
  const double giftBottom = run.gameToScreen({rest.x, rest.y + gift->radius}).y;
  const double baseOnScreen = run.gameToScreen({0, treeBase}).y;
  EXPECT_LT(giftBottom, run.h) << "the gift fell off the screen";
  EXPECT_NEAR(giftBottom, baseOnScreen, 0.03 * run.h) << "the gift lies away from the ground the trees stand on";
}

// No level's decoration is cut by the side of the screen.
TEST_P(FieldAndHud, EveryDecorationShowsWhole) {
  Looks run(GetParam().w, GetParam().h);
  run.ctx().state.setIsShowedTutorial(true);
  run.ctx().hud->hideMenu();
  auto& scenery = run.ctx().extras->backgroundManager();
  for (int level = 1; level <= 50; ++level) {
    run.ctx().GameHandler->newGame(level);
    run.frames(1);
    for (const auto& item : scenery.items()) {
      const double half = item->getWidth() * std::abs(item->getScl().x) / 2;
      const engine::Vec2 p = item->getPos();
      const double left = run.gameToScreen({p.x - half, p.y}).x, right = run.gameToScreen({p.x + half, p.y}).x;
      EXPECT_GE(left, 0) << "level " << level;
      EXPECT_LE(right, run.w) << "level " << level;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, FieldAndHud, kEveryClass, className);

}  // namespace
