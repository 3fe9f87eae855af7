#pragma once
// The stock push or toggle button: a stretchable skin per state with a text label inset by the
// theme's padding. A push button sends "buttonDown", "buttonUp" and then "click" when released
// over itself, or "cancel" when the touch leaves it; a toggle flips between selected (with
// "buttonDown") and normal (with "buttonUp") on every press and sends neither.
#include <memory>
#include <optional>
#include <string>

#include "cv/gui/Component.h"
#include "cv/gui/ComponentDef.h"

namespace cv {

class NinePatch;
class TextLabel;

// What a button is made with, besides the component's fields.
struct ButtonDef : ComponentDef {
  std::string text;
  bool toggle = false;
  bool skinResizable = true;
  EventCallback onClick;
  EventCallback onButtonDown;
  EventCallback onButtonUp;
};

class Button : public Component {
public:
  static constexpr const char* STATE_SELECTED = "selected";
  static constexpr const char* STATE_OVER = "over";
  explicit Button(Framework& framework);
  ~Button() override;
  static std::shared_ptr<Button> create(Framework& framework, const ButtonDef& def = {});
  // The component's construction, then the button's own fields.
  void init(const ButtonDef& def = {});

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setToggle(bool value) { toggle_ = value; }
  bool isToggle() const { return toggle_; }
  bool isSelected() const { return selected_; }
  // False makes the next redraw size the button to its skin image.
  void setSkinResizable(bool value);
  bool isSkinResizable() const { return skinResizable_; }

  void setOnClick(EventCallback f) { setEventListener(Event::CLICK, std::move(f)); }
  void setOnButtonDown(EventCallback f) { setEventListener(Event::BUTTON_DOWN, std::move(f)); }
  void setOnButtonUp(EventCallback f) { setEventListener(Event::BUTTON_UP, std::move(f)); }

  // Goes down (selected, "buttonDown") when not selected.
  void doDownButton();
  // Goes up (normal, "buttonUp") when selected.
  void doUpButton();

  const std::shared_ptr<NinePatch>& background() const { return background_; }
  const std::shared_ptr<TextLabel>& label() const { return label_; }

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  void createChildren() override;
  void updateDisplay() override;
  void resizeHandler(Event& e) override;
  void enabledChangedHandler(Event& e) override;
  void touchDownHandler(Event& e) override;
  void touchUpHandler(Event& e) override;
  void touchMoveHandler(Event& e) override;
  void touchCancelHandler(Event& e) override;

private:
  void release();

  bool selected_ = false;
  bool touching_ = false;
  std::optional<int> touchIndex_;
  bool toggle_ = false;
  bool skinResizable_ = true;
  std::string text_;
  std::shared_ptr<NinePatch> background_;
  std::shared_ptr<TextLabel> label_;
};

}  // namespace cv
