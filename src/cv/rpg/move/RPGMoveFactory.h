#pragma once
// Makes move logics by their type name from a fixed table of registered kinds; a name that is
// not registered (such as "noneMove") makes none.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "cv/rpg/move/RPGMove.h"

namespace engine {
class Random;
}

namespace cv {

class RPGMoveFactory {
public:
  using Maker = std::function<std::unique_ptr<RPGMove>(RPGSprite* target)>;

  // A factory knowing "randomMove", drawing from the generator (which must outlive it).
  explicit RPGMoveFactory(engine::Random& random);

  // Registers a kind under a name (replacing one of that name).
  void registerMove(const std::string& name, Maker maker) { moveClasses_[name] = std::move(maker); }
  // A new logic of the named kind for the target, or none.
  std::unique_ptr<RPGMove> createMove(const std::string& name, RPGSprite* target) const;

private:
  std::map<std::string, Maker> moveClasses_;
};

}  // namespace cv
