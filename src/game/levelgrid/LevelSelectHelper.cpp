/*
 * Builds one grid of level buttons and rewrites it in place when the page turns. setLayer comes
 * first, since the create methods attach their buttons to the group it stores. createLevelPage and
 * refreshPage then read the saved progress anew and pass each button through apply, which sets its
 * number, lock, tint and stars. A click carries only a grid position, and the level is looked up
 * in that button at the moment of the click. Choosing an open level closes the scene, drops the
 * buttons and then starts the game.
 */
#include "game/levelgrid/LevelSelectHelper.h"

#include "cv/display/Group.h"
#include "cv/display/Sprite.h"
#include "cv/display/TextLabel.h"
#include "cv/gui/Button2.h"
#include "game/atlas/ArtCatalogue.h"
#include "game/atlas/AtlasSets.h"
#include "game/dialogkit/DialogKit.h"
#include "game/dialogkit/DialogText.h"
#include "vnk/data/Audit.h"

namespace game {

using namespace game::dialog;

namespace {
constexpr engine::Color kLockedTint{0.3f, 0.3f, 0.3f, 1.0f};
constexpr engine::Color kOpenTint{1.0f, 1.0f, 1.0f, 1.0f};
// A locked level's number, light on its dimmed window so that it still reads.
constexpr engine::Color kLockedNumber{0.86f, 0.89f, 0.96f, 1.0f};
// A paging arrow that leads nowhere from this page.
constexpr engine::Color kArrowAtEnd{0.5f, 0.5f, 0.5f, 1.0f};
constexpr const char* kStarLit = dialogFrames::kStarSelectLevel;
constexpr const char* kStarUnlit = dialogFrames::kStarSelectLevelDisable;
}  // namespace

// With three cleared entries, levels 1 to 4 are open and level 5 is the first locked one.
bool LevelSelectHelper::isLocked(const vnk::Audit& audit, int level) { return level > audit.levelCount() + 1; }

// The count test comes first, so stars is asked only about levels within the cleared count; the
// newest open level, one past it, has no star lit.
bool LevelSelectHelper::isStarLit(const vnk::Audit& audit, int level, int star) {
  return level <= audit.levelCount() && star <= audit.stars(level);
}

LevelSelectHelper::LevelSelectHelper(const DialogKit& kit, std::function<vnk::Audit()> progress, Actions actions)
    : kit_(kit), progress_(std::move(progress)), actions_(std::move(actions)) {}

void LevelSelectHelper::setLayer(const std::shared_ptr<cv::Group>& group) {
  group_ = group;
  currentPage_ = 1;
  buttons_.clear();
}

void LevelSelectHelper::createPagingButtons() {
  const DialogKit::Pressed pressed{std::nullopt, 0.8, std::nullopt};
  // The helper holds the buttons and the buttons hold these callbacks, so a strong handle here
  // would keep them alive in a cycle.
  std::weak_ptr<LevelSelectHelper> weak = weak_from_this();
  nextButton_ = kit_.button(
      dialogFrames::kNextButton, kit_.dialogAtlas(), kit_.a(engine::Vec2{100, 200}),
      [weak] {
        if (auto self = weak.lock()) self->nextPage();
      },
      pressed);
  prevButton_ = kit_.button(
      dialogFrames::kBackButton, kit_.dialogAtlas(), kit_.a(engine::Vec2{-100, 200}),
      [weak] {
        if (auto self = weak.lock()) self->previousPage();
      },
      pressed);
  if (group_) {
    group_->addChild(nextButton_);
    group_->addChild(prevButton_);
  }
  showPagingArrows();
}

void LevelSelectHelper::createLevelPage() {
  const vnk::Audit audit = progress_ ? progress_() : vnk::Audit{};
  std::weak_ptr<LevelSelectHelper> weak = weak_from_this();
  const DialogKit::Pressed pressed{std::string(dialogFrames::kLevelSelectBarPressed), 1.0, std::nullopt};
  for (int r = 1; r <= 2; ++r) {
    for (int c = 1; c <= 5; ++c) {
      // p is the place in the grid, counted row by row: row 2, column 3 gives 5 + 3 = 8. It equals
      // the level number only on page 1.
      const int p = (r - 1) * 5 + c;
      // In design values, the columns run from -360 + 120 = -240 to -360 + 600 = 240, and the rows
      // sit at -100 and 50.
      const engine::Vec2 pos{-kit_.a(360) + c * kit_.a(120), -kit_.a(250) + r * kit_.a(150)};
      LevelButton b;
      b.button = kit_.button(
          dialogFrames::kLevelSelectBar, kit_.dialogAtlas(), pos,
          [weak, p] {
            if (auto self = weak.lock()) self->onLevelSelect(p);
          },
          pressed);
      DialogKit::Text t;
      t.size = DIALOG_TEXT_FONT_SIZE;
      t.color = DIALOG_TEXT_COLOR;
      t.box = {kit_.a(100), kit_.a(40)};
      t.font = DIALOG_TEXT_FONT;
      b.levelText = kit_.label(t, {0, -kit_.a(20)});
      b.button->addOverlayChild(b.levelText);
      b.starBar = kit_.sprite(dialogFrames::kStarSelectLevelBar, kit_.dialogAtlas(), {0, 30});
      b.button->addOverlayChild(b.starBar);
      for (int i = 0; i < 3; ++i) {
        auto star = kit_.sprite(kStarUnlit, kit_.dialogAtlas(), {(i - 1) * 30.0, 30});
        b.button->addOverlayChild(star);
        b.stars.push_back(star);
      }
      apply(b, p, audit);
      if (group_) group_->addChild(b.button);
      buttons_.push_back(std::move(b));
    }
  }
}

void LevelSelectHelper::apply(LevelButton& b, int level, const vnk::Audit& audit) {
  b.level = level;
  b.levelText->setText(std::to_string(level));
  b.isLocked = isLocked(audit, level);
  // The dim of a locked level goes to the tile's images, its star bar and stars, but not to its
  // number: a tint of the whole button would darken the number with its window until it could
  // not be read.
  const engine::Color tint = b.isLocked ? kLockedTint : kOpenTint;
  for (const auto& part : {b.button->image, b.button->imagePressed, std::shared_ptr<cv::DisplayObject>(b.starBar)})
    if (part) part->setColor(tint.r, tint.g, tint.b, tint.a);
  for (const auto& star : b.stars) star->setColor(tint.r, tint.g, tint.b, tint.a);
  const engine::Color number = b.isLocked ? kLockedNumber : DIALOG_TEXT_COLOR;
  b.levelText->setColor(number.r, number.g, number.b, number.a);
  // With two saved stars, i = 0 and 1 take the lit frame and i = 2 the unlit one. Both cases are
  // written because the sprite may still show the stars of another page's level.
  for (int i = 0; i < 3; ++i)
    kit_.atlases().replaceImageForSprite(*b.stars[i], isStarLit(audit, level, i + 1) ? kStarLit : kStarUnlit,
                                         kit_.dialogAtlas());
}

void LevelSelectHelper::showPagingArrows() {
  const auto show = [](const std::shared_ptr<cv::Button2>& b, bool leads) {
    // refreshPage may run before createPagingButtons has made the arrows, or after destroy has
    // dropped them.
    if (!b) return;
    const engine::Color c = leads ? kOpenTint : kArrowAtEnd;
    b->setColor(c.r, c.g, c.b, c.a);
  };
  show(prevButton_, currentPage_ > 1);
  show(nextButton_, currentPage_ < kPageCount);
}

void LevelSelectHelper::nextPage() {
  // On the last page the number stays put, yet the buttons are still rewritten with fresh
  // progress.
  if (currentPage_ < kPageCount) ++currentPage_;
  refreshPage();
}

void LevelSelectHelper::previousPage() {
  if (currentPage_ > 1) --currentPage_;
  refreshPage();
}

void LevelSelectHelper::refreshPage() {
  const vnk::Audit audit = progress_ ? progress_() : vnk::Audit{};
  // Page 3 starts at (3 - 1) * 10 + 1 = 21, so its ten buttons show levels 21 to 30.
  const int first = (currentPage_ - 1) * kLevelsPerPage + 1;
  for (std::size_t i = 0; i < buttons_.size(); ++i) apply(buttons_[i], first + static_cast<int>(i), audit);
  showPagingArrows();
}

void LevelSelectHelper::onLevelSelect(int p) {
  if (p < 1 || p > static_cast<int>(buttons_.size())) return;
  const LevelButton& b = buttons_[static_cast<std::size_t>(p - 1)];
  if (b.isLocked) return;
  // Closing the scene destroys the dialog that owns this grid: keep it and what we need.
  auto keep = shared_from_this();
  // Copied out because destroy clears buttons_, which b refers into.
  const int level = b.level;
  auto newGame = actions_.newGame;
  if (actions_.closeScene) actions_.closeScene();
  destroy();
  if (newGame) newGame(level);
}

void LevelSelectHelper::destroy() {
  buttons_.clear();
  if (nextButton_) nextButton_->dispose();
  if (prevButton_) prevButton_->dispose();
  nextButton_.reset();
  prevButton_.reset();
}

}  // namespace game
