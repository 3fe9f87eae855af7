/*
 * Builds widgets from parameter tables, mostly through one shared template: componentDef reads the
 * keys needed at construction, create makes the widget, and applyOtherKeys then runs the setters
 * for the rest. The image button takes a separate route, filling its whole definition from the
 * table with no setter step.
 */
#include "cv/factory/WidgetTableAdapters.h"

#include "cv/core/Assert.h"
#include "cv/display/Layer.h"
#include "cv/factory/TableAdapters.h"

namespace cv::tables {

namespace {
// A value meant as one argument may come wrapped in a one-element list.
const Value& unwrapped(const Value& v) { return v.isList() && !v.asList().empty() ? v.asList().front() : v; }

// Assigning through the ComponentDef reference fills just the base part of Def, so fields a
// derived definition adds keep their defaults and the matching keys act later through setters. Def
// must be ComponentDef or derive from it.
template <class Def>
Def withComponentKeys(const ParamTable& params) {
  Def def;
  static_cast<ComponentDef&>(def) = componentDef(params);
  return def;
}

template <class T, class Def = ComponentDef>
std::shared_ptr<T> widget(Framework& framework, const ParamTable& params) {
  auto obj = T::create(framework, withComponentKeys<Def>(params));
  applyOtherKeys(*obj, params, {"themeName", "styles"});
  return obj;
}
}  // namespace

ComponentDef componentDef(const ParamTable& params) {
  ComponentDef def;
  if (params.has("themeName")) def.themeName = unwrapped(params.get("themeName")).asString();
  if (params.has("styles")) {
    auto styles = unwrapped(params.get("styles")).asOpaque<Component::Styles>();
    require(styles.has_value(), "styles is nil!");
    def.styles = *styles;
  }
  return def;
}

std::shared_ptr<Component> component(Framework& framework, const ParamTable& params) {
  return widget<Component>(framework, params);
}
std::shared_ptr<Panel> panel(Framework& framework, const ParamTable& params) {
  return widget<Panel>(framework, params);
}
std::shared_ptr<Button> button(Framework& framework, const ParamTable& params) {
  return widget<Button, ButtonDef>(framework, params);
}
std::shared_ptr<MessageBox> messageBox(Framework& framework, const ParamTable& params) {
  return widget<MessageBox, MessageBoxDef>(framework, params);
}
std::shared_ptr<Joystick> joystick(Framework& framework, const ParamTable& params) {
  auto stick = widget<Joystick, JoystickDef>(framework, params);
  // Has to come after widget(), since the setters run there may change what create had centred.
  stick->centreAtOnce();
  return stick;
}
std::shared_ptr<Scroller> scroller(Framework& framework, const ParamTable& params) {
  return widget<Scroller, ScrollerDef>(framework, params);
}
std::shared_ptr<View> view(Framework& framework, const ParamTable& params) {
  return widget<View, ViewDef>(framework, params);
}

namespace {
// An EventCallback is taken as it is and a plain std::function is wrapped in one; anything else
// gives an empty callback rather than an error.
EventCallback callbackOf(const Value& v) {
  if (auto cb = v.asOpaque<EventCallback>()) return *cb;
  if (auto fn = v.asOpaque<std::function<void(Event&)>>()) return EventCallback(*fn);
  return {};
}

// Absent is true; present counts as its truth.
bool switchOf(const ParamTable& params, const char* key) { return !params.has(key) || params.get(key).truthy(); }
}  // namespace

Button2Def button2Def(const ParamTable& params) {
  Button2Def def;
  // These keys are read without unwrapped(), so this function does not open a one-element list as
  // componentDef does for themeName and styles.
  def.layer = params.get("layer").asObject<Layer>();
  def.image = params.get("image").asObject<DisplayObject>();
  def.imagePressed = params.get("imagePressed").asObject<DisplayObject>();
  def.imageDisabled = params.get("imageDisabled").asObject<DisplayObject>();
  def.enabled = switchOf(params, "enabled");
  def.x = params.get("x").asNumber();
  def.y = params.get("y").asNumber();
  if (params.has("onClick")) def.onClick = callbackOf(params.get("onClick"));
  def.autoPlayButtonSound = switchOf(params, "autoPlayButtonSound");
  return def;
}

std::shared_ptr<Button2> button2(Framework& framework, const ParamTable& params) {
  return Button2::create(framework, button2Def(params));
}

}  // namespace cv::tables
