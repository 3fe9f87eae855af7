#pragma once
// Keeps sprites on their physics bodies: after each physics step every registered sprite takes
// its body's position (never its rotation). Sprites and bodies are held weakly, so a removed
// gift simply drops out.
#include <memory>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/ActionTree.h"
#include "engine/gfx/Prop.h"
#include "engine/physics/Body.h"

namespace game {

class BodyFollowers {
public:
  // Starts following under the tree's current root (after the physics world has started, so the
  // sprites move in the same frame as their bodies).
  void start(engine::ActionTree& tree);
  void stop();
  // The sprite follows the body from now on; it is placed there at once.
  void follow(const std::shared_ptr<engine::Prop>& sprite, engine::Body body);
  // Moves every sprite to its body and forgets dead pairs.
  void update();
  // How many pairs are followed.
  std::size_t size() const { return pairs_.size(); }

private:
  struct Pair {
    std::weak_ptr<engine::Prop> sprite;
    engine::Body body;
  };
  std::vector<Pair> pairs_;
  std::weak_ptr<engine::Action> action_;
};

}  // namespace game
