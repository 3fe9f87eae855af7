/*
 * Runs a widget's construction, its change tracking and its events. Setters store a value, then
 * mark the display or layout invalid and queue the component with the layout manager;
 * validateDisplay and validateLayout later clear the mark and call updateDisplay or updateLayout.
 * State, size and enabling changes also go out as events, which the listeners added in init pass
 * to the virtual handlers. Values are stored before their event is dispatched, so handlers read
 * the new ones.
 */
#include "cv/gui/Component.h"

#include <algorithm>

#include "cv/core/Assert.h"
#include "cv/display/Graphics.h"
#include "cv/layout/BaseLayout.h"
#include "cv/core/Framework.h"

namespace cv {

Component::Component(Framework& framework) : Group(framework) {}

Component::~Component() = default;

std::shared_ptr<Component> Component::create(Framework& framework, const ComponentDef& def) {
  return make<Component>(framework, def);
}

// This work cannot sit in the constructor: prepare and createChildren are virtual, and called from
// there they would run Component's empty versions instead of a subclass's.
void Component::init(const ComponentDef& def) {
  Framework& services = widgets();
  Group::init(GroupDef{});
  enabled_ = true;
  touchOn_ = true;
  syncTouch();
  layout_.reset();
  includeLayout_ = true;
  invalidDisplayFlag_ = false;
  invalidLayoutFlag_ = false;
  currentState_ = STATE_NORMAL;
  graphics_ = Graphics::create(framework());
  // The group's own addChild is called so that the background shape joins without "added" or
  // "childAdded" events and without invalidating the layout.
  Group::addChild(graphics_);

  auto me = selfComponent();
  // These pointers name virtual members, so a subclass's override is what runs; subclasses need
  // not register their handlers again.
  addEventListener(Event::TOUCH_DOWN, &Component::touchDownHandler, me);
  addEventListener(Event::TOUCH_MOVE, &Component::touchMoveHandler, me);
  addEventListener(Event::TOUCH_CANCEL, &Component::touchCancelHandler, me);
  addEventListener(Event::TOUCH_UP, &Component::touchUpHandler, me);
  addEventListener(Event::RESIZE, &Component::resizeHandler, me);
  addEventListener(Event::STATE_CHANGED, &Component::stateChangedHandler, me);
  addEventListener(Event::ENABLED_CHANGED, &Component::enabledChangedHandler, me);

  prepare();
  // A repeated init stops here and keeps the theme, children and definition fields of the first
  // one.
  if (initialized_) return;
  if (def.themeName) setThemeName(*def.themeName);
  // The name must be set before this lookup; an unknown name gives an empty theme. Theme and
  // styles come before createChildren so that it can read them with getStyle, and the fields come
  // after it so that handlers they trigger find the children in place.
  setTheme(services.themeManager.getComponentTheme(themeName_).value_or(WidgetTheme{}));
  if (def.styles) setStyles(*def.styles);
  createChildren();
  applyFields(def);
  invalidateAll();
  initialized_ = true;
}

void Component::applyFields(const ComponentDef& def) {
  if (def.layer) setLayer(def.layer);
  if (def.layout) setLayout(def.layout);
  if (def.size) setSize(def.size->x, def.size->y);
  if (def.pos) setPos(def.pos->x, def.pos->y);
  setEnabled(def.enabled);
  setIncludeLayout(def.includeLayout);
  if (def.focusEnabled) setFocusEnabled(true);
  if (!def.children.empty()) addChildren(def.children);
  // The parent comes last, so the component joins it with its size, state and children already
  // set.
  if (def.parent) setParent(def.parent);
}

Framework& Component::widgets() const { return framework(); }

void Component::invalidateAll() {
  invalidateDisplay();
  invalidateLayout();
}

void Component::invalidateDisplay() {
  invalidDisplayFlag_ = true;
  widgets().layoutManager.invalidateDisplay(selfComponent());
}

void Component::invalidateLayout() {
  // For A holding B holding C, a call on C queues A, then B, then C. The climb ends at the first
  // parent that is not a Component, so a plain group in between stops it.
  if (auto parent = std::dynamic_pointer_cast<Component>(getParent())) parent->invalidateLayout();
  widgets().layoutManager.invalidateLayout(selfComponent());
  invalidLayoutFlag_ = true;
}

void Component::validateAll() {
  // Display goes first because updateDisplay may change the size or children that the layout then
  // works with.
  validateDisplay();
  validateLayout();
}

void Component::validateDisplay(bool updateChildrenFlag) {
  if (updateChildrenFlag) {
    // The loop walks a copy, since a child's update may add or remove children of this component.
    // Validation runs bottom up: grandchildren, children, then this component.
    const Children copy = getChildren();
    for (const auto& c : copy)
      if (auto comp = std::dynamic_pointer_cast<Component>(c)) comp->validateDisplay(updateChildrenFlag);
  }
  if (!invalidDisplayFlag_) return;
  invalidDisplayFlag_ = false;
  updateDisplay();
}

void Component::validateLayout(bool updateChildrenFlag) {
  if (updateChildrenFlag) {
    const Children copy = getChildren();
    for (const auto& c : copy)
      if (auto comp = std::dynamic_pointer_cast<Component>(c)) comp->validateLayout(updateChildrenFlag);
  }
  if (!invalidLayoutFlag_) return;
  invalidLayoutFlag_ = false;
  updateLayout();
}

// Runs both updates whether or not they are marked. If updateDisplay changes the size, both marks
// are set again: the layout mark is cleared because the layout follows at once, while the display
// mark stays for the next validation.
void Component::updateComponent() {
  invalidDisplayFlag_ = false;
  updateDisplay();
  invalidLayoutFlag_ = false;
  updateLayout();
}

void Component::updateLayout() {
  if (!layout_) return;
  // A layout that cannot place the children stops the frame, as any broken precondition does.
  const engine::Result<> placed = layout_->update(*this);
  require(placed.ok(), placed.error().c_str());
}

bool Component::addChild(const std::shared_ptr<DisplayObject>& child) {
  // A child the group refuses causes no events and no layout work.
  if (!Group::addChild(child)) return false;
  child->dispatchEvent(Event::ADDED);
  dispatchEvent(Event::CHILD_ADDED);
  invalidateLayout();
  return true;
}

void Component::removeChild(const std::shared_ptr<DisplayObject>& child) { tryRemoveChild(child); }

bool Component::tryRemoveChild(const std::shared_ptr<DisplayObject>& child) {
  if (!child || child == graphics_) return false;
  const auto& list = getChildren();
  if (std::find(list.begin(), list.end(), child) == list.end()) return false;
  // The parameter is a reference and may refer to the entry in the child list itself, which the
  // removal erases. This copy keeps the pointer valid and the child alive for its "removed" event.
  std::shared_ptr<DisplayObject> keepAlive = child;
  Group::removeChild(keepAlive);
  keepAlive->dispatchEvent(Event::REMOVED);
  dispatchEvent(Event::CHILD_REMOVED);
  invalidateLayout();
  return true;
}

void Component::setCurrentState(const std::string& state) {
  if (state == currentState_) return;
  currentState_ = state;
  Event changed(Event::STATE_CHANGED);
  changed.state = state;
  dispatchEvent(changed);
  // Styles are looked up by state, so a new state can change the look even when no style value
  // did.
  invalidateDisplay();
}

void Component::setEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  syncTouch();
  // The event precedes the state change, so a handler that resets the state, as Button2's release
  // does, cannot undo "disabled".
  dispatchEvent(Event::ENABLED_CHANGED);
  setCurrentState(value ? STATE_NORMAL : STATE_DISABLED);
  // Needed when the state already matches, since setCurrentState then returns without
  // invalidating.
  invalidateDisplay();
}

