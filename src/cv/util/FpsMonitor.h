#pragma once
// A looping timer that logs the frame rate at debug level and reports it.
#include <functional>
#include <memory>

namespace engine {
class ActionTree;
class Timer;
}  // namespace engine

namespace cv {

class Logger;

class FpsMonitor {
public:
  // Where the current frame-rate figure comes from (the simulation loop's).
  using FpsSource = std::function<double()>;

  // A monitor with a looping timer of sec seconds, not started.
  FpsMonitor(engine::ActionTree& actions, Logger& logger, FpsSource fps, double sec,
             std::function<void(double)> onFPS = {});
  ~FpsMonitor();
  FpsMonitor(const FpsMonitor&) = delete;
  FpsMonitor& operator=(const FpsMonitor&) = delete;

  // Starts the timer under the current root; answers the monitor.
  FpsMonitor& play();
  // Stops the timer.
  void stop();
  // At every loop: logs "FpsMonitor:onTimer" and "FPS:" with the figure, then reports it.
  void onTimer();

  // The timer's span in seconds.
  double sec() const { return sec_; }

private:
  engine::ActionTree* actions_;
  Logger* logger_;
  FpsSource fps_;
  double sec_;
  std::function<void(double)> onFPS_;
  std::shared_ptr<engine::Timer> timer_;
};

}  // namespace cv
