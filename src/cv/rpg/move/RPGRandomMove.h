#pragma once
// Wanders: each frame draws a number from 1 to 200 from the framework's seeded generator; 1 to 4
// step left, up, right or down, anything else waits (so a step starts about every 50 frames).
#include "cv/rpg/move/RPGMove.h"

namespace engine {
class Random;
}

namespace cv {

class RPGRandomMove : public RPGMove {
public:
  RPGRandomMove(RPGSprite* target, engine::Random& random) : RPGMove(target), random_(&random) {}
  void onStep() override;

private:
  engine::Random* random_;
};

}  // namespace cv
