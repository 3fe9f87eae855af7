#pragma once
// A framework whose input manager is fed by touch sensors and a manual clock, and whose handler
// registry makes scenes "A", "B", "C" and "scripts/dialog" record every protocol call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../FrameworkFixture.h"
#include "cv/display/Scene.h"
#include "cv/display/SceneHandler.h"
#include "cv/factory/SceneHandlerRegistry.h"
#include "cv/manager/InputManager.h"
#include "cv/manager/SceneManager.h"
#include "engine/core/Clock.h"
#include "engine/input/InputSensors.h"

namespace scenetest {

// Writes "<label>.<call>" for every protocol call into a shared log.
class RecordingHandler : public cv::SceneHandler {
public:
  RecordingHandler(std::string label, std::vector<std::string>* log) : label_(std::move(label)), log_(log) {}

  void onCreate() override { note("onCreate"); }
  void onStart() override { note("onStart"); }
  void onResume() override { note("onResume"); }
  void onPause() override { note("onPause"); }
  void onStop() override { note("onStop"); }
  void onDestroy() override { note("onDestroy"); }
  void onEnterFrame() override { note("onEnterFrame"); }
  void onTouchDown(cv::Event& e) override { touch("onTouchDown", e); }
  void onTouchUp(cv::Event& e) override { touch("onTouchUp", e); }
  void onTouchMove(cv::Event& e) override { touch("onTouchMove", e); }
  void onTouchCancel(cv::Event& e) override { touch("onTouchCancel", e); }
  void onKeyDown(cv::Event&) override { note("onKeyDown"); }
  void onKeyUp(cv::Event&) override { note("onKeyUp"); }
  void onVisible(bool value) override {
    if (logVisible) note(value ? "onVisible(true)" : "onVisible(false)");
  }
  void onRender() override { ++renders; }

  // Whether onVisible is recorded (every show step calls it).
  bool logVisible = false;
  // How many times the scene's part of the render table was built.
  int renders = 0;
  // Runs on every touch the handler receives.
  std::function<void(cv::Event&)> onTouch;

private:
  void note(const std::string& call) { log_->push_back(label_ + "." + call); }
  void touch(const std::string& call, cv::Event& e) {
    note(call);
    if (onTouch) onTouch(e);
  }
  std::string label_;
  std::vector<std::string>* log_;
};

class SceneFixture : public ::testing::Test {
protected:
  SceneFixture() {
    for (const char* name : {"A", "B", "C", "scripts/dialog"})
      handlers.add(name,
                   [this, label = std::string(name)] { return std::make_shared<RecordingHandler>(label, &calls); });
    sensors.setDevices(false, true, true);
    input.initialize(sensors, &clock);
    fw.logger.logTarget = [this](const std::vector<std::string>& parts) { logLines.push_back(parts); };
  }

  // The calls recorded so far, then forgets them.
  std::vector<std::string> takeCalls() {
    auto out = calls;
    calls.clear();
    return out;
  }
  // The recorded calls without the per-frame ones.
  std::vector<std::string> lifecycleCalls() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.find("onEnterFrame") == std::string::npos) out.push_back(c);
    return out;
  }
  // Steps until no transition plays (at most max steps); answers the steps taken.
  int stepUntilIdle(int max = 600) {
    int steps = 0;
    while (manager.isTransitioning() && steps < max) {
      t.step();
      ++steps;
    }
    return steps;
  }
  // A touch through the sensors, in window coordinates.
  void touch(engine::TouchPhase phase, int idx, double x, double y) {
    sensors.feed(engine::InputEvent::touch(phase, idx, x, y));
  }
  // The handler of a scene as the recording kind.
  static RecordingHandler& handlerOf(const std::shared_ptr<cv::Scene>& scene) {
    return static_cast<RecordingHandler&>(*scene->getSceneHandler());
  }

  // The sensors, the clock and the logs outlive the framework that is attached to them.
  engine::InputSensors sensors;
  engine::ManualClock clock;
  std::vector<std::string> calls;
  std::vector<std::vector<std::string>> logLines;
  cvtest::TestFramework t;
  cv::Framework& fw = *t.fw;
  cv::SceneHandlerRegistry& handlers = fw.sceneHandlers;
  cv::InputManager& input = fw.inputManager;
  cv::SceneManager& manager = fw.sceneManager;
};

}  // namespace scenetest
