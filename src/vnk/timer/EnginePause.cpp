#include "vnk/timer/EnginePause.h"

namespace vnk {

void EnginePause::pauseEngine() {
  if (pausedFlag_ && pausedFlag_()) return;
  if (remembered_) {
    // A second swap would remember the temporary root and lose the game's for good.
    log_.warn("VNK", "pauseEngine(): the engine is already paused");
    return;
  }
  remembered_ = tree_.swapRoot();
}

void EnginePause::resumeEngine() {
  if (!remembered_) {
    log_.warn("VNK", "resumeEngine(): the engine is not paused");
    return;
  }
  std::shared_ptr<engine::Action> root = std::move(remembered_);
  remembered_.reset();
  // The temporary root stays alive until the listener has run, so that what was started during
  // the pause (the banner queue's slide and timer) can still be moved under the restored root.
  const std::shared_ptr<engine::Action> temporary = tree_.restore(root);
  // A copy, so a listener may add another without disturbing this walk.
  const std::vector<ResumeListener> listeners = resumeListeners_;
  for (const ResumeListener& listener : listeners) listener(root);
}

std::weak_ptr<engine::Coroutine> EnginePause::newThreadWhenPauseEngine(std::function<void()> func) {
  auto co = engine::Coroutine::create([fn = std::move(func)] {
    if (fn) fn();
    return true;
  });
  return tree_.start(co);
}

std::weak_ptr<engine::Coroutine> EnginePause::newThreadWhenPauseEngine(engine::CoScript script) {
  return tree_.start(engine::Coroutine::create(std::move(script)));
}

}  // namespace vnk
