// The bar's figures change during play, and a figure it has not shown yet must not make a glyph
// and send a glyph page to the GPU again in that frame: the assembled game, headless, its bar
// shown and then written with every figure it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Context.h"
#include "GameRun.h"

namespace {

// The glyph pages sent to the GPU in the notes.
std::vector<std::string> glyphUploads(const std::vector<engine::WorkNotes::Note>& notes) {
  std::vector<std::string> out;
  for (const auto& n : notes)
    if (n.what.find("#glyphs") != std::string::npos) out.push_back(n.what);
  return out;
}

TEST(HudGlyphs, NewFiguresDrawFromThePagesAlreadySent) {
  apptest::GameRun run;
  ASSERT_TRUE(run.context);
  game::Hud& hud = *run.ctx().hud;
  engine::WorkNotes& notes = run.ctx().engine.workNotes;
  hud.hideMenu();
  hud.show();
  run.frames(2);  // the pages are sent with the bar's first frames
  notes.enable(true);
  notes.take();
  struct Figures {
    int level, score, launches;
    double wind;
  };
  for (const Figures& f : {Figures{7, 1234567890, 89, 4.56}, Figures{29, 98760, 3, -0.25}}) {
    hud.updateLevelText(f.level);
    hud.updateScoreText(f.score);
    hud.updateShootTime(f.launches);
    hud.updateWindDirectionArrow(30, f.wind);
    run.frames(1);
    EXPECT_EQ(glyphUploads(notes.take()), std::vector<std::string>{}) << "score " << f.score;
  }
}

}  // namespace
