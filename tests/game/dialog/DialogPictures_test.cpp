// Every dialog kind drawn at the two reference screens: its board centred on the screen at the
// size of its kind, its title's text on the board's top band, and each of its buttons drawn on
// the board, apart from the others. The frames are kept under <build>/test-pictures for a person
// to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DialogWorld.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "engine/gfx/Window.h"
#include "support/DrawnMask.h"

using dialogtest::DialogWorld;
using game::DialogId;
using game::DialogRequest;
using Mask = testenv::DrawnMask;

namespace {

DialogRequest request(DialogId id) {
  DialogRequest r;
  r.dialogId = id;
  switch (id) {
    case DialogId::pauseGame: r.title = "Game Paused"; break;
    case DialogId::selectLevel: r.title = "Select Level"; break;
    case DialogId::levelup:
      r.score = 17;
      r.stars = 2;
      break;
    case DialogId::message:
      r.title = "Reset Tutorial";
      r.msgTxt = "The tutorial has been reset.";
      r.isSmallBoard = true;
      break;
    case DialogId::yesNo:
      r.title = "Question";
      r.msgTxt = "Start again from level 1?";
      r.isSmallBoard = true;
      break;
    default: break;
  }
  return r;
}

// What a kind shows: its board (the large one or the small one), its title's text (none for the
// kinds whose heading is a picture) and its number of buttons.
struct KindLooks {
  DialogId id;
  bool largeBoard;
  const char* title;
  std::size_t buttons;
};
const KindLooks kKinds[] = {
    {DialogId::credits, true, "About Us", 1},           // close
    {DialogId::options, false, "Options", 2},           // close, reset tutorial
    {DialogId::pauseGame, false, "Game Paused", 3},     // close, menu, resume
    {DialogId::selectLevel, true, "Select Level", 13},  // close, two arrows, ten tiles
    {DialogId::levelup, false, "", 4},                  // menu, next, two posts
    {DialogId::gameOver, false, "", 2},                 // menu, retry
    {DialogId::message, false, "Reset Tutorial", 1},    // close
    {DialogId::yesNo, false, "Question", 2},            // yes, no
};

// The board's drawn size in pixels at a reference screen.
struct Screen {
  int w, h;
  int largeW, largeH, smallW, smallH;
};
const Screen kScreens[] = {{1024, 768, 716, 624, 596, 416}, {480, 320, 358, 312, 298, 208}};

void buttonsUnder(const std::shared_ptr<cv::DisplayObject>& o, std::vector<std::shared_ptr<cv::Button2>>& out) {
  if (auto b = std::dynamic_pointer_cast<cv::Button2>(o)) {
    out.push_back(b);
    return;
  }
  if (auto g = std::dynamic_pointer_cast<cv::Group>(o))
    for (const auto& c : g->getChildren())
      if (auto d = std::dynamic_pointer_cast<cv::DisplayObject>(c)) buttonsUnder(d, out);
}

struct Pictures : DialogWorld {
  Pictures(int w, int h) : DialogWorld(w, h, true), w(w), h(h) {}
  std::vector<std::uint8_t> frame() {
    fw->sceneManager.forceUpdateRender();
    EXPECT_TRUE(engine.screenshot(documents / "frame.png"));
    return engine.window()->renderer().readPixels();
  }
  // The pixels an object draws: those that change when it is hidden.
  Mask drawnBy(const std::shared_ptr<cv::DisplayObject>& o) {
    const auto with = frame();
    o->setVisible(false);
    const auto without = frame();
    o->setVisible(true);
    return Mask::between(with, without, w, h);
  }
  int w, h;
};

}  // namespace

TEST(DialogPictures, EveryKindAtBothReferenceScreens) {
  for (const Screen& screen : kScreens) {
    for (const KindLooks& kind : kKinds) {
      const std::string name =
          std::string(game::dialogIdName(kind.id)) + "-" + std::to_string(screen.w) + "x" + std::to_string(screen.h);
      SCOPED_TRACE(name);
      Pictures world(screen.w, screen.h);
      world.audit.recordLevelResult(1, 3, 20);
      world.audit.recordLevelResult(2, 1, 9);
      ASSERT_TRUE(world.open(request(kind.id)));
      world.step(180);
      world.picture("dialog-" + name);
      const auto& d = *world.dialogScene()->dialogs().back();

      // The board, centred, at its kind's size.
      const Mask board = world.drawnBy(d.basicDialog.board);
      ASSERT_GT(board.count(), 0) << "no board";
      EXPECT_NEAR((board.left() + board.right() + 1) / 2.0, screen.w / 2.0, 1.5) << "the board is off centre";
      // The board's art ends a little above the bottom of its frame.
      EXPECT_NEAR((board.top() + board.bottom() + 1) / 2.0, screen.h / 2.0, 3) << "the board is off centre";
      EXPECT_NEAR(board.right() - board.left() + 1, kind.largeBoard ? screen.largeW : screen.smallW, 2);
      EXPECT_NEAR(board.bottom() - board.top() + 1, kind.largeBoard ? screen.largeH : screen.smallH, 2);
      const int boardH = board.bottom() - board.top() + 1;

      // The title's text, centred on the board's top quarter.
      ASSERT_TRUE(d.basicDialog.title);
      EXPECT_EQ(d.basicDialog.title->getText(), kind.title);
      const Mask title = world.drawnBy(d.basicDialog.title);
      if (std::string(kind.title).empty()) {
        EXPECT_EQ(title.count(), 0) << "an empty title draws";
      } else {
        EXPECT_GT(title.count(), 200 * screen.w / 1024) << "no title text";
        EXPECT_EQ(title.outside(board.left(), board.top(), board.right(), board.top() + boardH / 4.0), 0)
            << "the title leaves the board's top quarter";
        EXPECT_NEAR(title.left() + title.right(), board.left() + board.right(), 6) << "the title is off centre";
      }

      // Each button drawn on the board, none over another.
      std::vector<std::shared_ptr<cv::Button2>> buttons;
      buttonsUnder(d.group, buttons);
      EXPECT_EQ(buttons.size(), kind.buttons);
      std::vector<Mask> drawn;
      for (const auto& b : buttons) {
        drawn.push_back(world.drawnBy(b));
        const Mask& m = drawn.back();
        EXPECT_GT(m.count(), 400 * screen.w / 1024) << "button " << drawn.size() << " does not draw";
        EXPECT_EQ(m.outside(board.left(), board.top(), board.right(), board.bottom()), 0)
            << "button " << drawn.size() << " leaves the board";
        for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
          EXPECT_EQ(m.overlap(drawn[i]), 0) << "buttons " << i + 1 << " and " << drawn.size() << " overlap";
      }
    }
  }
}
