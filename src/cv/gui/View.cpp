#include "cv/gui/View.h"

#include "cv/display/Layer.h"

namespace cv {

View::~View() = default;

std::shared_ptr<View> View::create(Framework& framework, const ParamTable& params) {
  return make<View>(framework, params);
}

std::shared_ptr<View> View::create(Framework& framework, const ViewDef& def) {
  auto view = make<View>(framework, {});
  if (def.scene) view->setScene(def.scene);
  view->setPriorityUpdateEnabled(def.priorityUpdateEnabled);
  view->apply(def);
  return view;
}

void View::prepare(const ParamTable&) {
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
    c->engine::Prop::setPriority(next++);
    if (auto g = std::dynamic_pointer_cast<Group>(c)) numberChildren(*g, next);
  }
}
}  // namespace

void View::updateLayout() {
  Component::updateLayout();
  if (!priorityUpdateEnabled_) return;
  engine::Prop::setPriority(1);
  int next = 2;
  numberChildren(*this, next);
}

void View::dispose() {
  Component::dispose();
  if (ownLayer_) ownLayer_->dispose();
}

bool View::callSetter(const std::string& name, std::span<const Value> args) {
  if (name == "setScene") {
    setScene(argAt(args, 0).asObject<Group>());
    return true;
  }
  if (name == "setPriorityUpdateEnabled") {
    setPriorityUpdateEnabled(argAt(args, 0).asBool());
    return true;
  }
  return Component::callSetter(name, args);
}

}  // namespace cv
