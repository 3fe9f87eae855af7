#pragma once
// Progressive reveal of a text label's text, page by page: a page is as much of the remaining
// text as the label's rectangle holds, and its characters appear at a steady rate, one engine
// step at a time. The label shows the plain text (colour tags are dropped); it should break
// lines at any character, so a growing page keeps its layout.
#include <memory>
#include <string>

namespace engine {
class Action;
class ActionTree;
}  // namespace engine

namespace cv {

class TextLabel;

class TextSpool {
public:
  static constexpr double CHARS_PER_SECOND = 30;

  // Reveals the label's text (both must outlive the spool) with actions under the tree's root.
  TextSpool(TextLabel& label, engine::ActionTree& actions);
  ~TextSpool();
  TextSpool(const TextSpool&) = delete;
  TextSpool& operator=(const TextSpool&) = delete;

  // Starts over at the first page of the text, with nothing revealed.
  void setText(const std::string& text);
  // Shows the first count characters of the page.
  void reveal(int count);
  // Reveals the rest of the page at the steady rate.
  void spool();
  // Stops revealing where it stands.
  void stop();
  // Stops and shows the whole page.
  void revealAll();
  // Goes to the next page with nothing revealed; false when none follows.
  bool nextPage();
  // Whether text follows the current page.
  bool more() const;
  // Whether a reveal runs.
  bool isBusy() const;
  int pageLength() const { return pageLength_; }
  int revealed() const { return static_cast<int>(shown_); }

private:
  void layoutPage();
  void show();

  TextLabel* label_;
  engine::ActionTree* actions_;
  std::u32string text_;
  std::size_t pageStart_ = 0;
  int pageLength_ = 0;
  double shown_ = 0;
  std::weak_ptr<engine::Action> ticker_;
};

}  // namespace cv
