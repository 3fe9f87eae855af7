#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

Action::~Action() = default;

std::shared_ptr<Action> Action::create() { return std::shared_ptr<Action>(new Action()); }

void Action::attach(const std::shared_ptr<Action>& parent) {
  if (!parent || parent.get() == this) return;
  // Refuse a parent that hangs under this action: the tree would become a cycle.
  for (auto up = parent->parent(); up; up = up->parent()) {
    if (up.get() == this) return;
  }
  auto self = shared_from_this();
  if (stopped_) {
    // A stopped action attached again starts over, unpaused.
    stopped_ = false;
    paused_ = false;
    finished_ = false;
    started_ = false;
    elapsed_ = 0.0;
    onRestart();
  }
  auto old = parent_.lock();
  if (old == parent) return;
  if (old) old->removeChild(this);
  parent_ = parent;
  parent->children_.push_back(self);
  // The topmost ancestor (the root, while the action hangs in the tree) has run in the pass that
  // is under way, or in the last finished one: either way this action first runs in the pass after.
  auto top = parent;
  while (auto up = top->parent()) top = std::move(up);
  attachPass_ = top->lastPass_;
}

void Action::detach() {
  if (auto old = parent_.lock()) old->removeChild(this);
  parent_.reset();
}

void Action::stop() {
  if (stopped_ || stopping_) return;
  stopping_ = true;
  auto self = weak_from_this().lock();  // keeps this alive while callbacks run
  stopped_ = true;
  paused_ = false;  // a stopped action is no longer paused: it ends, and a restart runs it
  auto kids = std::move(children_);
  children_.clear();
  for (auto& child : kids) {
    child->parent_.reset();
    child->stop();
  }
  detach();
  onStopped();
  Callback callback = onStop_;  // a copy: the callback may replace or clear its own slot
  stopping_ = false;
  if (callback) callback();
}

bool Action::isActive() const { return isAttached() && !stopped_ && !paused_; }

bool Action::hasChild(const Action& child) const {
  return std::any_of(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
}

void Action::update(double dt, std::uint64_t pass) {
  if (stopped_ || paused_ || lastPass_ == pass) return;
  lastPass_ = pass;
  auto self = weak_from_this().lock();
  const double t = dt * throttle_;
  if (!started_) {
    started_ = true;
    onStart();
  }
  if (!stopped_) {
    onUpdate(t);
    elapsed_ += t;
  }
  if (stopped_ || children_.empty()) return;
  // Iterate over a copy: children may attach, detach or stop actions while they run.
  const auto snapshot = children_;
  for (const auto& child : snapshot) {
    if (stopped_ || paused_) break;
    if (child->parent_.lock().get() != this || child->attachPass_ == pass) continue;
    child->update(t, pass);
    if (!child->stopped_ && !child->paused_ && child->lastPass_ == pass && !child->isBusy()) child->stop();
  }
}

void Action::removeChild(const Action* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it != children_.end()) children_.erase(it);
}

void stopAction(const std::weak_ptr<Action>& handle) {
  if (auto action = handle.lock()) action->stop();
}

bool isActionRunning(const std::weak_ptr<Action>& handle) {
  auto action = handle.lock();
  return action && !action->isDone();
}

}  // namespace engine
