/*
 * Gives a component its own layer and numbers its subtree for drawing. prepare makes the layer and
 * sizes the view from it; setScene passes the scene on to that layer and does nothing before it
 * exists. Each layout renumbers the whole subtree from the start, so added or moved children get
 * fitting numbers at the next one.
 */
#include "cv/gui/View.h"

#include "cv/display/Layer.h"

namespace cv {

View::~View() = default;

std::shared_ptr<View> View::create(Framework& framework, const ViewDef& def) { return make<View>(framework, def); }

void View::init(const ViewDef& def) {
  Component::init(def);
  if (def.scene) setScene(def.scene);
  setPriorityUpdateEnabled(def.priorityUpdateEnabled);
}

void View::prepare() {
  // A repeated call keeps the first layer, which the view is already set on.
  if (ownLayer_) return;
  ownLayer_ = Layer::create(framework());
  ownLayer_->setTouchEnabled(true);
  setLayer(ownLayer_);
  setSize(ownLayer_->getViewWidth().value_or(0), ownLayer_->getViewHeight().value_or(0));
}

void View::setScene(const std::shared_ptr<Group>& scene) {
  if (ownLayer_) ownLayer_->setScene(scene);
}

namespace {
// Depth first: each object gets the next number before its children are numbered.
void numberChildren(const Group& group, int& next) {
  for (const auto& c : group.getChildren()) {
    // The qualified name calls Prop's own setPriority even where a subclass overrides or hides it.
    c->engine::Prop::setPriority(next++);
    if (auto g = std::dynamic_pointer_cast<Group>(c)) numberChildren(*g, next);
  }
}
}  // namespace

void View::updateLayout() {
  Component::updateLayout();
  if (!priorityUpdateEnabled_) return;
  engine::Prop::setPriority(1);
  // With children A and B, and A1 inside A, the numbers are A 2, A1 3, B 4.
  int next = 2;
  numberChildren(*this, next);
}

void View::dispose() {
  Component::dispose();
  if (ownLayer_) ownLayer_->dispose();
}

namespace {
const SetterTable<View>& viewSetters() {
  static const SetterTable<View> table = [] {
    SetterTable<View> t;
    t.add("setScene", [](View& v, std::span<const Value> a) { v.setScene(argAt(a, 0).asObject<Group>()); });
    t.add("setPriorityUpdateEnabled",
          [](View& v, std::span<const Value> a) { v.setPriorityUpdateEnabled(argAt(a, 0).asBool()); });
    return t;
  }();
  return table;
}
}  // namespace

bool View::callSetter(const std::string& name, std::span<const Value> args) {
  // The view's own names are tried first; a match ends the search before Component sees the name.
  return viewSetters().call(*this, name, args) || Component::callSetter(name, args);
}

}  // namespace cv
