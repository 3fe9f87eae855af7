/*
 * Draws a number on each call, even during a step, when moveMap refuses to start another; a draw
 * of 3 picks kByDraw[2], a step right.
 */
#include "cv/rpg/move/RPGRandomMove.h"

#include "cv/rpg/RPGSprite.h"
#include "engine/core/Random.h"

namespace cv {

void RPGRandomMove::onStep() {
  static constexpr RPGSprite::Direction kByDraw[] = {RPGSprite::Direction::Left, RPGSprite::Direction::Up,
                                                     RPGSprite::Direction::Right, RPGSprite::Direction::Down};
  std::int64_t draw = random_->integer(1, 200);
  if (draw <= 4) (void)getTarget().moveMap(kByDraw[draw - 1]);
}

}  // namespace cv
