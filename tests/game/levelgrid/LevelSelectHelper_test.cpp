#include <gtest/gtest.h>

#include <algorithm>

#include "../dialog/DialogWorld.h"
#include "cv/display/TextLabel.h"
#include "game/levelgrid/LevelSelectHelper.h"

using dialogtest::DialogWorld;
using game::LevelSelectHelper;

namespace {

struct GridCase {
  const char* name;
  int cleared;  // levels 1..cleared cleared with 2 stars
  int page;
  // Per button of the page: open, and lit stars.
  std::vector<bool> open;
  int litOnFirstOpen;
};
// The case prints as its name in test listings.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class LevelGrid : public ::testing::TestWithParam<GridCase> {};

}  // namespace

// Lock and star rules per page: levels up to the cleared count plus one are open, the stars of
// a cleared level are its best, paging stays within the five pages.
TEST_P(LevelGrid, LockAndStarsPerPage) {
  const GridCase& c = GetParam();
  DialogWorld w;
  for (int n = 1; n <= c.cleared; ++n) w.audit.recordLevelResult(n, 2, 10);
  game::DialogRequest r;
  r.dialogId = game::DialogId::selectLevel;
  r.title = "Select Level";
  ASSERT_TRUE(w.open(r));
  auto grid = w.dialogScene()->dialogs().back()->levelGrid;
  ASSERT_NE(grid, nullptr);
  for (int i = 1; i < c.page; ++i) grid->nextPage();
  const int page = std::min(c.page, LevelSelectHelper::kPageCount);
  ASSERT_EQ(grid->currentPage(), page);
  const auto& buttons = grid->buttonList();
  ASSERT_EQ(buttons.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(buttons[i].level, (page - 1) * 10 + static_cast<int>(i) + 1);
    EXPECT_EQ(buttons[i].levelText->getText(), std::to_string(buttons[i].level));
    EXPECT_EQ(!buttons[i].isLocked, c.open[i]) << "button " << i + 1;
    EXPECT_FLOAT_EQ(buttons[i].button->image->getColor().r, c.open[i] ? 1.0f : 0.3f);
  }
  int lit = 0;
  for (int s = 1; s <= 3; ++s) lit += LevelSelectHelper::isStarLit(w.audit, buttons[0].level, s) ? 1 : 0;
  EXPECT_EQ(lit, c.litOnFirstOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelGrid,
    ::testing::Values(
        GridCase{"NoProgress", 0, 1, {true, false, false, false, false, false, false, false, false, false}, 0},
        GridCase{"TwelveClearedPageTwo", 12, 2, {true, true, true, false, false, false, false, false, false, false}, 2},
        GridCase{"AllClearedLastPage", 50, 5, std::vector<bool>(10, true), 2},
        GridCase{"NextPastTheLastStays", 50, 6, std::vector<bool>(10, true), 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Paging keeps to pages 1 to 5; a locked button does nothing (the sound still plays); the
// third button of page 2 closes the dialog and starts level 13; the close button tears the grid
// down and rebuilds the title menu after the scene is gone.
TEST(LevelGridActions, PagingChoosingAndClosing) {
  DialogWorld w;
  for (int n = 1; n <= 12; ++n) w.audit.recordLevelResult(n, 1, 5);
  game::DialogRequest r;
  r.dialogId = game::DialogId::selectLevel;
  ASSERT_TRUE(w.open(r));
  auto grid = w.dialogScene()->dialogs().back()->levelGrid;
  w.tap(grid->prevButton());
  EXPECT_EQ(grid->currentPage(), 1);
  w.tap(grid->nextButton());
  EXPECT_EQ(grid->currentPage(), 2);
  const int sounds = w.buttonSounds;
  w.tap(grid->buttonList()[4].button);  // level 15: locked
  EXPECT_EQ(w.buttonSounds, sounds + 1);
  EXPECT_TRUE(w.calls.empty());
  w.tap(grid->buttonList()[2].button);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"dialogGone", "newGame 13"}));

  DialogWorld closing;
  ASSERT_TRUE(closing.open(r));
  closing.tap(closing.dialogScene()->dialogs().back()->basicDialog.btnClose);
  EXPECT_EQ(closing.calls, (std::vector<std::string>{"dialogGone", "createHUD"}));
}
