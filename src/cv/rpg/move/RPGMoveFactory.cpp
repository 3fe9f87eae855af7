/*
 * Looks up makers by name in a map; the built-in random kind captures the generator by reference,
 * so the logics it makes share one sequence of draws.
 */
#include "cv/rpg/move/RPGMoveFactory.h"

#include "cv/rpg/RPGSprite.h"
#include "cv/rpg/move/RPGRandomMove.h"

namespace cv {

RPGMoveFactory::RPGMoveFactory(engine::Random& random) {
  registerMove(RPGSprite::MOVE_RANDOM,
               [&random](RPGSprite* target) { return std::make_unique<RPGRandomMove>(target, random); });
}

std::unique_ptr<RPGMove> RPGMoveFactory::createMove(const std::string& name, RPGSprite* target) const {
  auto it = moveClasses_.find(name);
  return it == moveClasses_.end() ? nullptr : it->second(target);
}

}  // namespace cv
