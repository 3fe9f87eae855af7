#pragma once
// The base of every visible thing: an engine prop that is also an event dispatcher and carries
// the framework's geometry, layer and parent operations. Objects are made in two phases
// (construction, then init), so that a base's init reaches the setters a subclass overrides; use
// T::create.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cv/event/EventDispatcher.h"
#include "cv/lang/SetterTable.h"
#include "engine/gfx/Prop.h"

namespace cv {

class Framework;
class Layer;
class Group;

namespace detail {
template <class U, class Def>
Def initDefOf(void (U::*)(const Def&));
}  // namespace detail
// The definition the init of class T takes.
template <class T>
using InitDef = decltype(detail::initDefOf(&T::init));

class DisplayObject : public engine::Prop, public EventDispatcher {
public:
  // The parameter keys applied before every other key.
  static const std::vector<std::string>& PRIORITY_PROPERTIES();

  // A bare display object; prefer create.
  explicit DisplayObject(Framework& framework);
  ~DisplayObject() override;

  // A plain display object.
  static std::shared_ptr<DisplayObject> create(Framework& framework);

  // Builds an object of class T and runs its init with the definition (the two-phase
  // construction); a definition given as {} is the default of the one T's init takes.
  template <class T>
  static std::shared_ptr<T> make(Framework& framework) {
    auto obj = std::make_shared<T>(framework);
    obj->init();
    return obj;
  }
  template <class T, class Def = InitDef<T>>
  static std::shared_ptr<T> make(Framework& framework, const Def& def) {
    auto obj = std::make_shared<T>(framework);
    obj->init(def);
    return obj;
  }

  // Sets the object up. Subclasses call their base's init first.
  void init() { touchEnabled_ = true; }

  // The framework the object belongs to.
  Framework& framework() const { return *framework_; }
  // This object as a shared pointer.
  std::shared_ptr<DisplayObject> self() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

  // An optional name, for getChildByName and callers.
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // Sets the parent the object follows; leaving a group removes it from the group, joining a
  // group adds it (the same step as the group's addChild). Nothing when unchanged.
  void setParent(const std::shared_ptr<engine::Prop>& parent) override;
  // The parent as a display object (none when it has none or it is a plain engine node).
  std::shared_ptr<DisplayObject> getParentObject() const;

  // The keys a parameter table applies before every other key: PRIORITY_PROPERTIES unless a
  // class names others.
  virtual const std::vector<std::string>& priorityProperties() const { return PRIORITY_PROPERTIES(); }

  // Takes the object off its old layer and inserts it into the new one (none: off every layer).
  virtual void setLayer(const std::shared_ptr<Layer>& layer);
  // The layer the object is on, or none.
  virtual std::shared_ptr<Layer> getLayer() const { return layer_.lock(); }

  // 1 without a display-object parent, else the parent's level plus 1.
  int getNestLevel() const;

  // The flag touch routing reads while climbing from the touched object to its parents.
  virtual void setTouchEnabled(bool value) { touchEnabled_ = value; }
  bool isTouchEnabled() const { return touchEnabled_; }

  // Takes the object out of its parent group and off its layer. Listeners stay; the object may
  // be added again. Idempotent.
  virtual void dispose();

  // True when a corner of the other prop's box (in world coordinates) lies inside this object.
  bool hitTestObject(const engine::Prop& other) const;
  // The window point, through the object's layer, inside the object; the object must be on a layer.
  virtual bool hitTestScreen(double screenX, double screenY, double screenZ = 0) const;
  // The world point inside the object.
  virtual bool hitTestWorld(double worldX, double worldY, double worldZ = 0) const;

  // Multiplies the current scale by the factors.
  void setScale(double x, double y);
  // Negate the x or y scale.
  void flipHorizontal();
  void flipVertical();

  // Sizes of the object's own bounds (before scale and rotation).
  virtual double getWidth() const;
  virtual double getHeight() const;
  engine::Vec2 getSize() const { return {getWidth(), getHeight()}; }
  // The location, which is the centre.
  void setPos(double x, double y) { setLoc(x, y); }
  engine::Vec2 getPos() const { return getLoc(); }
  // The location with its depth.
  struct CenterPos {
    double x = 0, y = 0, z = 0;
    bool operator==(const CenterPos&) const = default;
  };
  // The same as setPos, said of the centre; the depth is kept.
  void setCenterPos(double x, double y) { setLoc(x, y); }
  CenterPos getCenterPos() const { return {getLoc().x, getLoc().y, getLocZ()}; }
  // True for groups (and so scenes and components); other code tells groups apart by it.
  virtual bool isGroup() const { return false; }
  // Edges of the own bounds around the location.
  virtual double getLeft() const;
  virtual double getTop() const;
  virtual double getRight() const;
  virtual double getBottom() const;
  void setLeft(double v);
  void setTop(double v);
  void setRight(double v);
  void setBottom(double v);
  void setPosZ(double z) { setLocZ(z); }
  double getPosZ() const { return getLocZ(); }
  // Colour components 0..1.
  double getRed() const { return getColor().r; }
  double getGreen() const { return getColor().g; }
  double getBlue() const { return getColor().b; }
  double getAlpha() const { return getColor().a; }
  void setRed(double v);
  void setGreen(double v);
  void setBlue(double v);
  void setAlpha(double v);
  // Colour from components 0..255; alpha kept (setRGB) or a fraction (setRGBA, kept when missing).
  void setRGB(double r, double g, double b);
  void setRGBA(double r, double g, double b, std::optional<double> a = {});
  bool getVisible() const { return isVisible(); }

  // Drops a pressed state; buttons override it. The layer's button registry calls it when the
  // layer's last touch ends.
  virtual void cancelPress() {}

  bool callSetter(const std::string& name, std::span<const Value> args) override;

protected:
  std::weak_ptr<Layer> layer_;

private:
  Framework* framework_;
  std::string name_;
  bool touchEnabled_ = true;
};

}  // namespace cv
