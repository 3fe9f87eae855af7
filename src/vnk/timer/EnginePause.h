#pragma once
// The engine-wide pause: swapping the action tree's root freezes every timer, animation,
// coroutine, physics step and particle update started before it, while input goes on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/action/ActionTree.h"
#include "engine/action/Coroutine.h"
#include "engine/core/Log.h"

namespace vnk {

class EnginePause {
public:
  // Told the restored root after every resume (the banner queue moves its slide under it).
  using ResumeListener = std::function<void(const std::shared_ptr<engine::Action>& restoredRoot)>;
  // Answers whether the game-flow control already counts the engine as paused.
  using PausedFlag = std::function<bool()>;

  EnginePause(engine::ActionTree& tree, const engine::Log& log) : tree_(tree), log_(log) {}

  // Sets the game-flow control's flag; while it answers true, pauseEngine does nothing.
  void setPausedFlag(PausedFlag flag) { pausedFlag_ = std::move(flag); }
  // Sets the one listener resumeEngine tells about the restored root, in place of all others.
  void setResumeListener(ResumeListener listener) {
    resumeListeners_.clear();
    addResumeListener(std::move(listener));
  }
  // Adds a listener beside the others (the scene manager and the banner queue each move what
  // they started during the pause); resumeEngine tells them in the order added.
  void addResumeListener(ResumeListener listener) {
    if (listener) resumeListeners_.push_back(std::move(listener));
  }

  // Remembers the current root and installs a new, empty one. Ignored while the game-flow flag
  // says paused, and while this pause is already in force (the remembered root stays the game's).
  void pauseEngine();
  // Installs the remembered root again, dropping the temporary one with all it holds, then tells
  // the resume listeners. Without an earlier pause it does nothing but warn.
  void resumeEngine();
  // Runs func once in a new engine coroutine under the root current now (the temporary one
  // during a pause); it first runs on the next step.
  std::weak_ptr<engine::Coroutine> newThreadWhenPauseEngine(std::function<void()> func);
  // The same for a coroutine body that may wait across steps.
  std::weak_ptr<engine::Coroutine> newThreadWhenPauseEngine(engine::CoScript script);

  // Whether a pause is in force.
  bool isPaused() const { return remembered_ != nullptr; }
  // The root that was current when the engine was paused; none when not paused.
  const std::shared_ptr<engine::Action>& rememberedRoot() const { return remembered_; }

private:
  engine::ActionTree& tree_;
  const engine::Log& log_;
  PausedFlag pausedFlag_;
  std::vector<ResumeListener> resumeListeners_;
  std::shared_ptr<engine::Action> remembered_;
};

}  // namespace vnk
