/*
 * Reads the frame-rate source each time a looping timer ends, logs the figure and passes it to the
 * optional callback.
 */
#include "cv/util/FpsMonitor.h"

#include "cv/util/Logger.h"
#include "engine/action/ActionTree.h"
#include "engine/action/Timer.h"

namespace cv {

FpsMonitor::FpsMonitor(engine::ActionTree& actions, Logger& logger, FpsSource fps, double sec,
                       std::function<void(double)> onFPS)
    : actions_(&actions), logger_(&logger), fps_(std::move(fps)), sec_(sec), onFPS_(std::move(onFPS)) {
  timer_ = engine::Timer::create(sec, engine::TimerMode::Loop);
  timer_->setOnEnd([this]() { onTimer(); });
}

FpsMonitor::~FpsMonitor() {
  // The timer is shared and may outlive the monitor, so the callback that captures this is cleared
  // first.
  timer_->setOnEnd({});
  timer_->stop();
}

FpsMonitor& FpsMonitor::play() {
  actions_->start(timer_);
  return *this;
}

void FpsMonitor::stop() { timer_->stop(); }

void FpsMonitor::onTimer() {
  // Without a source the figure is 0, still logged and reported.
  double figure = fps_ ? fps_() : 0.0;
  logger_->debug("FpsMonitor:onTimer", "FPS:" + Logger::toText(figure));
  if (onFPS_) onFPS_(figure);
}

}  // namespace cv
