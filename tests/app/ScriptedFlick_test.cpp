// A scripted flick behaves as a finger's: the about dialog's credits, flicked up through an input
// script and let go where the last move left the finger, keep coasting after the release.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cv/display/Layer.h"
#include "cv/display/Scene.h"
#include "cv/gui/Button2.h"
#include "cv/gui/Scroller.h"
#include "cv/gui/View.h"
#include "game/dialog/DialogScene.h"
#include "game/hud/Hud.h"
#include "GameRun.h"

namespace {

// A display object's location in the pixels of the logical view.
engine::Vec2 onScreen(const cv::DisplayObject& o) {
  return o.getLayer()->engineLayer()->worldToWindow(o.getWorldLoc());
}

std::string at(engine::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

TEST(ScriptedFlick, TheCreditsCoastAfterTheRelease) {
  apptest::GameRun run(480, 320);
  ASSERT_NE(run.context, nullptr);
  ASSERT_TRUE(run.ctx().hud->isShowingMenu());
  const engine::Vec2 about = onScreen(*run.ctx().hud->titleMenu().creditButton);
  auto tap = app::TouchScript::parse("0 down " + at(about) + "\n3 up " + at(about) + "\n", "about.txt");
  ASSERT_TRUE(tap) << tap.error();
  run.frames(60, &*tap);
  ASSERT_EQ(run.ctx().gameScenes.openDialogId(), "credits");
  auto dialogs = std::dynamic_pointer_cast<game::DialogScene>(run.ctx().gameScenes.dialog.lock()->getSceneHandler());
  ASSERT_NE(dialogs, nullptr);
  const auto& view = dialogs->dialogs().back()->view;
  ASSERT_NE(view, nullptr);
  std::shared_ptr<cv::Scroller> scroller;
  for (const auto& child : view->getChildren())
    if (auto s = std::dynamic_pointer_cast<cv::Scroller>(child)) scroller = s;
  ASSERT_NE(scroller, nullptr);

  // Down in the middle of the window, four quick moves up, and the release where the last move
  // left the finger.
  const engine::PixelRect window = view->getOwnLayer()->engineLayer()->viewport().pixels;
  const engine::Vec2 from{window.x + window.w / 2.0, window.y + window.h * 0.8};
  std::string flick = "0 down " + at(from) + "\n";
  for (int i = 1; i <= 4; ++i) flick += std::to_string(i) + " move " + at({from.x, from.y - 12.0 * i}) + "\n";
  flick += "5 up " + at({from.x, from.y - 48}) + "\n";
  auto script = app::TouchScript::parse(flick, "flick.txt");
  ASSERT_TRUE(script) << script.error();
  run.frames(6, &*script);
  const double released = scroller->getLoc().y;
  EXPECT_LT(released, 0);  // the drag moved the list up
  EXPECT_TRUE(scroller->isScrolling());
  run.frames(10);
  EXPECT_LT(scroller->getLoc().y, released - 10) << "the list stopped where the finger let go";
}

}  // namespace
