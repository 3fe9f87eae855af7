#pragma once
// A move logic: decides, once per frame, whether its character takes a step.
#include "cv/core/Assert.h"

namespace cv {

class RPGSprite;

class RPGMove {
public:
  // A logic moving the target (which must outlive it).
  explicit RPGMove(RPGSprite* target) : target_(target) { require(target != nullptr, "RPGMove needs a target"); }
  virtual ~RPGMove() = default;

  // Called once per frame before the character advances; does nothing here.
  virtual void onStep() {}
  RPGSprite& getTarget() const { return *target_; }

private:
  RPGSprite* target_;
};

}  // namespace cv
