#pragma once
// A fresh framework over a stepped action tree and a device profile of a chosen screen.
#include <gtest/gtest.h>

#include <memory>

#include "cv/core/Framework.h"
#include "engine/action/ActionTree.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Environment.h"
#include "vnk/VNK.h"

namespace cvtest {

constexpr double kStep = 1.0 / 60.0;

// A device profile of an iOS screen of the given size (1024x768: global scale 1; 2048x1536 or
// 960x640: global scale 0.5).
inline vnk::VNK profileFor(int width, int height) {
  vnk::DeviceEnvironment env;
  env.osBrand = "iOS";
  env.horizontalResolution = width;
  env.verticalResolution = height;
  return vnk::VNK::compute(env, std::nullopt, false);
}

// Owns everything a framework needs; started with the profile's view size as screen and view.
struct TestFramework {
  explicit TestFramework(int width = 1024, int height = 768, std::filesystem::path resources = {})
      : vnk(profileFor(width, height)), random(7) {
    log.setSink([this](std::string_view line) { consoleLines.emplace_back(line); });
    fw = std::make_unique<cv::Framework>(actions, vnk, random, nullptr, &log, resources);
    cv::ApplicationConfig config;
    config.screenWidth = vnk.getViewWidth();
    config.screenHeight = vnk.getViewHeight();
    config.viewWidth = vnk.getViewHeight();
    fw->application.start(config);
  }
  // Runs n simulation steps of 1/60 s.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) actions.step(kStep);
  }

  engine::ActionTree actions;
  vnk::VNK vnk;
  engine::Random random;
  engine::Log log;
  std::vector<std::string> consoleLines;
  std::unique_ptr<cv::Framework> fw;
};

}  // namespace cvtest
