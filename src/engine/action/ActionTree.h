#pragma once
// The action tree: one current root, stepped once per simulation step. The game's pause swaps in
// a fresh root, so everything under the old one stands still until it is restored.
#include <cstdint>
#include <memory>

#include "engine/action/Action.h"

namespace engine {

// Owns the current root and steps it.
class ActionTree {
public:
  // A tree with a fresh empty root.
  ActionTree();

  // The current root (never a stopped one).
  std::shared_ptr<Action> root() const { return liveRoot(); }
  // Installs newRoot (a fresh empty root when none is given) and answers the root it replaced.
  std::shared_ptr<Action> swapRoot(std::shared_ptr<Action> newRoot = nullptr);
  // Installs root again (after a swap) and answers the root it replaced. Once the caller lets go of
  // the answer, that root is dropped with everything under it (no callback runs); until then its
  // actions can still be moved under the restored root.
  std::shared_ptr<Action> restore(std::shared_ptr<Action> root);

  // Advances the current root by dt seconds. A root swapped during the step takes over next step.
  void step(double dt);
  // The number of the pass being run or last run.
  std::uint64_t pass() const { return pass_; }

  // Attaches the action under the current root and answers a weak handle to it.
  template <class T>
  std::weak_ptr<T> start(const std::shared_ptr<T>& action) {
    if (action) action->attach(liveRoot());
    return action;
  }

private:
  // The current root; a root someone stopped (which could never run anything again) is
  // replaced by a fresh one first. A stopped root has no children left, so nothing is lost.
  const std::shared_ptr<Action>& liveRoot() const;

  mutable std::shared_ptr<Action> root_;
  std::uint64_t pass_ = 0;
};

}  // namespace engine
