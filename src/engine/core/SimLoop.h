#pragma once
// The fixed-step simulation loop: wall time is fed in, whole 1/60 s steps come out.
#include <cstdint>
#include <functional>

namespace engine {

// Loop settings, as the start-up sets them.
struct SimLoopFlags {
  // Allow more than one step per frame to catch up after a slow frame.
  bool allowBoost = false;
  // After a long stall, drop the time that was missed instead of replaying it.
  bool longDelay = false;
  // With allowBoost: how far behind (seconds beyond one step) the loop must be before a frame runs
  // several steps, at most maxStepsPerFrame (0: whenever it is behind).
  double boostThreshold = 0.0;
};

// Accumulates elapsed time and runs the step handler once per whole fixed step.
class SimLoop {
public:
  // The fixed simulation step, 1/60 s.
  static constexpr double kDefaultStep = 1.0 / 60.0;

  // Called once per fixed step with the step length in seconds.
  using StepHandler = std::function<void(double dt)>;

  SimLoop() = default;

  // Sets the function run once per step.
  void setStepHandler(StepHandler handler) { handler_ = std::move(handler); }
  // Sets the length of one step in seconds (positive).
  void setStep(double seconds);
  // The length of one step in seconds.
  double stepSize() const { return step_; }
  // Clears every loop flag.
  void clearFlags() { flags_ = SimLoopFlags{}; }
  // Replaces the loop flags.
  void setFlags(SimLoopFlags flags) { flags_ = flags; }
  // The loop flags in force.
  SimLoopFlags flags() const { return flags_; }
  // The most steps one advance may run while catching up (at least 1).
  void setMaxStepsPerFrame(int steps);
  // The most steps one advance may run.
  int maxStepsPerFrame() const { return maxSteps_; }
  // A frame gap longer than this (seconds) counts as a stall whose time is dropped under longDelay.
  void setLongDelaySeconds(double seconds) { longDelay_ = seconds; }

  // Feeds real elapsed time; runs as many whole steps as are due (bounded) and answers how many ran.
  int advance(double elapsedSeconds);
  // Runs exactly n steps, with no wall clock; tests drive the engine with it.
  void step(int n = 1);

  // The number of steps run so far.
  std::uint64_t stepCount() const { return steps_; }
  // Simulated seconds so far (steps times the step length).
  double simTime() const { return static_cast<double>(steps_) * step_; }
  // Time fed in but not yet stepped.
  double pendingTime() const { return accumulator_; }
  // Steps per second measured over recent advances (the frame-rate figure).
  double fps() const { return fps_; }

private:
  void runOne();

  StepHandler handler_;
  double step_ = kDefaultStep;
  SimLoopFlags flags_;
  int maxSteps_ = 4;
  double longDelay_ = 0.5;
  double accumulator_ = 0.0;
  std::uint64_t steps_ = 0;
  double fps_ = 0.0;
  double fpsTime_ = 0.0;
  int fpsSteps_ = 0;
};

}  // namespace engine
