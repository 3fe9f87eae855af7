#pragma once
// The base of the framework's widgets: a group with an enabled flag, a state name, style values
// looked up in a theme, an invisible background shape sized with it (so a touch anywhere inside
// its size reaches it), an optional layout that places its children, and deferred validation:
// a change marks the display or the layout invalid and queues the component with the layout
// manager, which validates it once in the next frame.
//
// Built in two phases like every display object; subclasses that need something in place
// before the one-time steps (the theme, createChildren, the definition's fields) do it in prepare.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "cv/display/Group.h"
#include "cv/event/EventCallback.h"
#include "cv/gui/ComponentDef.h"
#include "cv/gui/Theme.h"

namespace cv {

class BaseLayout;
class FocusManager;
class Graphics;

class Component : public Group {
public:
  static constexpr const char* STATE_NORMAL = "normal";
  static constexpr const char* STATE_DISABLED = "disabled";

  // The component's own style values: state name to styles.
  using Styles = WidgetTheme;

  explicit Component(Framework& framework);
  ~Component() override;
  // A component set up from the definition.
  static std::shared_ptr<Component> create(Framework& framework, const ComponentDef& def = {});
  // The fields, the background shape and the own listeners; then, the first time only, the
  // theme of the theme name, the own styles, createChildren, the definition's other fields and
  // invalidateAll.
  void init(const ComponentDef& def = {});

  // Validation.
  // Marks display and layout invalid.
  void invalidateAll();
  // Marks the display invalid and queues the component.
  void invalidateDisplay();
  // Invalidates the parent component's layout first (so it climbs to the outermost component),
  // then marks this layout invalid and queues the component.
  void invalidateLayout();
  // Validates the display, then the layout, of this component alone.
  void validateAll();
  // With the flag, validates every child component first; then, when the display is marked
  // invalid, clears the mark and calls updateDisplay (an invalidation inside it is kept).
  void validateDisplay(bool updateChildrenFlag = false);
  // The same with the layout and updateLayout.
  void validateLayout(bool updateChildrenFlag = false);
  // Applies display and layout at once, without waiting for the layout manager.
  void updateComponent();
  // Applies the layout, when there is one, to this component.
  virtual void updateLayout();

  // Children. The background shape cannot be removed; the child gets "added" or "removed" and
  // the component "childAdded" or "childRemoved", and the layout is invalidated.
  bool addChild(const std::shared_ptr<DisplayObject>& child) override;
  void removeChild(const std::shared_ptr<DisplayObject>& child) override;
  // removeChild answering whether the child list changed.
  bool tryRemoveChild(const std::shared_ptr<DisplayObject>& child);

  // State and enabling.
  void setCurrentState(const std::string& state);
  const std::string& getCurrentState() const { return currentState_; }
  void setEnabled(bool value);
  bool isEnabled() const { return enabled_; }
  // Touch is on for touch routing only while the component is also enabled, so a disabled
  // component ends the touch chain at itself.
  void setTouchEnabled(bool value) override;
  // The touch switch as it was set (apart from enabling).
  bool isTouchSwitchOn() const { return touchOn_; }

  // Sets the size (a negative side becomes 0; a missing side is kept). A change dispatches
  // "resize", invalidates display and layout and sizes the background shape.
  void setSize(std::optional<double> width, std::optional<double> height) override;
  void setSize(double width, double height) { setSize(std::optional<double>(width), std::optional<double>(height)); }

  // Theme and styles.
  const WidgetTheme& getTheme() const { return theme_; }
  void setTheme(const WidgetTheme& theme);
  const std::string& getThemeName() const { return themeName_; }
  // Only stores the name; the theme is looked up once, at construction.
  void setThemeName(const std::string& name) { themeName_ = name; }
  // Replaces the own styles when they differ, and invalidates the display.
  void setStyles(const Styles& styles);
  const Styles& getStyles() const { return styles_; }
  // The first value present among the own styles of the state, the theme's styles of the state
  // and the theme's normal styles (false counts as present); none when all lack it. The state
  // defaults to the current one.
  Value getStyle(const std::string& name, std::optional<std::string> state = {}) const;
  // Sets one own style value (none removes it) and invalidates the display.
  void setStyle(const std::string& state, const std::string& name, const Value& value);

  // Layout.
  void setLayout(const std::shared_ptr<BaseLayout>& layout);
  const std::shared_ptr<BaseLayout>& getLayout() const { return layout_; }
  void setIncludeLayout(bool value);
  bool isIncludeLayout() const { return includeLayout_; }
  // Whether a layout of this component places the child: the background shape never, a child
  // component when it asks to be included, anything else always.
  bool isLayoutChild(const DisplayObject& child) const;
  // The invisible background shape.
  const std::shared_ptr<Graphics>& getBackgroundShape() const { return graphics_; }

  // Keeps at most one listener per event name set this way: the previous one is removed, the
  // new one (when not none) added without a source. Setting the same callback again does nothing.
  void setEventListener(const std::string& eventName, EventCallback func);
  // Calls func once at the next frame.
  void callLater(std::function<void()> func);
  // Other code tests for components with it.
  bool isComponent() const { return true; }

  // Focus. setFocus(true) asks for the focus; setFocus(false) clears it when this component has it.
  void setFocus(bool value = true);
  bool isFocus() const;
  FocusManager& getFocusManager() const;
  bool isFocusEnabled() const { return focusEnabled_; }
  // Stores the switch; switching it off while focused clears the focus.
  void setFocusEnabled(bool value);

  // Whether the one-time construction steps have run.
  bool isInitialized() const { return initialized_; }
  bool isDisplayInvalid() const { return invalidDisplayFlag_; }
  bool isLayoutInvalid() const { return invalidLayoutFlag_; }

  // The widget services of the component's framework.
  Framework& widgets() const;
  // This component as a shared pointer.
  std::shared_ptr<Component> selfComponent() { return std::static_pointer_cast<Component>(self()); }

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  // Runs before the one-time steps (a view makes its layer here); empty in the base.
  virtual void prepare() {}
  // Hooks for subclasses, empty in the base.
  virtual void createChildren() {}
  virtual void updateDisplay() {}
  virtual void touchDownHandler(Event& e) {}
  virtual void touchUpHandler(Event& e) {}
  virtual void touchMoveHandler(Event& e) {}
  virtual void touchCancelHandler(Event& e) {}
  virtual void resizeHandler(Event& e) {}
  virtual void stateChangedHandler(Event& e) {}
  virtual void enabledChangedHandler(Event& e) {}

  // The theme name a subclass gives itself before construction's one-time steps.
  std::string themeName_ = "Component";

private:
  void syncTouch();
  // The definition's fields read by setters once the children exist.
  void applyFields(const ComponentDef& def);

  bool enabled_ = true;
  bool touchOn_ = true;
  WidgetTheme theme_;
  Styles styles_;
  std::shared_ptr<BaseLayout> layout_;
  bool includeLayout_ = true;
  bool initialized_ = false;
  bool invalidDisplayFlag_ = false;
  bool invalidLayoutFlag_ = false;
  std::string currentState_ = STATE_NORMAL;
  std::shared_ptr<Graphics> graphics_;
  bool focusEnabled_ = false;
  std::map<std::string, EventCallback> managedListeners_;
};

}  // namespace cv
