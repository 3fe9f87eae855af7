#pragma once
// The accessors of a play-field object's own sprite (a tree, a snowman, the cannon's deck),
// passed straight to it. Once the sprite is gone the getters answer neutral values and the
// setters do nothing.
#include <memory>

#include "cv/display/Sprite.h"
#include "engine/core/Types.h"

namespace game {

// Derived answers its sprite from accessedSprite().
template <typename Derived>
class SpriteAccessors {
public:
  double getRot() const { return has() ? s()->getRot() : 0.0; }
  void setRot(double degrees) {
    if (has()) s()->setRot(degrees);
  }
  engine::Vec2 getLoc() const { return has() ? s()->getLoc() : engine::Vec2{}; }
  void setLoc(double x, double y) {
    if (has()) s()->setLoc(x, y);
  }
  int getPriority() const { return has() ? s()->getPriority() : 0; }
  void setPriority(int priority) {
    if (has()) s()->setPriority(priority);
  }
  engine::Color getColor() const { return has() ? s()->getColor() : engine::Color{}; }
  void setColor(float r, float g, float b, float a) {
    if (has()) s()->setColor(r, g, b, a);
  }

private:
  const std::shared_ptr<cv::Sprite>& s() const { return static_cast<const Derived&>(*this).accessedSprite(); }
  bool has() const { return s() != nullptr; }
};

}  // namespace game
