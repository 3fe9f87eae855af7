#pragma once
// Numeric attributes that actions (tweens, step curves) can drive on any object.
namespace engine {

// Attribute ids shared by every animatable object. Objects may define more ids from Custom on.
enum Attr : int {
  AttrX = 0,
  AttrY,
  AttrZ,
  AttrRotation,  // degrees
  AttrScaleX,
  AttrScaleY,
  AttrScaleZ,
  AttrPivotX,
  AttrPivotY,
  AttrColorR,  // 0..1
  AttrColorG,
  AttrColorB,
  AttrColorA,
  AttrDeckIndex,  // 1-based deck entry of a prop (sprite sheets)
  AttrVolume,     // 0..1, sounds
  AttrCustom = 64
};

// Anything whose numeric attributes an action may read and write.
class AttributeTarget {
public:
  virtual ~AttributeTarget() = default;
  virtual double getAttr(int attr) const = 0;
  virtual void setAttr(int attr, double value) = 0;
};

}  // namespace engine