void Component::setTouchEnabled(bool value) {
  touchOn_ = value;
  syncTouch();
}

// Keeping the switch apart from enabling lets a component switched off stay off through a disable
// and enable. The call must name Group: the override here would call syncTouch again without end.
void Component::syncTouch() { Group::setTouchEnabled(touchOn_ && enabled_); }

void Component::setSize(std::optional<double> width, std::optional<double> height) {
  const double oldW = getWidth(), oldH = getHeight();
  // On a 100 by 40 component, a width of -5 with no height gives 0 by 40. The comparison uses the
  // clamped values, so repeating that call does nothing.
  const double w = std::max(0.0, width.value_or(oldW)), h = std::max(0.0, height.value_or(oldH));
  if (w == oldW && h == oldH) return;
  Group::setSize(w, h);
  Event resized(Event::RESIZE);
  resized.size = SizeChange{oldW, oldH, w, h};
  dispatchEvent(resized);
  invalidateAll();
  // The shape is resized last, so "resize" listeners still see its old size. It is null until init
  // has created it.
  if (graphics_) graphics_->setSize(w, h);
}

void Component::setTheme(const WidgetTheme& theme) {
  if (theme == theme_) return;
  theme_ = theme;
  invalidateDisplay();
}

void Component::setStyles(const Styles& styles) {
  if (styles == styles_) return;
  styles_ = styles;
  invalidateDisplay();
}

