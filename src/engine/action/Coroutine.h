#pragma once
// Coroutines: work resumed once per simulation step until it says it is done.
// Two forms: a step function answering true when done, or a C++20 coroutine (CoScript) that
// yields NextFrame{} to wait one step, or an action handle to wait until that action has ended.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

#include "engine/action/Action.h"

namespace engine {

// Yielded by a CoScript to wait for the next step.
struct NextFrame {};

// The return type of a C++20 coroutine function run by a Coroutine action.
class CoScript {
public:
  struct promise_type {
    std::variant<NextFrame, std::weak_ptr<Action>> waitingFor;
    std::exception_ptr error;

    CoScript get_return_object() { return CoScript(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(NextFrame) noexcept {
      waitingFor = NextFrame{};
      return {};
    }
    std::suspend_always yield_value(std::weak_ptr<Action> action) noexcept {
      waitingFor = std::move(action);
      return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  CoScript(CoScript&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  CoScript& operator=(CoScript&& other) noexcept;
  CoScript(const CoScript&) = delete;
  CoScript& operator=(const CoScript&) = delete;
  ~CoScript();

  // Runs the body until its next yield or its end; rethrows what the body threw. Answers true when ended.
  bool resume();
  // True when the body has ended (or there is none).
  bool done() const { return !handle_ || handle_.done(); }
  // True while the body waits for an action that has not ended yet.
  bool waiting() const;

private:
  explicit CoScript(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// An action that resumes its work once per step. The work first runs on the step after start.
class Coroutine : public Action {
public:
  // A step function called once per step; it answers true when it is done.
  using StepFunction = std::function<bool()>;

  // A coroutine of a step function.
  static std::shared_ptr<Coroutine> create(StepFunction step);
  // A coroutine of a C++20 coroutine body.
  static std::shared_ptr<Coroutine> create(CoScript script);

  // How many times the work has been resumed.
  int resumes() const { return resumes_; }

protected:
  explicit Coroutine(StepFunction step) : step_(std::move(step)) {}
  explicit Coroutine(CoScript script);
  void onUpdate(double dt) override;
  bool isBusy() const override { return !isFinished(); }

private:
  StepFunction step_;
  std::unique_ptr<CoScript> script_;
  int resumes_ = 0;
};

}  // namespace engine
