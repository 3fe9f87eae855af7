#pragma once
// The level grid of the select-level dialog: pages of ten level buttons (two rows of five) with
// paging buttons. Each button shows its level number and best stars from the saved progress,
// and is dimmed and inert while its level is locked. Choosing an open level closes the dialog
// and starts that level.
#include <functional>
#include <memory>
#include <vector>

namespace cv {
class Button2;
class Group;
class Sprite;
class TextLabel;
}  // namespace cv
namespace vnk {
class Audit;
}

namespace game {

class DialogKit;

class LevelSelectHelper : public std::enable_shared_from_this<LevelSelectHelper> {
public:
  static constexpr int kLevelsPerPage = 10;
  static constexpr int kPageCount = 5;

  // What choosing a level does: close the dialog scene, then start the level.
  struct Actions {
    std::function<void()> closeScene;
    std::function<void(int level)> newGame;
  };

  // Level n is open when n is at most the number of cleared entries plus 1.
  static bool isLocked(const vnk::Audit& audit, int level);
  // Star i (1 to 3) of level n is lit when the level has an entry with at least i stars.
  static bool isStarLit(const vnk::Audit& audit, int level, int star);

  // One button of the grid.
  struct LevelButton {
    std::shared_ptr<cv::Button2> button;
    std::shared_ptr<cv::TextLabel> levelText;
    std::shared_ptr<cv::Sprite> starBar;
    std::vector<std::shared_ptr<cv::Sprite>> stars;
    int level = 0;
    bool isLocked = false;
  };

  // progress answers the saved progress each time a page is built.
  LevelSelectHelper(const DialogKit& kit, std::function<vnk::Audit()> progress, Actions actions);

  // Takes the dialog's group and selects the first page.
  void setLayer(const std::shared_ptr<cv::Group>& group);
  void createPagingButtons();
  // Builds the ten buttons of page 1.
  void createLevelPage();
  // One page forward (not past the last) or back (not before the first), then refreshPage.
  void nextPage();
  void previousPage();
  // Rewrites every button for the current page.
  void refreshPage();
  // Starts the level of the button at grid position p (1 to 10) when it is open.
  void onLevelSelect(int p);
  // Forgets the buttons (they go with the dialog's group) and disposes the paging buttons.
  void destroy();

  int currentPage() const { return currentPage_; }
  const std::vector<LevelButton>& buttonList() const { return buttons_; }
  const std::shared_ptr<cv::Button2>& nextButton() const { return nextButton_; }
  const std::shared_ptr<cv::Button2>& prevButton() const { return prevButton_; }

private:
  void apply(LevelButton& b, int level, const vnk::Audit& audit);
  // Dims the back arrow on the first page and the next arrow on the last.
  void showPagingArrows();

  const DialogKit& kit_;
  std::function<vnk::Audit()> progress_;
  Actions actions_;
  std::shared_ptr<cv::Group> group_;
  int currentPage_ = 1;
  std::vector<LevelButton> buttons_;
  std::shared_ptr<cv::Button2> nextButton_;
  std::shared_ptr<cv::Button2> prevButton_;
};

}  // namespace game
