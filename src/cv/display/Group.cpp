/*
 * Keeps an ordered child list in step with each child's parent link and layer. addChild and
 * removeChild are the two places that link or unlink one child, and the bulk calls go through
 * them. Layer, visibility and priority changes recurse, because a nested group overrides the same
 * setters. Walks that call into children and could alter the list run over a copy of it.
 */
#include "cv/display/Group.h"

#include <algorithm>

#include "cv/core/Assert.h"
#include "cv/display/Layer.h"
#include "engine/gfx/Layer.h"

namespace cv {

std::shared_ptr<Group> Group::create(Framework& framework, const GroupDef& def) { return make<Group>(framework, def); }

void Group::init(const GroupDef& def) {
  DisplayObject::init();
  width_ = def.width;
  height_ = def.height;
  if (def.layer) setLayer(def.layer);
}

std::optional<engine::Rect> Group::getBounds() const { return engine::Rect{0, 0, width_, height_}; }

void Group::setSize(std::optional<double> width, std::optional<double> height) {
  width_ = width.value_or(width_);
  height_ = height.value_or(height_);
}

// Both maxima start at 0, so right edges of -10, 30 and 50 give a width of 50, and no children
// gives 0 by 0. Left and top edges play no part.
void Group::resizeForChildren() {
  double w = 0, h = 0;
  for (const auto& c : children_) {
    w = std::max(w, c->getRight());
    h = std::max(h, c->getBottom());
  }
  width_ = w;
  height_ = h;
}

std::shared_ptr<DisplayObject> Group::getChildAt(std::size_t i) const {
  // The index is unsigned, so 0 has to be refused before i - 1 wraps round.
  if (i < 1 || i > children_.size()) return nullptr;
  return children_[i - 1];
}

std::shared_ptr<DisplayObject> Group::getChildByName(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->getName() == name) return c;
    // The nested search runs before the next sibling is looked at, so a match deep in an earlier
    // group wins over a later direct child.
    if (auto g = std::dynamic_pointer_cast<Group>(c))
      if (auto found = g->getChildByName(name)) return found;
  }
  return nullptr;
}

bool Group::addChild(const std::shared_ptr<DisplayObject>& child) {
  if (!child || std::find(children_.begin(), children_.end(), child) != children_.end()) return false;
  // The walk starts at this group itself, which also refuses adding a group to itself.
  for (std::shared_ptr<engine::Prop> up = shared_from_this(); up; up = up->getParent())
    if (up.get() == child.get()) return false;
  children_.push_back(child);
  child->setParent(shared_from_this());
  // Without a layer here the child keeps whatever layer it already has.
  if (auto layer = getLayer()) child->setLayer(layer);
  return true;
}

void Group::addChildren(const Children& list) {
  for (const auto& c : list) addChild(c);
}

void Group::removeChild(const std::shared_ptr<DisplayObject>& child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // The argument may refer to an element of children_, which erase overwrites or destroys; this
  // copy keeps the child valid for the calls below.
  std::shared_ptr<DisplayObject> keepAlive = child;
  children_.erase(it);
  keepAlive->setParent(nullptr);
  if (getLayer()) keepAlive->setLayer(nullptr);
}

void Group::removeChildAt(std::size_t i) {
  if (auto c = getChildAt(i)) removeChild(c);
}

void Group::removeChildren() {
  // removeChild erases from children_, which would invalidate iterators of a loop over the list
  // itself.
  const Children copy = children_;
  for (const auto& c : copy) removeChild(c);
}

void Group::setChildren(const Children& list) {
  removeChildren();
  addChildren(list);
}

void Group::setLayer(const std::shared_ptr<Layer>& layer) {
  groupLayer_ = layer;
  const Children copy = children_;
  for (const auto& c : copy) c->setLayer(layer);
}

void Group::setVisible(bool visible) {
  engine::Prop::setVisible(visible);
  const Children copy = children_;
  // Children hidden on their own are shown again when the group is shown. A child added later is
  // not given the flag, since addChild passes on only the layer.
  for (const auto& c : copy) c->setVisible(visible);
}

void Group::setPriority(int priority) {
  engine::Prop::setPriority(priority);
  const Children copy = children_;
  for (const auto& c : copy) c->setPriority(priority);
}

void Group::dispose() {
  // Leaving the parent can drop the last outside reference, so the group holds itself until the
  // end.
  auto keepAlive = self();
  DisplayObject::dispose();
  setLayer(nullptr);
  const Children copy = children_;
  for (const auto& c : copy) c->dispose();
  children_.clear();
}

bool Group::hitTestScreen(double screenX, double screenY, double screenZ) const {
  auto layer = getLayer();
  // The check comes first, so even an empty group needs a live layer; hitTestWorld has no such
  // condition.
  require(layer != nullptr, "layer is nil!");
  for (const auto& c : children_) {
    if (c->hitTestScreen(screenX, screenY, screenZ)) return true;
  }
  return false;
}

bool Group::hitTestWorld(double worldX, double worldY, double worldZ) const {
  for (const auto& c : children_)
    if (c->hitTestWorld(worldX, worldY, worldZ)) return true;
  return false;
}

namespace {
const SetterTable<Group>& groupSetters() {
  static const SetterTable<Group> table = [] {
    SetterTable<Group> t;
    t.add("setChildren", [](Group& o, std::span<const Value> a) {
      Group::Children list;
      // Values that hold no display object are skipped, and an empty list just removes the present
      // children.
      for (const auto& v : argAt(a, 0).asList())
        if (auto c = v.asObject<DisplayObject>()) list.push_back(c);
      o.setChildren(list);
    });
    return t;
  }();
  return table;
}
}  // namespace

bool Group::callSetter(const std::string& name, std::span<const Value> args) {
  return groupSetters().call(*this, name, args) || DisplayObject::callSetter(name, args);
}

}  // namespace cv
