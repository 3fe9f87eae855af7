#pragma once
// The stock message box: a panel that pops in (scaling up from 0.8 and fading in), reveals its
// text page by page, and pops out. A touch shows the rest of the page being revealed, else turns
// to the next page, else ends the message ("messageEnd") and hides the box. Touches are ignored
// until the pop-in completes, and while the box pops out.
#include <memory>
#include <string>

#include "cv/gui/Panel.h"

namespace cv {

class Animation;
class TextLabel;
class TextSpool;

// What a message box is made with, besides the component's fields.
struct MessageBoxDef : ComponentDef {
  std::string text;
  EventCallback onMessageShow;
  EventCallback onMessageEnd;
  EventCallback onMessageHide;
};

class MessageBox : public Panel {
public:
  static constexpr double POP_SECONDS = 0.5;

  enum class Phase { Hidden, PoppingIn, Shown, PoppingOut };

  explicit MessageBox(Framework& framework);
  ~MessageBox() override;
  static std::shared_ptr<MessageBox> create(Framework& framework, const MessageBoxDef& def = {});
  // The panel's construction, then the box's own fields.
  void init(const MessageBoxDef& def = {});

  // Shows the box from the first page, revealing it once the pop-in completes ("messageShow").
  void show();
  // Pops out and hides ("messageHide"); ignored while popping in or already hidden.
  void hide();
  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setTextColor(double r, double g, double b, double a);
  void setTextSize(double points);

  void spool();
  void nextPage();
  bool more() const;
  bool isBusy() const;
  // Sends "messageEnd", then hides the box.
  void enterMessageEnd();

  // The events' names are declared in Event.h with every other; these are the box's own names for them.
  static constexpr const char* EVENT_MESSAGE_SHOW = Event::MESSAGE_SHOW;
  static constexpr const char* EVENT_MESSAGE_END = Event::MESSAGE_END;
  static constexpr const char* EVENT_MESSAGE_HIDE = Event::MESSAGE_HIDE;
  void setOnMessageShow(EventCallback f) { setEventListener(Event::MESSAGE_SHOW, std::move(f)); }
  void setOnMessageHide(EventCallback f) { setEventListener(Event::MESSAGE_HIDE, std::move(f)); }
  void setOnMessageEnd(EventCallback f) { setEventListener(Event::MESSAGE_END, std::move(f)); }

  Phase phase() const { return phase_; }
  const std::shared_ptr<TextLabel>& label() const { return label_; }
  TextSpool& spooler() const { return *spool_; }

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  void createChildren() override;
  void updateDisplay() override;
  void touchDownHandler(Event& e) override;

private:
  void centrePivot();

  std::string text_;
  std::shared_ptr<TextLabel> label_;
  std::unique_ptr<TextSpool> spool_;
  std::shared_ptr<Animation> popIn_;
  std::shared_ptr<Animation> popOut_;
  Phase phase_ = Phase::Hidden;
};

}  // namespace cv
