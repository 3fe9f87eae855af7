/*
 * Keeps one current root and steps it under a rising pass number.
 */
#include "engine/action/ActionTree.h"

namespace engine {

ActionTree::ActionTree() : root_(Action::create()) {}

std::shared_ptr<Action> ActionTree::swapRoot(std::shared_ptr<Action> newRoot) {
  auto old = root_;
  root_ = newRoot ? std::move(newRoot) : Action::create();
  return old;
}

std::shared_ptr<Action> ActionTree::restore(std::shared_ptr<Action> root) {
  auto replaced = root_;
  root_ = root ? std::move(root) : Action::create();
  return replaced;
}

const std::shared_ptr<Action>& ActionTree::liveRoot() const {
  if (root_->isDone()) root_ = Action::create();
  return root_;
}

void ActionTree::step(double dt) {
  // Raised before use, so the first pass is 1: an action's lastPass_ starts at 0 and would make it
  // skip pass 0.
  ++pass_;
  auto root = liveRoot();  // a swap during the step takes effect on the next one
  root->update(dt, pass_);
}

}  // namespace engine
