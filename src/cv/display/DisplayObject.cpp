/*
 * Implements what display objects share: their place under a parent and on a layer, hit tests,
 * edge and colour arithmetic, and setters called by name. Parent changes run through setParent,
 * which keeps the group's child list and the engine's parent link in step, and setLayer does the
 * like for the engine layer's props. The named setters unpack their arguments, fill in defaults
 * and call the ordinary methods, so both routes have the same effects. Joining a parent or a layer
 * needs a shared pointer to the object, so it must already be owned by one.
 */
#include "cv/display/DisplayObject.h"

#include <cmath>

#include "cv/core/Assert.h"
#include "cv/core/Framework.h"
#include "cv/display/Group.h"
#include "cv/display/Layer.h"
#include "cv/display/PropUtil.h"
#include "cv/display/Resizable.h"
#include "engine/gfx/Layer.h"

namespace cv {

// The texture goes first because it may size a resizable object; a size given beside it is then
// applied afterwards and holds.
const std::vector<std::string>& DisplayObject::PRIORITY_PROPERTIES() {
  static const std::vector<std::string> keys{"texture"};
  return keys;
}

// The framework is kept as a plain pointer and not owned, so it must outlive the object.
DisplayObject::DisplayObject(Framework& framework) : EventDispatcher(&framework.eventCache), framework_(&framework) {}

DisplayObject::~DisplayObject() = default;

std::shared_ptr<DisplayObject> DisplayObject::create(Framework& framework) {
  auto obj = std::make_shared<DisplayObject>(framework);
  obj->init();
  return obj;
}

// The old group lets go first, then the engine link is set, and only then does the new group add
// the child. By that time getParent already answers the new parent, so a nested call with the same
// parent returns at the first check instead of recursing.
void DisplayObject::setParent(const std::shared_ptr<engine::Prop>& parent) {
  std::shared_ptr<engine::Prop> old = getParent();
  if (old == parent) return;
  auto keepAlive = self();  // leaving a group may drop the group's reference
  if (auto oldGroup = std::dynamic_pointer_cast<Group>(old)) oldGroup->removeChild(keepAlive);
  if (getParent() == parent) return;  // removeChild already cleared it and parent is none
  engine::Prop::setParent(parent);
  if (auto newGroup = std::dynamic_pointer_cast<Group>(parent)) newGroup->addChild(keepAlive);
}

std::shared_ptr<DisplayObject> DisplayObject::getParentObject() const {
  return std::dynamic_pointer_cast<DisplayObject>(getParent());
}

// A layer that has died locks to null and counts as no layer, so there is nothing to remove from
// it. The object leaves the old layer before layer_ changes, and layer_ already names the new one
// when insertProp runs.
void DisplayObject::setLayer(const std::shared_ptr<Layer>& layer) {
  std::shared_ptr<Layer> old = layer_.lock();
  if (old == layer && (layer || layer_.expired())) return;
  if (old) old->engineLayer()->removeProp(*this);
  layer_ = layer;
  if (layer) layer->engineLayer()->insertProp(shared_from_this());
}

// Climbs the parents recursively: an object in a group that has no parent answers 2. A plain
// engine node as parent ends the climb, as no parent does.
int DisplayObject::getNestLevel() const {
  auto parent = getParentObject();
  return parent ? parent->getNestLevel() + 1 : 1;
}

// Only a group is left here; a parent of another kind stays set. The local pointer keeps the
// object alive through setLayer even if the group held the last reference.
void DisplayObject::dispose() {
  auto keepAlive = self();
  if (auto group = std::dynamic_pointer_cast<Group>(getParent())) group->removeChild(keepAlive);
  setLayer(nullptr);
}

bool DisplayObject::hitTestObject(const engine::Prop& other) const {
  // The edges come out around the prop's local location, so they are moved by the distance to its
  // world location. With local x 10 and world x 110 the shift is 100, and a left edge at 5 is
  // tested at 105. The parents' rotation and scale do not turn or stretch the box.
  const engine::Vec2 shift = other.getWorldLoc() - other.getLoc();
  const double l = PropUtil::getLeft(other) + shift.x, r = PropUtil::getRight(other) + shift.x;
  const double t = PropUtil::getTop(other) + shift.y, b = PropUtil::getBottom(other) + shift.y;
  for (engine::Vec2 corner : {engine::Vec2{l, t}, engine::Vec2{r, t}, engine::Vec2{r, b}, engine::Vec2{l, b}})
    if (inside(corner)) return true;
  return false;
}

bool DisplayObject::hitTestScreen(double screenX, double screenY, double) const {
  // Asked through the virtual getLayer, so a subclass that finds its layer in another way is
  // respected.
  auto layer = getLayer();
  require(layer != nullptr, "layer is nil!");
  return inside(layer->engineLayer()->windowToWorld({screenX, screenY}));
}

bool DisplayObject::hitTestWorld(double worldX, double worldY, double) const { return inside({worldX, worldY}); }

// Relative, unlike setScl: an x scale of 2 with factor 1.5 becomes 3, and a second call multiplies
// again. The z scale is passed back unchanged.
void DisplayObject::setScale(double x, double y) {
  engine::Vec2 s = getScl();
  setScl(s.x * x, s.y * y, getSclZ());
}

// Negates instead of setting -1, so the size of the scale is kept and a second flip restores it.
void DisplayObject::flipHorizontal() {
  engine::Vec2 s = getScl();
  setScl(-s.x, s.y, getSclZ());
}

void DisplayObject::flipVertical() {
  engine::Vec2 s = getScl();
  setScl(s.x, -s.y, getSclZ());
}

// Bounds may be missing, which counts as width 0, or run backwards, which the absolute value evens
// out.
double DisplayObject::getWidth() const {
  auto b = getBounds();
  return b ? std::abs(b->width()) : 0.0;
}

double DisplayObject::getHeight() const {
  auto b = getBounds();
  return b ? std::abs(b->height()) : 0.0;
}

// The edges build on the virtual getWidth and getHeight, so an overridden size moves them too. At
// x 100 with width 40, left is 80 and right is 120.
double DisplayObject::getLeft() const { return getLoc().x - getWidth() / 2; }
double DisplayObject::getTop() const { return getLoc().y - getHeight() / 2; }
double DisplayObject::getRight() const { return getLeft() + getWidth(); }
double DisplayObject::getBottom() const { return getTop() + getHeight(); }
void DisplayObject::setLeft(double v) { PropUtil::setLeft(*this, v); }
void DisplayObject::setTop(double v) { PropUtil::setTop(*this, v); }
void DisplayObject::setRight(double v) { PropUtil::setRight(*this, v); }
void DisplayObject::setBottom(double v) { PropUtil::setBottom(*this, v); }

// Reads the whole colour and writes it back with one component changed, so the other three
// survive. The value is a fraction, not 0..255 as in setRGB.
void DisplayObject::setRed(double v) {
  auto c = getColor();
  c.r = static_cast<float>(v);
  setColor(c);
}
void DisplayObject::setGreen(double v) {
  auto c = getColor();
  c.g = static_cast<float>(v);
  setColor(c);
}
void DisplayObject::setBlue(double v) {
  auto c = getColor();
  c.b = static_cast<float>(v);
  setColor(c);
}
void DisplayObject::setAlpha(double v) {
  auto c = getColor();
  c.a = static_cast<float>(v);
  setColor(c);
}
void DisplayObject::setRGB(double r, double g, double b) { PropUtil::setRGB(*this, r, g, b); }
void DisplayObject::setRGBA(double r, double g, double b, std::optional<double> a) {
  PropUtil::setRGBA(*this, r, g, b, a);
}

namespace {
// An argument that yields no number takes the default, 0 unless the setter names another.
double num(std::span<const Value> a, std::size_t i, double def = 0) { return optNumber(a, i).value_or(def); }

// Built once, on the first call, and shared by all objects; the entries therefore get their object
// as a parameter and capture nothing.
const SetterTable<DisplayObject>& displayObjectSetters() {
  static const SetterTable<DisplayObject> table = [] {
    SetterTable<DisplayObject> t;
    t.add("setName", [](DisplayObject& o, std::span<const Value> a) { o.setName(argAt(a, 0).asString()); });
    t.add("setParent", [](DisplayObject& o, std::span<const Value> a) {
      const Value& v = argAt(a, 0);
      std::shared_ptr<engine::Prop> p = v.asObject<DisplayObject>();
      // A value that is neither kind of object leaves p null, which takes the object off its
      // parent.
      if (!p) p = v.asObject<engine::Prop>();
      o.setParent(p);
    });
    t.add("setLayer", [](DisplayObject& o, std::span<const Value> a) { o.setLayer(argAt(a, 0).asObject<Layer>()); });
    t.add("setTouchEnabled",
          [](DisplayObject& o, std::span<const Value> a) { o.setTouchEnabled(argAt(a, 0).asBool()); });
    t.add("setPos", [](DisplayObject& o, std::span<const Value> a) { o.setPos(num(a, 0), num(a, 1)); });
    t.add("setCenterPos", [](DisplayObject& o, std::span<const Value> a) { o.setCenterPos(num(a, 0), num(a, 1)); });
    // A missing z keeps the present depth, while a missing x or y becomes 0.
    t.add("setLoc",
          [](DisplayObject& o, std::span<const Value> a) { o.setLoc(num(a, 0), num(a, 1), num(a, 2, o.getLocZ())); });
    // Takes a single angle, since props turn about z only.
    t.add("setRot", [](DisplayObject& o, std::span<const Value> a) { o.setRot(num(a, 0)); });
    // One number scales both axes: with only 2 given, y falls back to x and the scale is (2, 2).
    // With none it is (1, 1).
    t.add("setScl",
          [](DisplayObject& o, std::span<const Value> a) { o.setScl(num(a, 0, 1), num(a, 1, num(a, 0, 1))); });
    t.add("setPiv", [](DisplayObject& o, std::span<const Value> a) { o.setPiv(num(a, 0), num(a, 1)); });
    t.add("setLeft", [](DisplayObject& o, std::span<const Value> a) { o.setLeft(num(a, 0)); });
    t.add("setTop", [](DisplayObject& o, std::span<const Value> a) { o.setTop(num(a, 0)); });
    t.add("setRight", [](DisplayObject& o, std::span<const Value> a) { o.setRight(num(a, 0)); });
    t.add("setBottom", [](DisplayObject& o, std::span<const Value> a) { o.setBottom(num(a, 0)); });
    t.add("setPosZ", [](DisplayObject& o, std::span<const Value> a) { o.setPosZ(num(a, 0)); });
    // Missing components are 1, so no arguments at all give opaque white; the single-component
    // setters below fall back to 0 instead.
    t.add("setColor", [](DisplayObject& o, std::span<const Value> a) {
      o.setColor(static_cast<float>(num(a, 0, 1)), static_cast<float>(num(a, 1, 1)), static_cast<float>(num(a, 2, 1)),
                 static_cast<float>(num(a, 3, 1)));
    });
    t.add("setRed", [](DisplayObject& o, std::span<const Value> a) { o.setRed(num(a, 0)); });
    t.add("setGreen", [](DisplayObject& o, std::span<const Value> a) { o.setGreen(num(a, 0)); });
    t.add("setBlue", [](DisplayObject& o, std::span<const Value> a) { o.setBlue(num(a, 0)); });
    t.add("setAlpha", [](DisplayObject& o, std::span<const Value> a) { o.setAlpha(num(a, 0)); });
    t.add("setRGB", [](DisplayObject& o, std::span<const Value> a) { o.setRGB(num(a, 0), num(a, 1), num(a, 2)); });
    // Alpha is passed on as an optional, because a default number here would overwrite the alpha
    // the object has.
    t.add("setRGBA", [](DisplayObject& o, std::span<const Value> a) {
      o.setRGBA(num(a, 0), num(a, 1), num(a, 2), optNumber(a, 3));
    });
    t.add("setScale",
          [](DisplayObject& o, std::span<const Value> a) { o.setScale(num(a, 0, 1), num(a, 1, num(a, 0, 1))); });
    t.add("setVisible", [](DisplayObject& o, std::span<const Value> a) { o.setVisible(argAt(a, 0).asBool()); });
    t.add("setPriority",
          [](DisplayObject& o, std::span<const Value> a) { o.setPriority(static_cast<int>(num(a, 0))); });
    return t;
  }();
  return table;
}
}  // namespace

// Size names are looked up first, and only for a resizable object; a name not found there goes on
// to the common table, whose answer is returned.
bool DisplayObject::callSetter(const std::string& name, std::span<const Value> args) {
  if (dynamic_cast<Resizable*>(this) != nullptr) {
    // Only a resizable object has a size to set.
    static const SetterTable<DisplayObject> sizeSetters = [] {
      SetterTable<DisplayObject> t;
      // The reference cast cannot fail, as this table is reached only after the pointer cast above
      // has succeeded.
      const auto resizable = [](DisplayObject& o) -> Resizable& { return dynamic_cast<Resizable&>(o); };
      t.add("setSize", [resizable](DisplayObject& o, std::span<const Value> a) {
        resizable(o).setSize(optNumber(a, 0), optNumber(a, 1));
      });
      // Passes the current height along so that only the width changes; setHeight mirrors this.
      t.add("setWidth", [resizable](DisplayObject& o, std::span<const Value> a) {
        resizable(o).setSize(optNumber(a, 0), o.getHeight());
      });
      t.add("setHeight", [resizable](DisplayObject& o, std::span<const Value> a) {
        resizable(o).setSize(o.getWidth(), optNumber(a, 0));
      });
      return t;
    }();
    if (sizeSetters.call(*this, name, args)) return true;
  }
  return displayObjectSetters().call(*this, name, args);
}

}  // namespace cv
