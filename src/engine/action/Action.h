#pragma once
// The base of every timed thing: an action runs each simulation step while it hangs, directly or
// through its parents, under the action tree's current root.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A node of the action tree. Parents own their children by shared_ptr; a child keeps a weak link to
// its parent. Callers keep weak handles (std::weak_ptr) so a dropped action simply goes away.
//
// Rules:
// - an action attached during a step first runs on the next step;
// - stop() is idempotent: it detaches the action, stops its children and calls the stop callback once;
// - an action that finishes (its own work is done) is stopped by its parent, so the stop callback runs;
// - an action dropped because its root was discarded is destroyed without any callback.
class Action : public std::enable_shared_from_this<Action> {
public:
  // A callback run when the action stops.
  using Callback = std::function<void()>;

  virtual ~Action();
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // A plain action: it has no work of its own and runs until stopped (roots and containers).
  static std::shared_ptr<Action> create();

  // Attaches this action as the last child of parent, leaving any parent it had (its time is kept);
  // a stopped action attached again starts over from the beginning.
  void attach(const std::shared_ptr<Action>& parent);
  // Takes the action out of its parent without stopping it; it stands still until attached again.
  void detach();
  // Stops the action and its children; the stop callback runs once. Calling it again does nothing.
  void stop();

  // True while attached, not stopped and not paused.
  bool isActive() const;
  // True while the action hangs under a parent.
  bool isAttached() const { return !parent_.expired(); }
  // True once the action has been stopped or has finished (until it is started again).
  bool isDone() const { return stopped_; }
  // Pauses or unpauses the action; a paused action and its children stand still.
  void setPaused(bool paused) { paused_ = paused; }
  // True while paused.
  bool isPaused() const { return paused_; }

  // Sets the speed factor applied to the time this action and its children receive (1 is normal).
  void setThrottle(double factor) { throttle_ = factor; }
  // The speed factor.
  double throttle() const { return throttle_; }
  // Seconds of (throttled) time this action has run since it started.
  double elapsed() const { return elapsed_; }

  // Sets the callback run when the action stops (explicitly or because it finished).
  void setOnStop(Callback callback) { onStop_ = std::move(callback); }

  // The parent, or none.
  std::shared_ptr<Action> parent() const { return parent_.lock(); }
  // The children, in order.
  const std::vector<std::shared_ptr<Action>>& children() const { return children_; }
  // True when the given action is among this action's children.
  bool hasChild(const Action& child) const;

  // Runs one step of dt seconds: the action's own work, then its children. The pass number
  // identifies the step, so that actions attached during it wait for the next one. The action
  // tree calls this on its root; containers call it on their children.
  void update(double dt, std::uint64_t pass);

protected:
  Action() = default;

  // Called on the first step after the action (re)starts, before its first onUpdate.
  virtual void onStart() {}
  // The action's own work for one step of dt (already throttled) seconds.
  virtual void onUpdate(double /*dt*/) {}
  // True while the action still has work to do; when false after a step the parent stops it.
  // A plain action is busy until stopped.
  virtual bool isBusy() const { return true; }
  // Called when a stopped action is attached again, to reset its own progress.
  virtual void onRestart() {}
  // Called once when the action stops, before the stop callback.
  virtual void onStopped() {}

  // Marks the action finished; it is stopped at the end of the current step.
  void finish() { finished_ = true; }
  // True after finish() until the action restarts.
  bool isFinished() const { return finished_; }

private:
  void removeChild(const Action* child);

  std::weak_ptr<Action> parent_;
  std::vector<std::shared_ptr<Action>> children_;
  Callback onStop_;
  double throttle_ = 1.0;
  double elapsed_ = 0.0;
  std::uint64_t lastPass_ = 0;    // the last pass this action ran in
  std::uint64_t attachPass_ = 0;  // the parent's pass when this action was attached
  bool started_ = false;
  bool stopped_ = false;
  bool finished_ = false;
  bool paused_ = false;
  bool stopping_ = false;
};

// Stops the action behind a weak handle; a spent or missing handle is harmless.
void stopAction(const std::weak_ptr<Action>& handle);

// True while the action behind a weak handle exists and has not finished.
bool isActionRunning(const std::weak_ptr<Action>& handle);

}  // namespace engine