// The component's own "normal" styles are no fallback: in state "selected", a value set for
// "normal" with setStyle is skipped, while one in the theme's "normal" table is found.
Value Component::getStyle(const std::string& name, std::optional<std::string> state) const {
  const std::string& s = state ? *state : currentState_;
  auto lookIn = [&](const WidgetTheme& table, const std::string& st) -> const Value* {
    auto it = table.find(st);
    if (it == table.end()) return nullptr;
    auto v = it->second.find(name);
    return v == it->second.end() ? nullptr : &v->second;
  };
  if (const Value* v = lookIn(styles_, s)) return *v;
  if (const Value* v = lookIn(theme_, s)) return *v;
  if (const Value* v = lookIn(theme_, STATE_NORMAL)) return *v;
  return {};
}

void Component::setStyle(const std::string& state, const std::string& name, const Value& value) {
  if (value.isNone()) {
    auto it = styles_.find(state);
    // With the entry gone, getStyle falls through to the theme's value.
    if (it != styles_.end()) it->second.erase(name);
  } else {
    styles_[state][name] = value;
  }
  invalidateDisplay();
}

void Component::setLayout(const std::shared_ptr<BaseLayout>& layout) {
  // A null layout is allowed: updateLayout then does nothing and the children stay where they were
  // last placed.
  layout_ = layout;
  invalidateLayout();
}

void Component::setIncludeLayout(bool value) {
  includeLayout_ = value;
  // The flag matters to the parent, whose layout asks isLayoutChild; invalidateLayout climbs
  // there.
  invalidateLayout();
}

bool Component::isLayoutChild(const DisplayObject& child) const {
  if (&child == graphics_.get()) return false;
  if (auto* c = dynamic_cast<const Component*>(&child)) return c->isIncludeLayout();
  return true;
}

void Component::setEventListener(const std::string& eventName, EventCallback func) {
  auto it = managedListeners_.find(eventName);
  if (it != managedListeners_.end()) {
    if (func && it->second == func) return;
    // The stored callback is what identifies the old listener for removal. Listeners added
    // directly with addEventListener are not tracked here and stay.
    removeEventListener(eventName, it->second);
    managedListeners_.erase(it);
  }
  if (!func) return;
  // The map takes its copy before the next line moves func away.
  managedListeners_.emplace(eventName, func);
  addEventListener(eventName, std::move(func));
}

void Component::callLater(std::function<void()> func) { framework().executors.callLater(std::move(func)); }

FocusManager& Component::getFocusManager() const { return widgets().focusManager; }

void Component::setFocus(bool value) {
  FocusManager& fm = getFocusManager();
  if (value) {
    fm.setFocus(selfComponent());
  } else if (isFocus()) {
    fm.setFocus(nullptr);
  }
}

bool Component::isFocus() const { return getFocusManager().getFocus().get() == this; }

void Component::setFocusEnabled(bool value) {
  focusEnabled_ = value;
  if (!value && isFocus()) getFocusManager().setFocus(nullptr);
}

namespace {
const SetterTable<Component>& componentSetters() {
  // Built once, on first use, and shared by all components.
  static const SetterTable<Component> table = [] {
    SetterTable<Component> t;
    t.add("setEnabled", [](Component& c, std::span<const Value> a) { c.setEnabled(argAt(a, 0).asBool()); });
    t.add("setCurrentState", [](Component& c, std::span<const Value> a) { c.setCurrentState(argAt(a, 0).asString()); });
    t.add("setThemeName", [](Component& c, std::span<const Value> a) { c.setThemeName(argAt(a, 0).asString()); });
    t.add("setStyles", [](Component& c, std::span<const Value> a) {
      auto styles = argAt(a, 0).asOpaque<Component::Styles>();
      // A value of the wrong type fails the requirement here, whereas setTheme below ignores one.
      require(styles.has_value(), "styles is nil!");
      c.setStyles(*styles);
    });
    t.add("setTheme", [](Component& c, std::span<const Value> a) {
      if (auto theme = argAt(a, 0).asOpaque<WidgetTheme>()) c.setTheme(*theme);
    });
    t.add("setLayout", [](Component& c, std::span<const Value> a) { c.setLayout(argAt(a, 0).asObject<BaseLayout>()); });
    t.add("setIncludeLayout", [](Component& c, std::span<const Value> a) { c.setIncludeLayout(argAt(a, 0).asBool()); });
    t.add("setFocusEnabled", [](Component& c, std::span<const Value> a) { c.setFocusEnabled(argAt(a, 0).asBool()); });
    return t;
  }();
  return table;
}
}  // namespace

bool Component::callSetter(const std::string& name, std::span<const Value> args) {
  // This table is tried before the group's, so its version wins when both know a name.
  if (componentSetters().call(*this, name, args)) return true;
  return Group::callSetter(name, args);
}

}  // namespace cv
