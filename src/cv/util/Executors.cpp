/*
 * Wraps each function in a coroutine or a one-shot timer, starts it in the action tree and hands
 * back a weak handle, which does not keep the action alive.
 */
#include "cv/util/Executors.h"

#include "engine/action/ActionTree.h"
#include "engine/action/Coroutine.h"
#include "engine/action/Timer.h"

namespace cv {

std::weak_ptr<engine::Action> Executors::callLoop(std::function<bool()> func) {
  auto co = engine::Coroutine::create([func = std::move(func)]() { return func(); });
  actions_->start(co);
  return co;
}

std::weak_ptr<engine::Action> Executors::callLater(std::function<void()> func) {
  return callLaterFrame(0, std::move(func));
}

std::weak_ptr<engine::Action> Executors::callLaterFrame(int frame, std::function<void()> func) {
  auto co = engine::Coroutine::create([func = std::move(func), waited = 0, frame]() mutable {
    // With frame = 2 the first two runs only count and the third calls func; 0 or a negative frame
    // calls it on the first run.
    if (waited < frame) {
      ++waited;
      return false;
    }
    func();
    return true;
  });
  actions_->start(co);
  return co;
}

std::weak_ptr<engine::Action> Executors::callLaterTime(double time, std::function<void()> func) {
  auto timer = engine::Timer::create(time, engine::TimerMode::Once);
  timer->setOnEnd(std::move(func));
  actions_->start(timer);
  return timer;
}

}  // namespace cv
