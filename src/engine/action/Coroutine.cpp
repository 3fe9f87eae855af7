/*
 * Resumes a script or a step function as the work of an action. onUpdate asks waiting() before
 * resume(), and finish() only sets a flag: the parent then sees isBusy() turn false and stops the
 * action.
 */
#include "engine/action/Coroutine.h"

namespace engine {

CoScript& CoScript::operator=(CoScript&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

CoScript::~CoScript() {
  if (handle_) handle_.destroy();
}

bool CoScript::resume() {
  if (done()) return true;
  handle_.resume();
  // A body that throws still ends at its final suspend point, with the exception kept in the
  // promise until it is rethrown here.
  if (auto error = handle_.promise().error) {
    handle_.promise().error = nullptr;
    std::rethrow_exception(error);
  }
  return handle_.done();
}

bool CoScript::waiting() const {
  if (done()) return false;
  // An expired handle counts as ended, so the script goes on at its next step.
  const auto* awaited = std::get_if<std::weak_ptr<Action>>(&handle_.promise().waitingFor);
  return awaited && isActionRunning(*awaited);
}

Coroutine::Coroutine(CoScript script) : script_(std::make_unique<CoScript>(std::move(script))) {}

std::shared_ptr<Coroutine> Coroutine::create(StepFunction step) {
  return std::shared_ptr<Coroutine>(new Coroutine(std::move(step)));
}

std::shared_ptr<Coroutine> Coroutine::create(CoScript script) {
  return std::shared_ptr<Coroutine>(new Coroutine(std::move(script)));
}

void Coroutine::onUpdate(double /*dt*/) {
  if (script_) {
    if (script_->waiting()) return;
    ++resumes_;
    // Finish before rethrowing, so a body that threw is never resumed again.
    bool ended = true;
    try {
      ended = script_->resume();
    } catch (...) {
      finish();
      throw;
    }
    if (ended) finish();
    return;
  }
  ++resumes_;
  // An empty step function finishes on its first step.
  if (!step_ || step_()) finish();
}

}  // namespace engine
